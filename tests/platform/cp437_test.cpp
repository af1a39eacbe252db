// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversion between code page 437 and Unicode, first code by code and then on whole
// UTF-8 strings, including text that has no counterpart. Code 0 is left out of the round trip.
TEST(Cp437Test, EveryCodeGoesToUnicodeAndBack) {
  for (int code = 1; code < 256; ++code) {
    char32_t unicode = platform::Cp437ToUnicode(static_cast<uint8_t>(code));
    EXPECT_EQ(platform::UnicodeToCp437(unicode), code) << code;
  }
}

TEST(Cp437Test, SpanishTextConvertsBothWays) {
  std::string cp437 = platform::Cp437FromUtf8("¿Qué? ¡Año! ü Ñ");
  // The literal is broken after \xAD because a hex escape would swallow the A that follows as
  // another digit.
  EXPECT_EQ(cp437,
            "\xA8Qu\x82? \xAD"
            "A\xA4o! \x81 \xA5");
  EXPECT_EQ(platform::Utf8FromCp437(cp437), "¿Qué? ¡Año! ü Ñ");
  EXPECT_EQ(platform::Utf8FromCp437("\x10\x7F"), "►⌂");
}

TEST(Cp437Test, WhatCodePage437LacksBecomesAQuestionMark) {
  EXPECT_EQ(platform::Cp437FromUtf8("Ábaco €"), "?baco ?");
  EXPECT_EQ(platform::Cp437FromUtf8("a\xFF"
                                    "b\xC3"),
            "a?b?");  // broken UTF-8
}

}  // namespace
