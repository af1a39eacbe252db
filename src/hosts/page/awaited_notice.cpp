// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/page/awaited_notice.h"

#include <cstdio>

#include "platform/cp437.h"

namespace hosts {
namespace {

using Kind = platform::Awaited::Kind;

// Gives bare members without braces, so a caller can splice them after other members or wrap them
// itself: column 3, row 5, width 10 become "column":3,"row":5,"width":10.
std::string Cells(const platform::CellRun& cells) {
  return "\"column\":" + std::to_string(cells.column) + ",\"row\":" + std::to_string(cells.row) +
         ",\"width\":" + std::to_string(cells.width);
}

std::string MenuDetail(const platform::Awaited& awaited) {
  std::string json = "{\"entries\":[";
  for (size_t i = 0; i < awaited.entries.size(); ++i) {
    const platform::Awaited::Entry& entry = awaited.entries[i];
    // The comma goes before each entry but the first, so an empty menu still yields a valid
    // "entries":[].
    if (i > 0) json += ',';
    json += "{\"text\":" + JsonString(platform::Utf8FromCp437(entry.text)) + "," + Cells(entry.cells) + "}";
  }
  return json + "],\"selected\":" + std::to_string(awaited.selected) + "}";
}

std::string PagerDetail(const platform::Awaited& awaited) {
  std::string json = "{\"first\":" + std::to_string(awaited.first_line) +
                     ",\"last\":" + std::to_string(awaited.last_line) +
                     ",\"count\":" + std::to_string(awaited.line_count);
  // Without an escape area the member is left out, not set to null.
  if (awaited.escape) json += ",\"escape\":{" + Cells(*awaited.escape) + "}";
  return json + "}";
}

std::string YesNoDetail(const platform::Awaited& awaited) {
  // One code page 437 character can become several UTF-8 bytes, hence a string.
  return "{\"yes\":" + JsonString(platform::Utf8FromCp437(std::string(1, awaited.yes))) +
         ",\"no\":" + JsonString(platform::Utf8FromCp437(std::string(1, awaited.no))) + "}";
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string json = "\"";
  for (char ch : utf8) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and wrongly pass the
    // control-code test below.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      json += '\\';
      json += ch;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += ch;
    }
  }
  return json + "\"";
}

AwaitedNotice NoticeOf(const platform::Awaited& awaited) {
  switch (awaited.kind) {
    case Kind::None:
      return {"none", "{}"};
    case Kind::Line:
      return {"line", awaited.reads_file_name ? R"({"file":true})" : "{}"};
    case Kind::Key:
      return {"key", "{}"};
    case Kind::Menu:
      return {"menu", MenuDetail(awaited)};
    case Kind::Pager:
      return {"pager", PagerDetail(awaited)};
    case Kind::YesNo:
      return {"yesno", YesNoDetail(awaited)};
  }
  // Reached only by a kind outside the cases above, which is told as nothing awaited.
  return {"none", "{}"};
}

}  // namespace hosts
