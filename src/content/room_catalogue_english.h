// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/room_catalogue.h"

namespace content::english {

// Entry `number` of the English catalogue, 1 to kRoomCount. Its names fit
// "You are " + name + "." and so start with their own preposition.
const RoomEntry& RoomCatalogue(int number);

}  // namespace content::english
