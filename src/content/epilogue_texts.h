// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace content {

// The texts of the winning epilogue of one language, in UTF-8, in the order
// in which they are said. Each one is a single line or paragraph without
// line breaks.
struct Epilogue {
  // First page.
  std::string_view heading;                    // 31 blanks, then "EPILOGO"
  std::array<std::string_view, 4> paragraphs;  // the first moments outside
  std::array<std::string_view, 4> questions;   // one screen line each
  // Second page.
  std::string_view meaning;    // what the ending means
  std::string_view remark;     // a closing remark
  std::string_view signature;  // 55 blanks, then the signature
};

extern const Epilogue kSpanishEpilogue;
extern const Epilogue kEnglishEpilogue;

// The epilogue in the edition's language.
const Epilogue& EditionEpilogue();

}  // namespace content
