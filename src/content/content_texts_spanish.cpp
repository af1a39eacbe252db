// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/content_texts.h"

namespace content {

// Supplies the Spanish event messages that Text picks from, stored as UTF-8, so an accented letter
// or an opening exclamation mark takes two bytes here.
constexpr ContentTextEntries kSpanishContentTexts = {{
    {ContentText::WizardWounded,
     "Usted solo alcanza a herir al Hechicero, que ha desaparecido misteriosamente."},
    {ContentText::VoiceMocks, "Se escucha una voz que dice: \"¡Estúpido! Vas por el camino equivocado.\""},
    {ContentText::ObjectAppeared, "En el lugar que ocupaba la Hija del Hechicero ha aparecido un objeto."},
}};
// Swapping two rows without swapping their keys in the enum must fail here.
static_assert(platform::EveryKeyInPlace(kSpanishContentTexts, kContentTextCount));

}  // namespace content
