// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace content {

// The texts of the winning epilogue, in UTF-8, in the order in which they are
// said. Each one is a single line or paragraph without line breaks.

// First page.
extern const std::string_view kEpilogueHeading;                    // 31 blanks, then "EPILOGO"
extern const std::array<std::string_view, 4> kEpilogueParagraphs;  // the first moments outside
extern const std::array<std::string_view, 4> kEpilogueQuestions;   // one screen line each

// Second page.
extern const std::string_view kEpilogueMeaning;    // what the ending means
extern const std::string_view kEpilogueRemark;     // a closing remark
extern const std::string_view kEpilogueSignature;  // 55 blanks, then the signature

// The epilogue of one language, text by text as above.
struct Epilogue {
  std::string_view heading;
  std::span<const std::string_view> paragraphs;
  std::span<const std::string_view> questions;
  std::string_view meaning;
  std::string_view remark;
  std::string_view signature;
};

// The epilogue in the edition's language.
Epilogue EditionEpilogue();

}  // namespace content
