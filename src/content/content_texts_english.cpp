// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/content_texts.h"

namespace content {

// Supplies the English event messages that Text picks from; the header's extern declaration gives
// this constexpr array the external linkage that content_texts.cpp needs.
constexpr ContentTextEntries kEnglishContentTexts = {{
    {ContentText::WizardWounded, "You only manage to wound the Wizard, who has mysteriously vanished."},
    {ContentText::VoiceMocks, "A voice is heard saying: \"Fool! You are going the wrong way.\""},
    {ContentText::ObjectAppeared, "An object has appeared where the Wizard's Daughter was."},
}};
// A false result stops the build, so new rows must follow the enum's order.
static_assert(platform::EveryKeyInPlace(kEnglishContentTexts, kContentTextCount));

}  // namespace content
