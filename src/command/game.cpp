// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/game.h"

#include <algorithm>
#include <cmath>

#include "command/command_texts.h"
#include "command/line_language.h"
#include "command/vocabulary.h"
#include "console/screen_window.h"
#include "world/text_folding.h"

namespace command {

namespace {

// The command code of a word: its position among the command words, or 0.
CommandCode CodeOf(const WordTable& tokenizer, std::string_view word) {
  // The number is cast unchecked and one switch serves both languages, so the enumerators and the
  // two word tables must keep the same numbering.
  return static_cast<CommandCode>(tokenizer.Lookup(word));
}

// The text of the tokenizer's line from its scan position on.
std::string Remainder(const WordTable& tokenizer) {
  // Positions count from 1 and substr from 0: position 7 gives the text from index 6 on.
  return tokenizer.AtEnd() ? std::string() : tokenizer.Line().substr(tokenizer.Position() - 1);
}

}  // namespace

// The player and the word table are kept as plain pointers and must outlive the game. The log
// exists from the start, so Log() has one to give before any trace is loaded.
Game::Game(world::Character* player, WordTable* tokenizer, world::Kind kind)
    : Thing("", "", 0, kind),
      player_(player),
      spanish_tokenizer_(tokenizer),
      tokenizer_(tokenizer),
      log_(std::make_unique<console::CommandLog>()) {}

void Game::ReadCommand() {
  if (player_->CurrentRoom() != nullptr) console::Window->SetPlace(player_->CurrentRoom()->Name());
  Say(platform::Cp437Text());
  Say(Text(CommandText::WhatToDo));
  TakeTypedLine(console::Window->ReadLine());
}

void Game::TakeTypedLine(const std::string& typed) {
  line_ = world::Clip(typed);
  // Taken before the upper-casing, so that the log keeps the letters as typed.
  if (!line_.empty()) last_line_ = line_;
  line_ = world::UpperCase(line_);
}

void Game::PrepareCommand() {
  // A replayed line may be in the other edition's language, so a trace saved in one edition can be
  // carried out in the other.
  const LineSource source = replaying_ || rebuilding_ ? LineSource::Replayed : LineSource::Typed;
  world::LineLanguage = PrepareCommandLine(line_, source);
  tokenizer_ = world::LineLanguage == console::Language::English ? EnglishVerbTable : spanish_tokenizer_;
}

// Leaves last_line_ alone, since Remember takes a replayed line from the log. Won is asked first
// because its events run inside the call, and Finished must see the player as they left him.
bool Game::CarryOut(const std::string& line) {
  line_ = line;
  PrepareCommand();
  Execute();
  // The scripted events run between commands, as in play.
  return Won() || Finished();
}

void Game::Execute() {
  log_this_command_ = true;
  console::Window->SetStatus(console::StatusWorking);
  tokenizer_->SetLine(line_);
  tokenizer_->NextWord();
  // Copied out before SetLine puts the arguments in place of the whole line: "TOMAR LLAVE" gives
  // the verb "TOMAR" and the arguments "LLAVE".
  const std::string verb = tokenizer_->CurrentWord();
  // From here on the tokenizer scans the arguments only.
  tokenizer_->SetLine(Remainder(*tokenizer_));
  const std::string& rest = tokenizer_->Line();

  using enum CommandCode;
  // Kept in a local because "EJECUTAR" carries out other commands inside the switch, and the tests
  // after it must still see this one.
  const CommandCode code = CodeOf(*tokenizer_, verb);
  switch (code) {
    case Atravesar:
    case Ir:
    case Cruzar:
      player_->Cross(rest);
      break;
    case Tomar:
    case Coger:
      if (CodeOf(*tokenizer_, rest) == Todo) {
        Say(Text(CommandText::OneThingAtATime));
      } else {
        player_->Take(rest);
      }
      break;
    case Soltar:
    case Dejar:
      if (CodeOf(*tokenizer_, rest) == Todo) {
        player_->DropAll();
      } else {
        player_->Drop(rest);
      }
      break;
    case Abrir: {
      // Open gets the text after the connector, but not which of the three it was.
      auto [door, words] = SplitAtConnector({Con, Respondiendo, Diciendo});
      player_->Open(door, words);
      break;
    }
    case Matar:
    case Asesinar: {
      auto [victim, weapon] = SplitAtConnector({Con});
      player_->Kill(victim, weapon);
      break;
    }
    case Observar:
    case Mirar:
      if (tokenizer_->AtEnd()) {
        player_->LookAround();
      } else {
        player_->Examine(rest);
      }
      log_this_command_ = false;
      break;
    case Leer:
    case Ver:
      player_->Examine(rest);
      log_this_command_ = false;
      break;
    case Romper:
    case Forzar:
    case Destrozar: {
      auto [thing, tool] = SplitAtConnector({Con});
      player_->Break(thing, tool);
      break;
    }
    case Preguntar:
    case Interrogar:
      player_->Ask(rest);
      log_this_command_ = false;
      break;
    case Inventario:
      player_->ShowBelongings();
      log_this_command_ = false;
      break;
    case Regalar:
    case Dar: {
      auto [gift, recipient] = SplitAtConnector({A});
      player_->Give(gift, recipient);
      break;
    }
    case Abandonar:
    case Terminar:
      player_->Attacked("");
      log_this_command_ = false;
      break;
    case Ejecutar:
      // During a replay this only notes the name, and the trace starts once the current line is
      // done; otherwise the whole trace runs before the call returns.
      ReplayTrace(AskTraceName());
      // The replayed lines set the flag again; this command is not logged.
      log_this_command_ = false;
      break;
    case Salvar:
      SaveTrace(AskTraceName());
      log_this_command_ = false;
      break;
    case Porciento:
      // The report stays in the log, but Remember marks it so that Undo passes over it to an
      // earlier command.
      ReportProgress();
      break;
    case Pesar:
      player_->Weigh(rest);
      break;
    case Deshacer:
      Undo();
      // Cleared after the call, because the lines Undo replays go through Execute and set the flag
      // again.
      log_this_command_ = false;
      break;
    default:  // not a command word, or a connecting word
      if (!verb.empty()) Say(Text(CommandText::NotUnderstood));
      log_this_command_ = false;
      break;
  }

  // The flag follows from the command word and not from the outcome, so a "TOMAR" that takes
  // nothing is kept too.
  if (log_this_command_) Remember(code == Porciento);
  // "EJECUTAR" leaves the answer to the last line it replayed.
  if (code != Ejecutar) last_command_remembered_ = log_this_command_;
}

void Game::Remember(bool progress_report) {
  // ReplayHistory is walking history_ at this moment; adding to it would lengthen the list under
  // that loop.
  if (rebuilding_) return;
  if (replaying_) {
    // The log already has this line, so only its index is noted. The text comes from the log
    // because line_ is in canonical form by now.
    history_.push_back({log_->At(replay_index_), progress_report, replay_index_});
  } else if (!last_line_.empty()) {
    // Count is read before the append, so it is the index the line is about to get: 4 when the log
    // holds 4 entries.
    history_.push_back({last_line_, progress_report, log_->Count()});
    log_->Append(last_line_);
  }
}

// For "PUERTA CON LLAVE" cut at Con, the first pass gathers "PUERTA", the second stops at the
// connector, and "LLAVE" is what remains. With no connector all the words land in the first part
// and the second is empty.
std::pair<std::string, std::string> Game::SplitAtConnector(std::initializer_list<CommandCode> stop_codes) {
  std::string before;
  do {
    tokenizer_->NextWord();
    const CommandCode code = CodeOf(*tokenizer_, tokenizer_->CurrentWord());
    // Only the codes passed in end the search; a connector of another command stays among the
    // words before.
    if (std::find(stop_codes.begin(), stop_codes.end(), code) != stop_codes.end()) break;
    before += ' ' + tokenizer_->CurrentWord();
  } while (!tokenizer_->AtEnd());
  if (!before.empty()) before.erase(0, 1);
  return {before, Remainder(*tokenizer_)};
}

std::string Game::AskTraceName() {
  Say(Text(CommandText::AskTraceName));
  return console::Window->ReadFileName();
}

// The rooms must have been appended by now: the first entry is dereferenced and cast to a room
// without a check.
void Game::EnterFirstRoom() { player_->EnterRoom(static_cast<world::Room&>(*At(0))); }

void Game::ReportProgress() {
  // Every room but one can be reached; the first room counts as seen.
  const double reachable = std::max(1, Count() - 1);
  // With 9 rooms, 8 count as reachable, so 1 visited gives 12.5, which lround takes up to 13. The
  // floor of 1 above keeps a game of one room from dividing by zero.
  const long percent = std::lround(player_->RoomsVisited() / reachable * 100.0);
  Say(platform::FillIn(Text(CommandText::Progress),
                       {platform::Cp437Text::FromUtf8(std::to_string(percent))}));
}

}  // namespace command
