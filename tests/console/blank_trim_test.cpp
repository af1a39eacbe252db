// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/blank_trim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BlankTrimTest, OnlyTheBlanksAroundTheTextGo) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  // Runs of blanks between words keep their length, as in "Fin  del  juego", and a text of nothing
  // but blanks becomes empty.
  const Case cases[] = {
      {"   Comenzar   ", "Comenzar"},
      {"Fin  del  juego ", "Fin  del  juego"},
      {"a", "a"},
      {"    ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(console::TrimBlanks(c.text), c.trimmed) << '"' << c.text << '"';
}

}  // namespace
