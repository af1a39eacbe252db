// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/text_table.h"

#include <gtest/gtest.h>

namespace {

// The values count from 0, so each one is also the place its entry must have in the table.
enum class Sample : uint8_t { First, Second };

constexpr std::array<platform::TextEntry<Sample>, 2> kInPlace = {{
    {Sample::First, "¿Qué?"},
    {Sample::Second, "Ok."},
}};
static_assert(platform::EveryKeyInPlace(kInPlace, 2));
// A key out of place, a key repeated and a key missing are each refused.
static_assert(!platform::EveryKeyInPlace(
    std::array<platform::TextEntry<Sample>, 2>{{{Sample::Second, "Ok."}, {Sample::First, "¿Qué?"}}}, 2));
// Second's place holds First again, so the size is right but the key is not.
static_assert(!platform::EveryKeyInPlace(
    std::array<platform::TextEntry<Sample>, 2>{{{Sample::First, "¿Qué?"}, {Sample::First, "Ok."}}}, 2));
// The single entry is in its place; the expected count of 2 is what refuses it.
static_assert(
    !platform::EveryKeyInPlace(std::array<platform::TextEntry<Sample>, 1>{{{Sample::First, "¿Qué?"}}}, 2));

TEST(TextTableTest, HoldsEachTextInCodePage437ByItsKey) {
  const platform::TextTable table(kInPlace);
  EXPECT_EQ(table[Sample::First].Bytes(), "\xa8Qu\x82?");
  EXPECT_EQ(table[Sample::Second].Bytes(), "Ok.");
}

// A mark's number picks the argument, counted from 1, so {2} takes "rope" wherever it stands. With
// two arguments {3} has nothing to take and stays as written, as do braces that hold no number.
TEST(TextTableTest, FillsInTheMarksInAnyOrder) {
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"No existe \"{1}\" en este lugar.", "No existe \"antorcha\" en este lugar."},
      {"{2} before {1}", "rope before antorcha"},
      {"{3} stays, {1}", "{3} stays, antorcha"},
      {"{x} {} {", "{x} {} {"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FillIn(c.text, {"antorcha", "rope"}), c.filled) << c.text;
}

}  // namespace
