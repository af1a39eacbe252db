// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/console_texts.h"

namespace console {

// Pairs each ConsoleText key with its Spanish wording, kept as UTF-8. Accented letters take two
// bytes here and one in code page 437, so a length on the screen is counted after the conversion.
constexpr ConsoleTextEntries kSpanishConsoleTexts = {{
    {ConsoleText::StatusTyping, "Escribiendo..."},
    {ConsoleText::StatusReceiving, "Recibiendo..."},
    {ConsoleText::StatusLoading, "Cargando..."},
    {ConsoleText::StatusStoring, "Almacenando..."},
    {ConsoleText::StatusWaiting, "Esperando..."},
    {ConsoleText::StatusWorking, "Trabajando..."},
    {ConsoleText::MenuStart, "Comenzar"},
    {ConsoleText::MenuIntroduction, "Introducción"},
    {ConsoleText::MenuAdvice, "Consejos"},
    {ConsoleText::MenuQuit, "Terminar"},
    {ConsoleText::IntroductionHeading, "Introducción"},
    {ConsoleText::AdviceHeading, "Consejos"},
    {ConsoleText::ReadBackHeading, "Texto de la partida"},
    {ConsoleText::ReadBackLeft, "Fin del texto de la partida."},
    {ConsoleText::LinesInView, "Líneas {1} a {2} de {3}"},
    {ConsoleText::YesKey, "S"},
    {ConsoleText::NoKey, "N"},
    {ConsoleText::YesWord, "Sí"},
    {ConsoleText::NoWord, "No"},
}};
// Checked while compiling, because a row out of its place would show another key's words when
// looked up by number.
static_assert(platform::EveryKeyInPlace(kSpanishConsoleTexts, kConsoleTextCount));

}  // namespace console
