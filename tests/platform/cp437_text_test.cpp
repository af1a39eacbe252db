// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/cp437_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace {

using platform::Cp437Text;

// Nothing but the two named ways makes a text: a literal or a string of
// unknown bytes neither converts nor constructs one.
static_assert(!std::is_convertible_v<const char*, Cp437Text>);
static_assert(!std::is_convertible_v<std::string, Cp437Text>);
static_assert(!std::is_convertible_v<std::string_view, Cp437Text>);
static_assert(!std::is_constructible_v<Cp437Text, const char*>);
static_assert(!std::is_constructible_v<Cp437Text, std::string>);
static_assert(!std::is_convertible_v<Cp437Text, std::string>);

TEST(Cp437TextTest, FromUtf8ConvertsAndFromCp437KeepsTheBytes) {
  EXPECT_EQ(Cp437Text::FromUtf8("¿Qué? Ñ €").Bytes(), "\xA8Qu\x82? \xA5 ?");
  EXPECT_EQ(Cp437Text::FromCp437("\xA8Qu\x82?").Bytes(), "\xA8Qu\x82?");
  EXPECT_EQ(Cp437Text::FromUtf8("¿Qué?"), Cp437Text::FromCp437("\xA8Qu\x82?"));
}

TEST(Cp437TextTest, JoinsTexts) {
  Cp437Text text = Cp437Text::FromUtf8("Línea ") + Cp437Text::FromCp437("7");
  text += Cp437Text::FromUtf8(".");
  EXPECT_EQ(text.Bytes(), "L\xA1nea 7.");
  EXPECT_TRUE(Cp437Text().empty());
}

}  // namespace
