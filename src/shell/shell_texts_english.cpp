// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/shell_texts.h"

namespace shell {

// The memory message keeps the Spanish edition's first word, "Ovrin", as
// the game has always printed it.
constexpr ShellTextEntries kEnglishShellTexts = {{
    {ShellText::NotEnoughMemory, "Ovrin There is not enough memory to initialize Morvandia."},
    {ShellText::BreakAdvice, "Ctrl+Break pressed. Use \"Quit\" for a more graceful exit."},
    {ShellText::Initializing, "Initializing Morvandia..."},
    {ShellText::RunningTrace, "Running the trace..."},
    {ShellText::GoodMorning, "Good morning."},
    {ShellText::GoodAfternoon, "Good afternoon."},
    {ShellText::GoodEvening, "Good evening."},
    {ShellText::Escaped,
     "Suddenly the walls begin to fade away.\r"
     "You can hardly believe your eyes: \r"
     "You have made it out of Morvandia!"},
    {ShellText::Burial, "Your funeral will be held next Sunday at 3:00 am. You are invited."},
    {ShellText::AskToSave, "Do you want to save your trace (Y/N)?"},
    {ShellText::SavingTrace, "Saving trace to {1}"},
    {ShellText::StandardOutputUnwritten, "could not write to standard output"},
    {ShellText::TranscriptIsTheTrace, "the transcript cannot be written to {1}, the trace that is to be run"},
    {ShellText::TranscriptUnopened, "cannot write the transcript to {1}: {2}"},
    {ShellText::TranscriptUnwritten, "could not write the transcript to {1}"},
    {ShellText::UnexpectedError, "unexpected error"},
    {ShellText::NoGameToContinue, "no game can be continued: {1}"},
    {ShellText::GameNotKept, "this game will not be kept to continue later: {1}"},
    {ShellText::NoUnfinishedGame, "there is no unfinished game to continue"},
    {ShellText::GameUnwritten, "could not keep the game in {1} to continue it later"},
    {ShellText::GameEndUnwritten, "could not keep the end of the game. To go on with it {1}: {2}"},
    {ShellText::AsLastKept, "as it was last kept"},
    {ShellText::WithoutLastCommand, "without its last command"},
    {ShellText::WithoutLastCommands, "without its last {1} commands"},
    {ShellText::HowToContinue, "To go on with this game: {1}"},
    {ShellText::PageContinue, "press \"Continue game\""},
}};
// Stops the build when the table and ShellText drift apart. The rows have to follow the order of
// the keys: were the RunningTrace row left out, GoodMorning would move from index 4 to 3 and each
// later text would sit one place too early. A new key therefore needs its row at the same position
// here and in the Spanish table, and kShellTextCount, now 26, grows by itself only while
// PageContinue stays the last key. The table can be constexpr here and still be seen by
// shell_texts.cpp because the header declares it extern first; without that declaration it would
// be local to its own source.
static_assert(platform::EveryKeyInPlace(kEnglishShellTexts, kShellTextCount));

}  // namespace shell
