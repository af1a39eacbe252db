// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A text in code page 437, the bytes the screen shows. It is made only by
// converting UTF-8 (FromUtf8) or by naming bytes that are code page 437
// already (FromCp437: a typed line, a line of a trace, a name the world
// holds), never from a literal or a string by itself, so that a text of
// the source cannot reach the screen unconverted.
class Cp437Text {
 public:
  Cp437Text() = default;

  static Cp437Text FromUtf8(std::string_view utf8);
  static Cp437Text FromCp437(std::string bytes) { return Cp437Text(std::move(bytes)); }

  const std::string& Bytes() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }

  Cp437Text& operator+=(const Cp437Text& more) {
    bytes_ += more.bytes_;
    return *this;
  }
  friend Cp437Text operator+(Cp437Text text, const Cp437Text& more) { return text += more; }
  friend bool operator==(const Cp437Text&, const Cp437Text&) = default;

 private:
  explicit Cp437Text(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string bytes_;
};

}  // namespace platform
