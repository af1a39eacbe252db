#pragma once

#include <array>
#include <string_view>

namespace content {

// The texts of the winning epilogue, in UTF-8, in the order they are said.
struct Epilogue {
  std::string_view heading;                    // "EPILOGO" after 31 blanks
  std::array<std::string_view, 4> paragraphs;  // the first moments outside
  std::array<std::string_view, 4> questions;
  std::string_view meaning;    // second page: what the ending means
  std::string_view remark;     // a remark on the ending
  std::string_view signature;  // 55 blanks, then the signature
};

const Epilogue& TheEpilogue();

}  // namespace content
