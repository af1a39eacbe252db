// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_texts.h"

namespace console {

// Pairs each ConsoleText key with its English wording, kept as UTF-8. A lookup such as
// EditionTexts::Utf8 takes the key's number as an index into the rows, so their order matters as
// much as their words.
constexpr ConsoleTextEntries kEnglishConsoleTexts = {{
    {ConsoleText::StatusTyping, "Typing..."},
    {ConsoleText::StatusReceiving, "Receiving..."},
    {ConsoleText::StatusLoading, "Loading..."},
    {ConsoleText::StatusStoring, "Storing..."},
    {ConsoleText::StatusWaiting, "Waiting..."},
    {ConsoleText::StatusWorking, "Working..."},
    {ConsoleText::MenuStart, "Start"},
    {ConsoleText::MenuIntroduction, "Introduction"},
    {ConsoleText::MenuAdvice, "Advice"},
    {ConsoleText::MenuQuit, "Quit"},
    {ConsoleText::IntroductionHeading, "Introduction"},
    {ConsoleText::AdviceHeading, "Advice"},
    {ConsoleText::ReadBackHeading, "Game text"},
    {ConsoleText::ReadBackLeft, "End of the game's text."},
    {ConsoleText::LinesInView, "Lines {1} to {2} of {3}"},
    {ConsoleText::YesKey, "Y"},
    {ConsoleText::NoKey, "N"},
    {ConsoleText::YesWord, "Yes"},
    {ConsoleText::NoWord, "No"},
}};
// A table that fails this check does not compile, so a new key needs its row here, in its place.
static_assert(platform::EveryKeyInPlace(kEnglishConsoleTexts, kConsoleTextCount));

}  // namespace console
