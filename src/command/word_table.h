// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace command {

// A set of the 256 code page 437 characters.
using CharSet = std::bitset<256>;

// A character belongs to the class when it is in Members and not in Excluded.
struct CharClassEntry {
  CharSet Members;
  CharSet Excluded;
  uint8_t Code = 0;
};

// The class code of a character and the member set of the entry that gave it.
struct CharClassResult {
  uint8_t code;
  const CharSet* members;
};

// The class of a character that no entry holds, and of no character at all.
inline constexpr uint8_t NO_CLASS = 6;

struct SpecialChars {
  char Quote;
  char CommentOpen;
  char CommentClose;
  char Separator;
};

// A fixed list of upper-case words that is also a scanner over one line.
// SetLine loads a line and normalises it: comments in braces go, runs of
// separators shrink to one, quoted text stays as typed. NextWord then takes
// the line's words one by one; a word runs up to the next separator, or is a
// quoted text with its quotes. Positions are 1-based; the tables it refers to
// are constant data that outlive it.
class WordTable {
 public:
  WordTable(std::span<const std::string_view> words, std::span<const CharClassEntry> classes,
            SpecialChars specials);
  virtual ~WordTable() = default;

  // The position (1 to the number of words) of the first table word equal to
  // the given word, both upper-cased; 0 when none is. Whole words only.
  virtual uint8_t Lookup(std::string_view word) const;
  virtual CharClassResult CharClass(uint8_t ch) const;

  // The line becomes the text, normalised and cut at 255 characters; the
  // scan starts again at position 1. The current word stays as it was.
  void SetLine(std::string text);
  void NextWord();

  const std::string& CurrentWord() const { return current_word_; }
  size_t Position() const { return position_; }
  const std::string& Line() const { return line_; }
  bool AtEnd() const { return position_ > line_.size(); }

 private:
  void Normalize();
  bool ReadQuoted(std::string& quoted);
  // Past the end of the line there is no character: it is no special
  // character and belongs to no class.
  bool IsAt(size_t position, char ch) const;
  CharClassResult ClassAt(size_t position) const;

  std::span<const std::string_view> words_;
  std::span<const CharClassEntry> classes_;
  SpecialChars specials_;
  std::string line_;
  std::string current_word_;
  size_t position_ = 1;
};

// Rebuilds the table's line without the words the table holds, with the
// accents folded. Quoted words carry their quotes, so they are never dropped.
void StripArticles(WordTable& table);

}  // namespace command
