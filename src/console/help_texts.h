// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace console {

// The two texts behind the main menu's help entries, one UTF-8 line per
// element. Every line fits one screen row: at most 80 characters, each of
// them a code page 437 character.

inline constexpr std::size_t kIntroductionLineCount = 32;
inline constexpr std::size_t kAdviceLineCount = 222;

// The story so far: how the player came to wake inside Morvandia, and what
// has to be done there.
extern const std::array<std::string_view, kIntroductionLineCount> IntroductionText;

// How to play: a method for beginners, every command word with examples, the
// keys of the line editor, what the program needs and its options, and the
// makers' credit and contact.
extern const std::array<std::string_view, kAdviceLineCount> AdviceText;

}  // namespace console
