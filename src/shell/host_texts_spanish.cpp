// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/host_texts.h"

namespace shell {

// Holds the Spanish wording of the hosts' messages, one entry per key in the enum's order. An
// entry with {1} needs it for the name, file or reason filled in, and the advice on --plain opens
// with "; " because it continues the sentence of either entry before it.
constexpr HostTextEntries kSpanishHostTexts = {{
    {HostText::AnyKey, "(Pulse una tecla para seguir.)"},
    {HostText::NoTerminal, "hace falta un terminal (o la opción --plain)."},
    {HostText::TerminalUnusable, "no se puede usar el terminal."},
    {HostText::UnknownTerminal, "no se conoce el terminal \"{1}\""},
    {HostText::CannotPlaceCursor, "el terminal \"{1}\" no puede situar el cursor"},
    {HostText::PlainAdvice, "; con la opción --plain se juega sin terminal."},
    {HostText::TerminalTooSmall,
     "La ventana es demasiado pequeña: hacen falta 80x25 caracteres. Agrándela, por favor."},
    {HostText::WindowCannotOpen, "no se puede abrir la ventana: {1}"},
    {HostText::NoDisplay, "no hay pantalla donde mostrarla"},
    {HostText::ScreenshotUnwritten, "no se puede escribir la captura en {1}"},
}};
static_assert(platform::EveryKeyInPlace(kSpanishHostTexts, kHostTextCount));

}  // namespace shell
