// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/word_table.h"

#include <algorithm>

#include "platform/letter_case.h"
#include "world/text_folding.h"
#include "world/thing.h"

namespace command {

WordTable::WordTable(std::span<const std::string_view> words, std::span<const CharClassEntry> classes,
                     SpecialChars specials)
    : words_(words), classes_(classes), specials_(specials) {}

namespace {

// Equal once both are upper-cased, compared in place: every command line
// looks its words up several times.
bool SameUpperCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return platform::CapitalLetter(x) == platform::CapitalLetter(y); });
}

}  // namespace

uint8_t WordTable::Lookup(std::string_view word) const {
  for (size_t i = 0; i < words_.size(); ++i) {
    if (SameUpperCase(words_[i], word)) return static_cast<uint8_t>(i + 1);
  }
  return 0;
}

CharClassResult WordTable::CharClass(uint8_t ch) const {
  for (const CharClassEntry& entry : classes_) {
    if (entry.Members.test(ch) && !entry.Excluded.test(ch)) return {entry.Code, &entry.Members};
  }
  return {NO_CLASS, &classes_.back().Members};
}

void WordTable::SetLine(std::string text) {
  line_ = std::move(text);
  position_ = 1;
  Normalize();
  // Cut after normalising, so that the blank the article stripping puts
  // before a line of 255 characters costs none of them.
  line_ = world::Clip(std::move(line_));
}

void WordTable::Normalize() {
  const std::string original = line_;
  const size_t first = original.find_first_not_of(specials_.Separator);
  line_.clear();
  if (first == std::string::npos) return;
  bool in_quote = false;
  bool in_comment = false;
  for (size_t i = first; i < original.size(); ++i) {
    const char ch = original[i];
    if (ch == specials_.Quote) in_quote = !in_quote;
    if (in_quote) {
      line_ += ch;
      continue;
    }
    if (ch == specials_.CommentOpen) in_comment = true;
    if (!in_comment) {
      const bool repeated =
          ch == specials_.Separator && i > first &&
          (original[i - 1] == specials_.Separator || original[i - 1] == specials_.CommentClose);
      if (!repeated) line_ += ch;
    }
    if (ch == specials_.CommentClose) in_comment = false;
  }
}

bool WordTable::ReadQuoted(std::string& quoted) {
  // The opening quote is at position_, so the text after it starts at the
  // 0-based index position_.
  const size_t closing = line_.find(specials_.Quote, position_);
  if (closing == std::string::npos) return false;
  quoted = line_.substr(position_, closing - position_);
  position_ = closing + 2;
  return true;
}

void WordTable::NextWord() {
  current_word_.clear();
  if (IsAt(position_, specials_.Quote)) {
    std::string quoted;
    if (ReadQuoted(quoted)) {
      current_word_ = specials_.Quote + quoted + specials_.Quote;
      if (IsAt(position_, specials_.Separator)) ++position_;
    } else {
      // An opening quote without a closing one: the rest of the line is one
      // unfinished quoted text, as normalising kept it. It yields the empty
      // word and the scan passes over it, so that every caller repeating
      // NextWord until AtEnd comes to an end.
      position_ = line_.size() + 1;
    }
    return;
  }
  CharClassResult found = ClassAt(position_);
  while (found.code == NO_CLASS && !AtEnd()) {
    ++position_;
    found = ClassAt(position_);
  }
  while (position_ <= line_.size() && found.members->test(static_cast<uint8_t>(line_[position_ - 1])) &&
         !IsAt(position_, specials_.Separator)) {
    current_word_ += line_[position_ - 1];
    ++position_;
  }
  if (IsAt(position_, specials_.Separator)) ++position_;
}

bool WordTable::IsAt(size_t position, char ch) const {
  return position <= line_.size() && line_[position - 1] == ch;
}

CharClassResult WordTable::ClassAt(size_t position) const {
  if (position > line_.size()) return {NO_CLASS, &classes_.back().Members};
  return CharClass(static_cast<uint8_t>(line_[position - 1]));
}

void StripArticles(WordTable& table) {
  std::string kept;
  while (!table.AtEnd()) {
    table.NextWord();
    if (table.Lookup(table.CurrentWord()) == 0) kept += ' ' + table.CurrentWord();
  }
  table.SetLine(world::FoldAccents(std::move(kept)));
}

}  // namespace command
