// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/shell_texts.h"

namespace shell {

// Some texts read like slips and are the game's own as it has always
// printed them: "Ovrin" before the memory message, "La Morvandia" there
// and "la morvandia" on the start-up line. Keep them as they stand.
constexpr ShellTextEntries kSpanishShellTexts = {{
    {ShellText::NotEnoughMemory, "Ovrin No hay memoria suficiente para inicializar La Morvandia."},
    {ShellText::BreakAdvice, "Ctrl+Break presionado. Use \"Terminar\" para una salida más elegante."},
    {ShellText::Initializing, "Inicializando la morvandia..."},
    {ShellText::RunningTrace, "Ejecutando el rastro..."},
    {ShellText::GoodMorning, "Buenos días."},
    {ShellText::GoodAfternoon, "Buenas tardes."},
    {ShellText::GoodEvening, "Buenas noches."},
    {ShellText::Escaped,
     "De repente las paredes comienzan a desvanecerse.\r"
     "Usted no quiere dar crédito a sus ojos: \r"
     "¡Ha logrado salir de la Morvandia!"},
    {ShellText::Burial, "Su entierro se efectuará el próximo domingo a las 3:00 am. Está invitado."},
    {ShellText::AskToSave, "¿Desea salvar su rastro (S/N)?"},
    {ShellText::SavingTrace, "Salvando rastro hacia {1}"},
    {ShellText::StandardOutputUnwritten, "no se pudo escribir en la salida estándar"},
    {ShellText::TranscriptIsTheTrace,
     "la transcripción no puede escribirse en {1}, el rastro que se va a ejecutar"},
    {ShellText::TranscriptUnopened, "no se puede escribir la transcripción en {1}: {2}"},
    {ShellText::TranscriptUnwritten, "no se pudo escribir la transcripción en {1}"},
    {ShellText::UnexpectedError, "error inesperado"},
    {ShellText::NoGameToContinue, "no se puede continuar ninguna partida: {1}"},
    {ShellText::GameNotKept, "la partida no se guarda para continuarla: {1}"},
    {ShellText::NoUnfinishedGame, "no hay ninguna partida sin terminar que continuar"},
    {ShellText::GameUnwritten, "no se pudo guardar la partida para continuarla en {1}"},
    {ShellText::GameEndUnwritten, "no se pudo guardar el final de la partida. Para seguirla {1}: {2}"},
    {ShellText::AsLastKept, "como se guardó por última vez"},
    {ShellText::WithoutLastCommand, "sin su última orden"},
    {ShellText::WithoutLastCommands, "sin sus {1} últimas órdenes"},
    {ShellText::HowToContinue, "Para seguir con esta partida: {1}"},
    {ShellText::PageContinue, "pulse «Continuar partida»"},
}};
// The same build-time check as for the English table, and it looks at keys, not at wording. The
// numbered places must be kept by hand, because RecoveryNotice fills both languages with the same
// list: in GameEndUnwritten {1} is what the copy lacks and {2} is how to continue. They may move
// within a sentence, as in "sin sus {1} últimas órdenes", which with 3 reads "sin sus 3 últimas
// órdenes". Texts meant for the screen, from NotEnoughMemory to SavingTrace, also need letters
// that code page 437 has: "á", "ñ", "¿" and "¡" are there, but capitals such as "Á" and "Ó" are
// not.
static_assert(platform::EveryKeyInPlace(kSpanishShellTexts, kShellTextCount));

}  // namespace shell
