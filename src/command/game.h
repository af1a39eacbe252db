// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command/history_lines.h"
#include "command/vocabulary.h"
#include "command/word_table.h"
#include "console/command_log.h"
#include "posix/file_identity.h"
#include "world/character.h"

namespace command {

// The controller of a game in progress: its entries are the rooms, room 1
// first. Each turn it reads a command line, puts it into canonical form and
// carries it out as one action of the player, and it keeps the log of the
// commands that can change the world.
class Game : public world::Thing {
 public:
  // The tokenizer splits the command lines; its words are the Spanish
  // command words. English lines are split by the English ones.
  Game(world::Character* player, WordTable* tokenizer) : Game(player, tokenizer, world::Kind::Game) {}

  // Prompts and reads one line from the game window.
  void ReadCommand();
  // The line the player typed becomes the command, upper-cased; a line that
  // is not empty is also the one the log will keep.
  void TakeTypedLine(const std::string& typed);
  // Puts the command into canonical form in the language it is read in (a
  // typed one, or one replayed), which is the world's line language until
  // the next.
  void PrepareCommand();
  void Execute();

  void EnterFirstRoom();
  // Whether the game is lost: the player is dead. A won game is not
  // finished by this; Won says so.
  bool Finished() const { return player_->Dead(); }
  // Runs the world's scripted events and tells whether the game is won. A
  // game without a world of its own is never won.
  virtual bool Won() { return false; }
  // Says how much of the world the player has seen.
  void ReportProgress();

  // Trace files. Replaying loads the file into a new log and carries out
  // its lines as if typed, until the game is won or lost; saving writes
  // the log. Both say what went wrong, and nothing for an empty name.
  void ReplayTrace(const std::string& file_name);
  // True when the log was written.
  bool SaveTrace(const std::string& file_name);
  bool Replaying() const { return replaying_; }
  // The file the program writes its transcript to, which no save replaces.
  void NeverSaveOver(posix::FileId file) { never_saved_over_ = file; }
  // Replays lines kept elsewhere (a game to go on with) as a trace file's.
  void ReplayLines(std::vector<std::string> lines);

  // "DESHACER": takes back the last command that can change the world, with
  // the reports of progress after it, by replaying the rest, silently, on
  // the world made afresh; then looks around and says what was taken back.
  void Undo();
  // Empties the game and makes its world as at the start, the player in the
  // first room; true then. A game without a world of its own cannot, and
  // has nothing to undo.
  virtual bool MakeFreshWorld() { return false; }
  // The lines, as typed or replayed, of every command that made the world
  // what it is since it was made (the log is only what a trace replaced it
  // with); after the player's death, the world just before the fatal one.
  // Read where the game keeps them, without a copy: what the recovery
  // trace keeps after every command.
  HistoryLines ResumableLines() const;
  // Whether the log holds the world's whole history, line for line, the
  // fatal command of a death included: a save of it then replays this very
  // game. A log a trace replaced (an "EJECUTAR", even one that failed) holds
  // other lines, and so may keep less of the game than the history.
  bool LogHoldsHistory() const;

  console::CommandLog* Log() const { return log_.get(); }
  world::Character* Player() const { return player_; }
  const std::string& LastLine() const { return last_line_; }

 protected:
  Game(world::Character* player, WordTable* tokenizer, world::Kind kind);

 private:
  // Cuts the arguments at the first of the connecting words: the words
  // before it, joined by blanks, and the text after it as it stands.
  std::pair<std::string, std::string> SplitAtConnector(std::initializer_list<CommandCode> stop_codes);
  // Asks for the name of a trace file and reads it.
  std::string AskTraceName();
  // A new log, handed to the line editor; no command of the world's history
  // is in it.
  void InstallLog(std::unique_ptr<console::CommandLog> log);
  // Replays the trace that a replayed "EJECUTAR" named, and on with the
  // trace that one named, until one names none.
  void ReplayNamedTraces();
  // Carries out the log's lines until the game is won, lost or another
  // trace is named.
  void ExecuteLog();
  // Carries out a line of a trace or of the history as the command; true
  // when that won or lost the game.
  bool CarryOut(const std::string& line);
  // A command of a kind the log keeps was carried out: it joins the world's
  // history, and a typed one the log.
  void Remember(bool progress_report);
  // Replays the history, silently, on the world just made afresh.
  void ReplayHistory();
  // How many of the history's first lines ResumableLines holds.
  size_t ResumableCount() const;

  // One command that made the world: the line, whether it only reported
  // progress, and its entry in the log, if the log has it.
  struct HistoryEntry {
    std::string line;
    bool progress_report;
    int log_index;
  };
  static constexpr int kNotInLog = -1;

  world::Character* player_;
  WordTable* spanish_tokenizer_;
  WordTable* tokenizer_;  // the command words of the line's language
  std::string line_;
  std::unique_ptr<console::CommandLog> log_;
  bool log_this_command_ = false;
  bool replaying_ = false;
  std::string next_replay_;  // the trace a replayed "EJECUTAR" named, replayed next
  int replay_index_ = 0;     // the log's entry being replayed
  std::string last_line_;
  std::optional<posix::FileId> never_saved_over_;
  std::vector<HistoryEntry> history_;
  bool rebuilding_ = false;               // while the history is replayed on the world made afresh
  bool last_command_remembered_ = false;  // whether the last command carried out joined the history
  uint64_t history_cuts_ = 0;             // how many times lines were taken back from the history
};

}  // namespace command
