// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/edition.h"
#include "platform/text_table.h"

namespace console {

// A layer's texts in both languages, each turned into code page 437 once;
// a text asked for is the edition's.
template <typename Key, size_t N>
class EditionTexts {
 public:
  using Entries = std::array<platform::TextEntry<Key>, N>;

  EditionTexts(const Entries& spanish, const Entries& english)
      : spanish_entries_(spanish), english_entries_(english), spanish_(spanish), english_(english) {}

  // For the screen, in code page 437.
  const platform::Cp437Text& operator[](Key key) const { return (English() ? english_ : spanish_)[key]; }
  // For standard error and the hosts, as written (UTF-8).
  std::string_view Utf8(Key key) const {
    return (English() ? english_entries_ : spanish_entries_)[static_cast<size_t>(key)].utf8;
  }

 private:
  static bool English() { return Edition() == Language::English; }

  const Entries& spanish_entries_;
  const Entries& english_entries_;
  platform::TextTable<Key, N> spanish_;
  platform::TextTable<Key, N> english_;
};

}  // namespace console
