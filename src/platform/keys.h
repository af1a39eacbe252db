// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

namespace platform {

// A key as the PC's keyboard service delivers it: a character code, or code
// 0 and the scan code of an extended key.
struct Key {
  uint8_t code = 0;
  uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

inline constexpr uint8_t kKeyBackspace = 0x08;
inline constexpr uint8_t kKeyEnter = 0x0D;
inline constexpr uint8_t kKeyEscape = 0x1B;
inline constexpr uint8_t kKeySpace = 0x20;

inline constexpr uint8_t kScanHome = 0x47;
inline constexpr uint8_t kScanUp = 0x48;
inline constexpr uint8_t kScanPageUp = 0x49;
inline constexpr uint8_t kScanLeft = 0x4B;
inline constexpr uint8_t kScanRight = 0x4D;
inline constexpr uint8_t kScanEnd = 0x4F;
inline constexpr uint8_t kScanDown = 0x50;
inline constexpr uint8_t kScanPageDown = 0x51;
inline constexpr uint8_t kScanInsert = 0x52;
inline constexpr uint8_t kScanDelete = 0x53;

inline constexpr Key CharKey(uint8_t code) { return Key{code, 0}; }
inline constexpr Key ExtendedKey(uint8_t scan) { return Key{0, scan}; }

}  // namespace platform
