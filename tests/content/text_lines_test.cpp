// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "all_world_texts.h"
#include "content/epilogue_texts.h"
#include "content/room_catalogue.h"
#include "game_text.h"
#include "game_window_machine.h"
#include "world/thing.h"

namespace content {
namespace {

using world_texts::NamedText;

// The game window's last column holds the frame's right stone: a line that
// reaches it types over the stone, so no line may be longer than this.
constexpr size_t kWidestLine = 74;

// Every text of the world's content that the game says: the rooms'
// descriptions, those of the doors, things and beings, and the epilogue.
std::vector<NamedText> ContentTexts() {
  std::vector<NamedText> texts;
  for (int number = 1; number <= kRoomCount; ++number) {
    texts.push_back({"room " + std::to_string(number), RoomCatalogue(number).description});
  }
  const std::vector<NamedText> world = world_texts::AllWorldTexts();
  texts.insert(texts.end(), world.begin(), world.end());
  texts.push_back({"epilogue heading", kSpanishEpilogue.heading});
  for (size_t i = 0; i < kSpanishEpilogue.paragraphs.size(); ++i) {
    texts.push_back({"epilogue paragraph " + std::to_string(i + 1), kSpanishEpilogue.paragraphs[i]});
  }
  for (size_t i = 0; i < kSpanishEpilogue.questions.size(); ++i) {
    texts.push_back({"epilogue question " + std::to_string(i + 1), kSpanishEpilogue.questions[i]});
  }
  texts.push_back({"epilogue meaning", kSpanishEpilogue.meaning});
  texts.push_back({"epilogue remark", kSpanishEpilogue.remark});
  texts.push_back({"epilogue signature", kSpanishEpilogue.signature});
  return texts;
}

class TextLines : public testing_support::GameWindowMachine {};

// Each text goes through Say in the game's own window, so the lines are
// broken exactly as the player sees them.
TEST_F(TextLines, NoLineOfOurTextsReachesTheFrame) {
  const world::Thing speaker("Voz", "", 0);
  for (const NamedText& entry : ContentTexts()) {
    SCOPED_TRACE(entry.name);
    const std::optional<std::string> bytes = testing_support::GameBytes(entry.text);
    ASSERT_TRUE(bytes.has_value()) << "outside code page 437";
    speaker.Say(platform::Cp437Text::FromCp437(*bytes));
    for (const std::string& line : Said()) {
      EXPECT_LE(testing_support::GameBytes(line)->size(), kWidestLine) << line;
    }
  }
}

}  // namespace
}  // namespace content
