// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_messages.h"

#include "console/edition_texts.h"
#include "world/thing.h"

namespace world {

// Looks up the world's messages and fills in their marks; the table is built on the first call and
// kept, so returned references stay valid.
const platform::Cp437Text& Message(WorldMessage key) {
  static const console::EditionTexts messages(kSpanishWorldMessages, kEnglishWorldMessages);
  return messages[key];
}

platform::Cp437Text Message(WorldMessage key, std::initializer_list<std::string_view> arguments) {
  // Clipping comes after filling, so long arguments can cost the message its end.
  return platform::Cp437Text::FromCp437(Clip(platform::FillIn(Message(key).Bytes(), arguments)));
}

}  // namespace world
