// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

class CommandLog;
class ScreenWindow;

// Edits one line from the cursor's position and returns it on Enter. Every
// line starts in insert mode with the underline cursor. Keys move along
// the line, insert or overwrite, delete and clear it (Esc). Up and Down
// recall earlier commands that begin with what was typed. PgUp shows the
// window's text so far in the pager and keeps the line.
//
// The echo goes straight into the cells, in the console's current
// attribute, and the cursor is placed by hand. The console's own output
// would wrap after the window's last column, which a full line reaches,
// and move the cursor off the row or scroll the window. So nothing the
// editor shows wraps: what does not fit (a long recalled line) is cut off
// at the row's last text column, and the cursor stops there. The line is
// kept and returned whole; the border cells beyond are never written.
class LineEditor {
 public:
  // Typing stops at `limit` characters; the history may be none. The host
  // is told whether the line is a file's name.
  LineEditor(ScreenWindow& window, CommandLog* history, int limit, bool reads_file_name = false);

  std::string Run();

 private:
  void HandleKey(uint8_t code);
  void HandleExtendedKey(uint8_t scan);
  void Recall(std::string (CommandLog::*search)(std::string_view));

  void InsertChar(char ch);
  void OverwriteChar(char ch);
  void DeleteAtCursor();
  void ShowLine(std::string text);
  // The cursor goes to the column of a position in the line, or to the
  // row's last column when the position lies beyond it.
  void MoveToPosition(int position);
  // Shows the line from a position to its end, then some blanks after it.
  void ShowFrom(int position, int blanks);

  int Length() const { return static_cast<int>(edit_text_.size()); }
  int ColumnOf(int position) const { return start_column_ + position - 1; }
  // The cells from a column to the row's last text column.
  int CellsFrom(int column) const { return std::max(0, last_column_ - column + 1); }

  ScreenWindow& window_;
  CommandLog* history_;
  int limit_;
  bool reads_file_name_;
  int start_column_;
  int edit_row_;
  int last_column_;
  std::string edit_text_;
  // 1-based; one past the length when the cursor stands after the line.
  int edit_pos_ = 1;
  bool insert_mode_ = true;
  // Whether the next Up or Down takes the line as it is as its prefix.
  bool new_prefix_ = true;
  std::string recall_prefix_;
};

}  // namespace console
