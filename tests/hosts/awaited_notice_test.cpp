// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/page/awaited_notice.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

using Kind = platform::Awaited::Kind;

TEST(AwaitedNotice, EachWaitBecomesTheKindAndTheDetailsThePageReads) {
  platform::Awaited menu = platform::AwaitedOf(Kind::Menu);
  // The numbers are column, row and width. The second text is given in code page 437, as the game
  // holds it, and must reach the page as UTF-8.
  menu.entries = {{"Comenzar", {33, 13, 14}}, {platform::Cp437FromUtf8("Introducción"), {33, 14, 14}}};
  menu.selected = 1;
  platform::Awaited help = platform::AwaitedOf(Kind::Pager);
  help.first_line = 23;
  help.last_line = 45;
  help.line_count = 222;
  help.escape = platform::CellRun{41, 25, 3};
  // The same pager without its escape run: the notice must then leave out the "escape" key
  // altogether, not send it empty.
  platform::Awaited pager = help;
  pager.escape.reset();
  platform::Awaited file_name = platform::AwaitedOf(Kind::Line);
  // Only this flag parts a file name from a command line; the kind stays "line" and the details
  // gain "file".
  file_name.reads_file_name = true;
  struct Case {
    platform::Awaited awaited;
    hosts::AwaitedNotice notice;
  };
  const Case cases[] = {
      {platform::AwaitedOf(Kind::None), {"none", "{}"}},
      {platform::AwaitedOf(Kind::Line), {"line", "{}"}},
      {file_name, {"line", R"({"file":true})"}},
      {platform::AwaitedOf(Kind::Key), {"key", "{}"}},
      {platform::AwaitedOf(Kind::YesNo), {"yesno", R"({"yes":"S","no":"N"})"}},
      {menu,
       {"menu", R"({"entries":[{"text":"Comenzar","column":33,"row":13,"width":14},)"
                R"({"text":"Introducción","column":33,"row":14,"width":14}],"selected":1})"}},
      {help, {"pager", R"({"first":23,"last":45,"count":222,"escape":{"column":41,"row":25,"width":3}})"}},
      {pager, {"pager", R"({"first":23,"last":45,"count":222})"}},
  };
  for (const Case& c : cases) EXPECT_EQ(hosts::NoticeOf(c.awaited), c.notice) << c.notice.kind;
}

TEST(AwaitedNotice, TextsAreJsonStrings) {
  // Quotes and backslashes are escaped, while ñ passes through unchanged.
  EXPECT_EQ(hosts::JsonString("a \"b\" \\ ñ"), R"("a \"b\" \\ ñ")");
  EXPECT_EQ(hosts::JsonString("\t\x01"), R"("\u0009\u0001")");
}

}  // namespace
