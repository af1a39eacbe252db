// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code page 437, the character set of the PC's text screen, both ways.
// 01h-1Fh and 7Fh map to their graphic forms (☺ ☻ ... ►, ⌂), as the screen
// shows them; 00h maps to U+0000.
char32_t Cp437ToUnicode(uint8_t code);

// The code of a Unicode character, or nothing when code page 437 lacks it.
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

// Text conversions. Characters code page 437 lacks become '?'.
std::string Cp437FromUtf8(std::string_view utf8);
std::string Utf8FromCp437(std::string_view cp437);

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character at `pos`, advancing it; nothing when the bytes
// there are not a valid, complete UTF-8 sequence (pos is then unchanged).
std::optional<char32_t> DecodeUtf8(std::string_view utf8, size_t& pos);

}  // namespace platform
