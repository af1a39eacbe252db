// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace content {

// One room of the stronghold as the catalogue gives it. Texts are written in
// UTF-8 here and turned into code page 437 when the rooms are made.
struct RoomEntry {
  std::string_view name;         // fits "Usted se encuentra en " + name + "."
  std::string_view description;  // one paragraph, no line break
};

inline constexpr int kRoomCount = 55;

// Entry `number` of the catalogue, 1 to kRoomCount.
const RoomEntry& RoomCatalogue(int number);

}  // namespace content
