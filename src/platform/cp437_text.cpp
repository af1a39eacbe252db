// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/cp437_text.h"

#include "platform/cp437.h"

namespace platform {

// Converts through Cp437FromUtf8, so characters the code page lacks are lost as '?'.
Cp437Text Cp437Text::FromUtf8(std::string_view utf8) { return Cp437Text(Cp437FromUtf8(utf8)); }

}  // namespace platform
