// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/epilogue_texts.h"

#include "console/edition.h"

namespace content {

const Epilogue kSpanishEpilogue{
    // Without its accent, as the game has always shown it.
    .heading = "                               EPILOGO",
    // The same words end every game, whoever the player met, helped or
    // killed on the way: they speak only of what every winner has seen.
    .paragraphs =
        {
            "Usted respira por primera vez el aire de afuera.",
            "El sol le ciega un instante. Cuando consigue abrir los ojos, ve un campo verde que llega "
            "hasta el horizonte y oye cantar a los pájaros, libres, como si nada hubiera ocurrido nunca. "
            "A sus espaldas ya no queda nada: la Morvandia entera se ha desvanecido.",
            "Sin embargo, no puede alegrarse del todo. Piensa en los que se quedaron allí adentro para "
            "siempre.",
            "Recuerda al viejo Caronte, apoyado en su pértiga junto al agua negra, y a la Doncella del "
            "Lago, pálida como la luna entre las algas del fondo. Se pregunta qué habrá sido de ellos y "
            "de todos los que conoció en la fortaleza, por sus salas y caminos.",
        },
    .questions =
        {
            "¿Fue usted de verdad un prisionero, o era solo un invitado más?",
            "¿Quién era aquel Ferandu Olvesk, y por qué le eligió a usted?",
            "¿Sigue la Morvandia aguardando a alguien más?",
            "¿Y a quién le tocará mañana?",
        },
    .meaning =
        "Ahora lo ha comprendido: la última barrera no estaba en la muralla, sino en usted. Quien no "
        "duda de lo que ve nunca sale de la Morvandia; usted dudó, y por eso ahora es libre.",
    .remark = "Quizá un día vuelva a despertarse en la oscuridad.",
    .signature = "                                                       Morvandia",
};

const Epilogue& EditionEpilogue() {
  return console::Edition() == console::Language::English ? kEnglishEpilogue : kSpanishEpilogue;
}

}  // namespace content
