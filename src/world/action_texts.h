// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "platform/cp437.h"
#include "world/thing.h"

// The refusals that several actions share, with the name the player gave.
namespace world::action_texts {

using platform::literals::operator""_cp437;

inline std::string Incomplete() { return "Complete la oración. No sea ambiguo."_cp437; }
inline std::string NothingCarried() { return "Usted no lleva nada consigo."; }

inline std::string NotInPlace(const std::string& name) {
  return Clip("No existe \"" + name + "\" en este lugar.");
}
inline std::string NotHere(const std::string& name) { return Clip("\"" + name + "\" no está aquí."_cp437); }
inline std::string NotCarried(const std::string& name) {
  return Clip("\"" + name + "\" no está dentro de sus pertenencias."_cp437);
}

}  // namespace world::action_texts
