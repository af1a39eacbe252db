// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_table.h"

namespace content {

// What the game's scripted events say between commands.
enum class ContentText : uint16_t {
  WizardWounded,   // the wizard struck: he vanishes
  VoiceMocks,      // then a voice mocks the player
  ObjectAppeared,  // the daughter killed: the chalice appears
};
inline constexpr size_t kContentTextCount = static_cast<size_t>(ContentText::ObjectAppeared) + 1;

using ContentTextEntries = std::array<platform::TextEntry<ContentText>, kContentTextCount>;
// Each language's texts, UTF-8, in the order of the keys.
extern const ContentTextEntries kSpanishContentTexts;
extern const ContentTextEntries kEnglishContentTexts;

// The text in the edition's language, code page 437.
const platform::Cp437Text& Text(ContentText key);

}  // namespace content
