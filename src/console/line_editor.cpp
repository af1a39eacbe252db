// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/line_editor.h"

#include <algorithm>

#include "console/command_log.h"
#include "console/cursor_shapes.h"
#include "console/direct_video.h"
#include "console/screen_window.h"
#include "console/sound_effects.h"
#include "platform/keys.h"
#include "platform/machine.h"

namespace console {

// Edits a line held in edit_text_ and mirrors each change in the cells of one screen row. Run
// reads the keys and hands them to HandleKey or, after a 0, to HandleExtendedKey; these change the
// text and redraw it through ShowFrom and MoveToPosition. The cursor's place at construction fixes
// where the line starts, so the prompt has to be written before the editor is made. With
// start_column_ 4, position 3 lies in column 6.
LineEditor::LineEditor(ScreenWindow& window, CommandLog* history, int limit, bool reads_file_name)
    : window_(window),
      history_(history),
      limit_(limit),
      reads_file_name_(reads_file_name),
      start_column_(platform::ConsoleColumn()),
      edit_row_(platform::ConsoleRow()),
      last_column_(window.LastTextColumn()) {}

std::string LineEditor::Run() {
  UnderlineCursor();
  platform::Awaited awaited = platform::AwaitedOf(platform::Awaited::Kind::Line);
  awaited.reads_file_name = reads_file_name_;
  const platform::WaitingFor line(awaited);
  std::string told = edit_text_;
  for (;;) {
    const uint8_t code = platform::ConsoleReadKey();
    if (code == platform::kKeyEnter) {
      // Enter ends the line, so the host is told an empty one while the caller gets the text.
      platform::TellLineEdited("");
      return edit_text_;
    }
    if (code == 0) {
      HandleExtendedKey(platform::ConsoleReadKey());
    } else {
      HandleKey(code);
    }
    // Only a change of the line itself is told, not a move along it.
    if (edit_text_ != told) {
      told = edit_text_;
      platform::TellLineEdited(told);
    }
  }
}

void LineEditor::HandleKey(uint8_t code) {
  if (code >= platform::kKeySpace) {
    const char ch = static_cast<char>(code);
    if (insert_mode_) {
      InsertChar(ch);
    } else {
      OverwriteChar(ch);
    }
    // A changed line becomes the prefix of the next recall; moving the cursor alone leaves the old
    // prefix.
    new_prefix_ = true;
    return;
  }
  switch (code) {
    case platform::kKeyBackspace:
      if (edit_pos_ > 1) {
        MoveToPosition(edit_pos_ - 1);
        DeleteAtCursor();
        new_prefix_ = true;
      }
      break;
    case platform::kKeyEscape:
      ShowLine("");
      new_prefix_ = true;
      break;
    default:
      Beep();
      break;
  }
}

void LineEditor::HandleExtendedKey(uint8_t scan) {
  switch (scan) {
    case platform::kScanHome:
      MoveToPosition(1);
      break;
    case platform::kScanEnd:
      MoveToPosition(Length() + 1);
      break;
    case platform::kScanLeft:
      if (edit_pos_ > 1) MoveToPosition(edit_pos_ - 1);
      break;
    case platform::kScanRight:
      if (edit_pos_ <= Length()) MoveToPosition(edit_pos_ + 1);
      break;
    case platform::kScanUp:
      Recall(&CommandLog::SearchBackward);
      break;
    case platform::kScanDown:
      Recall(&CommandLog::SearchForward);
      break;
    case platform::kScanInsert:
      insert_mode_ = !insert_mode_;
      if (insert_mode_) {
        UnderlineCursor();
      } else {
        BlockCursor();
      }
      break;
    case platform::kScanDelete:
      DeleteAtCursor();
      new_prefix_ = true;
      break;
    case platform::kScanPageUp:
      window_.TextSoFar().Show();
      break;
    default:
      // Other extended keys are ignored, without a sound.
      break;
  }
}

// A recalled line clears new_prefix_, so the prefix stays what was typed: "ta" and then Up twice
// searches for "ta" both times, not for the first line found. An empty result counts as nothing
// found and leaves the line alone.
void LineEditor::Recall(std::string (CommandLog::*search)(std::string_view)) {
  if (history_ == nullptr || history_->Count() == 0) return;
  if (new_prefix_) recall_prefix_ = edit_text_;
  std::string found = (history_->*search)(recall_prefix_);
  if (found.empty()) {
    Beep();
    return;
  }
  ShowLine(std::move(found));
  new_prefix_ = false;
}

void LineEditor::InsertChar(char ch) {
  if (Length() >= limit_) return;
  edit_text_.insert(static_cast<size_t>(edit_pos_ - 1), 1, ch);
  ShowFrom(edit_pos_, 0);
  MoveToPosition(edit_pos_ + 1);
}

// Replaces by deleting and then inserting. With a limit of 10 and 10 characters in the line, the
// deletion brings it to 9, so InsertChar accepts the new one. After the line's end it just
// inserts.
void LineEditor::OverwriteChar(char ch) {
  if (edit_pos_ <= Length()) {
    // A recalled line longer than the limit takes no typing until it is
    // shorter, not even in place of a character: the key would only delete.
    if (Length() > limit_) return;
    DeleteAtCursor();
  }
  InsertChar(ch);
}

void LineEditor::DeleteAtCursor() {
  if (edit_pos_ > Length()) return;
  edit_text_.erase(static_cast<size_t>(edit_pos_ - 1), 1);
  // The line is one shorter, so one blank covers the cell its last character left.
  ShowFrom(edit_pos_, 1);
}

void LineEditor::ShowLine(std::string text) {
  // The old line's cells are blanked first: the window's ClearToLineEnd
  // stops short of the last columns of the row, which a full line reaches.
  FillCells(start_column_, edit_row_, std::min(Length(), CellsFrom(start_column_)), ' ',
            platform::ConsoleAttr());
  edit_text_ = std::move(text);
  // ClearToLineEnd blanks from the cursor, so the cursor has to be at the start before it runs.
  MoveToPosition(1);
  window_.ClearToLineEnd();
  ShowFrom(1, 0);
}

void LineEditor::MoveToPosition(int position) {
  edit_pos_ = position;
  // Only the screen column is capped; edit_pos_ keeps the true position, so edits beyond the
  // visible part still reach the right character.
  platform::ConsoleGoto(std::min(ColumnOf(position), last_column_), edit_row_);
}

void LineEditor::ShowFrom(int position, int blanks) {
  const uint8_t attr = platform::ConsoleAttr();
  // After the last character is deleted, position - 1 equals the length, which substr accepts and
  // answers with an empty tail.
  const std::string_view tail = std::string_view(edit_text_).substr(static_cast<size_t>(position - 1));
  WriteAt(ColumnOf(position), edit_row_, tail.substr(0, static_cast<size_t>(CellsFrom(ColumnOf(position)))),
          attr);
  FillCells(ColumnOf(Length() + 1), edit_row_, std::min(blanks, CellsFrom(ColumnOf(Length() + 1))), ' ',
            attr);
}

}  // namespace console
