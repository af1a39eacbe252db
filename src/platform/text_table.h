// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/cp437_text.h"

// The texts a layer shows the player, one table per language, each text
// named by a key of the layer's own enumeration. A table lists its entries
// in the order of the keys and names each entry's key, so that a table with
// a key missing, repeated or out of place fails to compile (see
// EveryKeyInPlace).
namespace platform {

template <typename Key>
struct TextEntry {
  Key key;
  std::string_view utf8;
};

// True when entry n carries key n, for every one of the `count` keys.
template <typename Key, size_t N>
constexpr bool EveryKeyInPlace(const std::array<TextEntry<Key>, N>& entries, size_t count) {
  if (N != count) return false;
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(entries[i].key) != i) return false;
  }
  return true;
}

// One language's table, its texts turned into code page 437 once.
template <typename Key, size_t N>
class TextTable {
 public:
  explicit TextTable(const std::array<TextEntry<Key>, N>& entries) {
    for (size_t i = 0; i < N; ++i) texts_[i] = Cp437Text::FromUtf8(entries[i].utf8);
  }
  const Cp437Text& operator[](Key key) const { return texts_[static_cast<size_t>(key)]; }

 private:
  std::array<Cp437Text, N> texts_;
};

// The text with its marks {1}, {2}, ... replaced by the arguments, in
// whatever order the language puts them; a mark without an argument stays.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments);
Cp437Text FillIn(const Cp437Text& text, std::initializer_list<Cp437Text> arguments);

}  // namespace platform
