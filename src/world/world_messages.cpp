// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_messages.h"

#include "console/edition.h"
#include "world/thing.h"

namespace world {

const platform::Cp437Text& Message(WorldMessage key) {
  using Table = platform::TextTable<WorldMessage, kWorldMessageCount>;
  static const Table spanish(kSpanishWorldMessages);
  static const Table english(kEnglishWorldMessages);
  return (console::Edition() == console::Language::English ? english : spanish)[key];
}

platform::Cp437Text Message(WorldMessage key, std::initializer_list<std::string_view> arguments) {
  return platform::Cp437Text::FromCp437(Clip(platform::FillIn(Message(key).Bytes(), arguments)));
}

}  // namespace world
