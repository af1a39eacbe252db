// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text_table.h"

namespace world {

// What the world's objects say in answer to the player's actions. A mark
// {1}, {2} stands for what the message is made with: a name or words as
// the player typed them, a room's name, a number.
enum class WorldMessage : uint16_t {
  // Refusals that several actions share; {1} the name the player gave.
  Incomplete,
  NothingCarried,
  NotInPlace,
  NotHere,
  NotCarried,
  // Opening what is no door, and opening or breaking what is not here ({1}).
  CannotDoThat,
  CannotDoThatNotInPlace,
  Done,
  // Looking around: {1} the room's name; the room's things follow its
  // heading, one a line.
  WhereYouAre,
  YouSee,
  // Examining nothing, and what is neither here nor carried ({1}).
  SeeWhat,
  NotInPlaceNorCarried,
  // The belongings: the heading, each thing as {1} its name and {2} its
  // weight, then how much more could be carried ({1} bags, two or more).
  BelongingsHeading,
  BelongingWeight,
  NoRoomLeft,
  OneBagLeft,
  BagsLeft,
  // Taking what weighs too much alone, or with what is carried.
  TooHeavy,
  TooMuchWeight,
  AllDropped,
  // Weighing: without the scales, what is nowhere ({1}), what is no thing
  // to weigh, the scales themselves, and the weight found ({1} bags, two or
  // more); a carriage return breaks the line.
  NoScales,
  NothingToWeigh,
  CannotWeigh,
  ScalesOnThemselves,
  WeighedOneBag,
  WeighedBags,
  // Giving: to nobody, and to what is not a trader; a trader's thanks for
  // what it wanted and for anything else.
  GiftForNobody,
  GiftRefused,
  GiftWanted,
  GiftUnwanted,
  // Asking a thing, and a being that does not trade.
  TalkingAlone,
  WillNotTalk,
  // Killing: what never lived, a trader slain, a wrong weapon, the serpent
  // that strikes back, and the player's own death.
  NeverAlive,
  TraderSlain,
  WrongWeapon,
  SerpentDevours,
  PlayerDead,
  // Opening: the words said ({1}) after the line that leads them in, a way
  // opened that has no way back, a door open already, and the failures,
  // {1} the words that are not the password.
  WordsSaid,
  WordsCried,
  NoWayBack,
  NoNeed,
  OpeningFails,
  MagicWordsNeeded,
  WrongPassword,
  // A riddle: solved, asked with no answer given, answered wrongly; the
  // question follows the last two.
  RiddleSolved,
  RiddleAsked,
  RiddleWrong,
  // Crossing: what is no way, a closed door, and a guarded door crossed
  // without its guard thing or with the thing it bars.
  CannotCross,
  BumpedNose,
  OpenFirst,
  CrossedUnprotected,
  CarriedBarredThing,
  // Breaking: what does not break, the wrong tool, and a thing broken.
  CannotBreak,
  BreakingFails,
  Crash,
  SomethingDiscovered,
};
inline constexpr size_t kWorldMessageCount = static_cast<size_t>(WorldMessage::SomethingDiscovered) + 1;

using WorldMessageEntries = std::array<platform::TextEntry<WorldMessage>, kWorldMessageCount>;
// Each language's messages, UTF-8, in the order of the keys.
extern const WorldMessageEntries kSpanishWorldMessages;
extern const WorldMessageEntries kEnglishWorldMessages;

// The message in the edition's language, code page 437.
const platform::Cp437Text& Message(WorldMessage key);
// The message with its marks filled in (code page 437 arguments), clipped
// as every text is.
platform::Cp437Text Message(WorldMessage key, std::initializer_list<std::string_view> arguments);

}  // namespace world
