// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/epilogue_texts.h"

namespace content {

const std::string_view kEpilogueHeading = "                               EPILOGO";

const std::array<std::string_view, 4> kEpilogueParagraphs = {
    "Usted respira por primera vez el aire de afuera.",
    "El sol le ciega un instante. Cuando consigue abrir los ojos, ve un campo verde que llega "
    "hasta el horizonte y oye el canto de los pájaros que tantas veces escuchó tras la tercera "
    "muralla. A sus espaldas ya no queda nada: la Morvandia se ha desvanecido.",
    "Sin embargo, no puede alegrarse del todo. Piensa en los que se quedaron allí adentro para "
    "siempre.",
    "Recuerda al viejo Caronte esperando en su orilla, a la Doncella del Lago soñando con su "
    "cueva, al Hechicero solo entre sus libros y al Inmortal, que le dio las gracias por matarlo. "
    "Se pregunta si alguno de ellos logrará salir algún día como usted.",
};

const std::array<std::string_view, 4> kEpilogueQuestions = {
    "¿Fue usted de verdad un prisionero, o era solo un invitado más?",
    "¿Quién era aquel Ferandu Olvesk, y por qué le eligió a usted?",
    "¿Sigue la Morvandia aguardando a alguien más?",
    "¿Y a quién le tocará mañana?",
};

const std::string_view kEpilogueMeaning =
    "El Inmortal tenía razón: la última barrera no estaba en la muralla, sino en usted. Quien no "
    "duda de lo que ve nunca sale de la Morvandia; usted dudó, y por eso ahora es libre.";

const std::string_view kEpilogueRemark = "Quizá un día vuelva a despertarse en la oscuridad.";

const std::string_view kEpilogueSignature =
    "                                                       Morvandia";

}  // namespace content
