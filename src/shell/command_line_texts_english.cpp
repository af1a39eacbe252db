// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/command_line_texts.h"

namespace shell {

// Supplies the English table that CommandLineTextIn chooses for English; its entries follow the
// same key order as the Spanish ones. Descriptions in the help begin after 14 columns: "--window"
// takes 2 spaces, 8 characters and 4 spaces, while "--lang=en|es" fills all 14 by itself, so its
// description moves to the next line. Option names and their values are what the user types and
// stay the same in both languages. ContinueCommand differs on purpose: it names --lang=en, because
// the help gives Spanish as the default and the game goes on in the language chosen now.
constexpr CommandLineTable kEnglishCommandLine = {{
    {CommandLineText::Usage,
     "Usage: morvandia [options] [TRACE [/I]]\n"
     "\n"
     "A text adventure: you wake in Morvandia and must find your way out.\n"
     "\n"
     "  TRACE       trace file replayed before play (no title or menu), of either\n"
     "              edition: each line is read in the language of its command word\n"
     "  /I          replays the trace silently\n"
     "\n"
     "Options:\n"
     "  --window    in a window of its own, in the game's lettering (Alt+Enter or\n"
     "              F11: full screen)\n"
     "  --plain     plain text on standard input and output (screen readers,\n"
     "              scripts)\n"
     "  --lang=en|es\n"
     "              the game's language: en, English; es, Spanish (the default)\n"
     "  --display=vga|ega|cga|mono\n"
     "              the video card the game believes it has: vga and ega show the\n"
     "              stone window and the game's lettering; cga and mono, the plain\n"
     "              window, mono in black and white (by default, what the chosen\n"
     "              output can show)\n"
     "  --colors=dos|ansi\n"
     "              in the terminal: dos, the PC's 16 colors with the 256-color\n"
     "              palette where the terminal has it (the default); ansi, the\n"
     "              terminal's 16 colors\n"
     "  --integer-scale\n"
     "              with --window: each dot of the screen, a whole number of dots\n"
     "              of the window\n"
     "  --screenshot FILE.png\n"
     "              with --window: saves the screen to FILE.png (640x350) the\n"
     "              first time the game waits for a key\n"
     "  --mute      no sound (the game also starts muted when SSH_CONNECTION is set)\n"
     "  --transcript FILE\n"
     "              saves the transcript of the game's text to FILE\n"
     "  --continue  goes on with the last game that ended unsaved (no title or\n"
     "              menu), in the language chosen now\n"
     "  --help      shows this help\n"
     "  --version   shows the version\n"
     "  --          ends the options\n"
     "\n"
     "In the game, UNDO takes back the last command the trace keeps.\n"
     "\n"
     "Menu: Up and Down (or capital H and P) move the selection; Enter chooses.\n"
     "Help texts: Up and Down, PgUp and PgDn, Home and End (or capital H, P, I, Q, G\n"
     "and O); Esc returns to the menu.\n"
     "While you type a command, PgUp shows the game's text so far, with the keys of\n"
     "the help texts; Esc returns to the command.\n"
     "With --plain each line you write is keys followed by Enter. In the menu, an\n"
     "empty line chooses Start, P Introduction, PP Advice and PPP Quit; in a help\n"
     "text, Q turns the page forward and I back; Esc alone on its line returns to\n"
     "the menu. The arrows are the sequences ESC [ A (Up) and ESC [ B (Down).\n"},
    {CommandLineText::Version,
     "Copyright (C) 2026 The Morvandia authors.\n"
     "License GPLv2+: GNU GPL version 2 or later "
     "<https://gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
     "This is free software: you are free to change and redistribute it.\n"
     "There is NO WARRANTY, to the extent permitted by law.\n"},
    {CommandLineText::DisplayValue, "--display is vga, ega, cga or mono, not \"{1}\""},
    {CommandLineText::ColorsValue, "--colors is dos or ansi, not \"{1}\""},
    {CommandLineText::LangValue, "--lang is en or es, not \"{1}\""},
    {CommandLineText::LangMissing, "--lang needs a language: en or es"},
    {CommandLineText::ScreenshotFile, "--screenshot needs a file name"},
    {CommandLineText::TranscriptFile, "--transcript needs a file name"},
    {CommandLineText::UnknownOption, "unknown option: {1}"},
    {CommandLineText::WindowOnly, "--integer-scale and --screenshot are options of --window"},
    {CommandLineText::ContinueAlone, "--continue goes on with the last game; it takes no TRACE or /I"},
    {CommandLineText::ContinueCommand, "morvandia --lang=en --continue"},
}};
// Stands beside the table because the header only declares it, and a constant expression needs the
// initializer in view. The array type alone catches just one mistake, a thirteenth entry. Eleven
// entries would still fit, with the last one filled in by default, and so would two swapped ones:
// with LangValue (4) and LangMissing (5) exchanged, a bad language would get the message for an
// absent one. A new key therefore goes into the enum and, at the same position, into both tables;
// one added after ContinueCommand also needs the count to be taken from it.
static_assert(platform::EveryKeyInPlace(kEnglishCommandLine, kCommandLineTextCount));

}  // namespace shell
