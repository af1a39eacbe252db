// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hosts/plain/plain_host.h"
#include "hosts/terminal/terminal_texts.h"
#include "hosts/window/window_host.h"
#include "platform/text_table.h"

namespace shell {

// What the hosts say of their own: the plain host's pause, the refusals of
// the terminal and of the window, and what each shows or writes meanwhile.
// The hosts know no language, so the shell hands each one its texts.
enum class HostText : uint8_t {
  AnyKey,  // the plain host's pause for any key
  NoTerminal,
  TerminalUnusable,
  UnknownTerminal,    // {1}: the terminal's name
  CannotPlaceCursor,  // {1}: the terminal's name
  PlainAdvice,        // after either of the two above
  TerminalTooSmall,
  WindowCannotOpen,  // {1}: why
  NoDisplay,
  ScreenshotUnwritten,  // {1}: the file
};
inline constexpr size_t kHostTextCount = static_cast<size_t>(HostText::ScreenshotUnwritten) + 1;

using HostTextEntries = std::array<platform::TextEntry<HostText>, kHostTextCount>;
// Each language's texts, UTF-8, in the order of the keys: the hosts write
// them to standard output or standard error, or convert them to draw them.
extern const HostTextEntries kSpanishHostTexts;
extern const HostTextEntries kEnglishHostTexts;

// Each host's texts in the edition's language.
hosts::PlainTexts PlainHostTexts();
hosts::TerminalTexts TerminalHostTexts();
hosts::WindowTexts WindowHostTexts();

}  // namespace shell
