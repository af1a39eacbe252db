// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace content::english {

// A name of the world's objects in Spanish, as the world's tables write it,
// and its English form; both UTF-8.
struct NamePair {
  std::string_view spanish;
  std::string_view english;
};

// Every name of the world's doors, passages, things and beings, once each:
// names that differ only in the case of a to z ("Puerta Azul" and "Puerta
// azul") are one name, with one English form, as the game compares them.
std::span<const NamePair> NameTable();

// The English form of a Spanish name (case of a to z ignored, accents
// significant); empty for a name the table lacks.
std::string_view Name(std::string_view spanish);

}  // namespace content::english
