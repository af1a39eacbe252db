// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace testing_support {

// The code page 437 bytes that a UTF-8 text of the source becomes in the game,
// one per code point; nothing when the UTF-8 is malformed or holds a character
// that code page 437 lacks.
inline std::optional<std::string> GameBytes(std::string_view utf8) {
  std::string bytes;
  for (size_t pos = 0; pos < utf8.size();) {
    const std::optional<char32_t> ch = platform::DecodeUtf8(utf8, pos);
    if (!ch) return std::nullopt;
    const std::optional<uint8_t> code = platform::UnicodeToCp437(*ch);
    if (!code) return std::nullopt;
    bytes += static_cast<char>(*code);
  }
  return bytes;
}

// Whether the bytes hold a control character other than the carriage return,
// which is how a text asks for a line break.
inline bool HasStrayControl(std::string_view bytes) {
  for (char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if ((code < 0x20 && code != '\r') || code == 0x7F) return true;
  }
  return false;
}

// Whether a line mentions `word` as a word of its own: not inside a longer
// one, where letters (and code page 437's accented ones) go on.
inline bool MentionsWord(std::span<const std::string_view> lines, std::string_view word) {
  const auto is_word_byte = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
  };
  for (std::string_view line : lines) {
    for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if ((at == 0 || !is_word_byte(line[at - 1])) && (end == line.size() || !is_word_byte(line[end]))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace testing_support
