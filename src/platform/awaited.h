// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A run of cells on one row of the screen, 1-based.
struct CellRun {
  int column = 0;
  int row = 0;
  int width = 0;
  friend bool operator==(const CellRun&, const CellRun&) = default;
};

// What the program waits for from the player, so that a host can offer the
// keys that answer (as buttons, say) without reading the screen.
struct Awaited {
  enum class Kind : uint8_t {
    None,   // the program is working: typing out text, replaying
    Line,   // the line editor reads a line
    Key,    // any key goes on
    Menu,   // the menu: Up, Down and Enter
    Pager,  // a text in the pager: PgUp, PgDn, Esc
    YesNo,  // a question that the key `yes` or `no` answers
  };
  struct Entry {
    std::string text;  // code page 437
    CellRun cells;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  Kind kind = Kind::None;
  // Whether the line read is a file's name, not a command.
  bool reads_file_name = false;
  // The menu's entries, top to bottom, and the selected one, from 0.
  std::vector<Entry> entries;
  int selected = 0;
  // The pager's lines on the screen, from 1, of its whole text, and the
  // cells of the key that leaves it when one is drawn.
  int first_line = 0;
  int last_line = 0;
  int line_count = 0;
  std::optional<CellRun> escape;
  // The keys that answer a question.
  char yes = 'S';
  char no = 'N';

  friend bool operator==(const Awaited&, const Awaited&) = default;
};

// A wait of a kind that tells nothing more.
inline Awaited AwaitedOf(Awaited::Kind kind) {
  Awaited awaited;
  awaited.kind = kind;
  return awaited;
}

}  // namespace platform
