// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/host_texts.h"

namespace shell {

// Holds the English wording of the hosts' messages, one entry per key in the enum's order. The
// header's extern declaration gives this constexpr table external linkage; without it the table
// would be private to its own source and a lookup from another would not link.
constexpr HostTextEntries kEnglishHostTexts = {{
    {HostText::AnyKey, "(Press a key to go on.)"},
    {HostText::NoTerminal, "a terminal is needed (or the --plain option)."},
    {HostText::TerminalUnusable, "the terminal cannot be used."},
    {HostText::UnknownTerminal, "the terminal \"{1}\" is unknown"},
    {HostText::CannotPlaceCursor, "the terminal \"{1}\" cannot place the cursor"},
    {HostText::PlainAdvice, "; the --plain option plays without a terminal."},
    {HostText::TerminalTooSmall, "The window is too small: it takes 80x25 characters. Please enlarge it."},
    {HostText::WindowCannotOpen, "cannot open the window: {1}"},
    {HostText::NoDisplay, "there is no display to show it on"},
    {HostText::ScreenshotUnwritten, "cannot write the screenshot to {1}"},
}};
static_assert(platform::EveryKeyInPlace(kEnglishHostTexts, kHostTextCount));

}  // namespace shell
