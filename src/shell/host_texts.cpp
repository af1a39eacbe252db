// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/host_texts.h"

#include <string>

#include "console/edition_texts.h"

namespace shell {
namespace {

// Builds the sets of messages that the plain, terminal and window hosts are given, each field
// looked up by its key in one table of Spanish and English texts. That table is a function-local
// static, built at the first lookup and shared by all later ones; the strings handed out are
// copies of their own.
std::string Said(HostText key) {
  static const console::EditionTexts texts(kSpanishHostTexts, kEnglishHostTexts);
  return std::string(texts.Utf8(key));
}

}  // namespace

hosts::PlainTexts PlainHostTexts() { return {.any_key = Said(HostText::AnyKey)}; }

hosts::TerminalTexts TerminalHostTexts() {
  return {.no_terminal = Said(HostText::NoTerminal),
          .unusable = Said(HostText::TerminalUnusable),
          .unknown_terminal = Said(HostText::UnknownTerminal),
          .cannot_place_cursor = Said(HostText::CannotPlaceCursor),
          .plain_advice = Said(HostText::PlainAdvice),
          .too_small = Said(HostText::TerminalTooSmall)};
}

hosts::WindowTexts WindowHostTexts() {
  return {.cannot_open = Said(HostText::WindowCannotOpen),
          .no_display = Said(HostText::NoDisplay),
          .screenshot_unwritten = Said(HostText::ScreenshotUnwritten)};
}

}  // namespace shell
