// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/command_line_texts.h"

namespace shell {

// Holds the Spanish texts of the command line and picks a text by language and key. The lookup
// uses the key's number as an index, so the entries stand in the order of the enum: UnknownOption
// is 8 and sits ninth. Usage and Version end in a line break, while the messages after them have
// none, and {1} is left in place for the caller to fill. Adjacent literals join with nothing
// between them, which is why the first half of the licence line ends in a space. The extern
// declaration in the header is what lets other sources link to this constexpr table.
constexpr CommandLineTable kSpanishCommandLine = {{
    {CommandLineText::Usage,
     "Uso: morvandia [opciones] [RASTRO [/I]]\n"
     "\n"
     "Una aventura de texto: despierta usted en la Morvandia y debe salir de ella.\n"
     "\n"
     "  RASTRO      fichero rastro que se ejecuta antes de jugar (sin título ni menú)\n"
     "  /I          ejecuta el rastro en silencio\n"
     "\n"
     "Opciones:\n"
     "  --window    en una ventana propia, con la letra del juego (Alt+Intro o F11:\n"
     "              pantalla completa)\n"
     "  --plain     texto plano por la entrada y la salida estándar (lectores de\n"
     "              pantalla, guiones)\n"
     "  --lang=en|es\n"
     "              la lengua del juego: en, inglés; es, castellano (por omisión)\n"
     "  --display=vga|ega|cga|mono\n"
     "              la tarjeta de vídeo que cree tener el juego: vga y ega muestran\n"
     "              la ventana de piedra y la letra del juego; cga y mono, la ventana\n"
     "              sencilla, mono en blanco y negro (por omisión, lo que puede\n"
     "              mostrar la salida elegida)\n"
     "  --colors=dos|ansi\n"
     "              en la terminal: dos, los 16 colores del PC con la paleta de 256\n"
     "              colores donde la terminal la tiene (por omisión); ansi, los 16\n"
     "              colores de la terminal\n"
     "  --integer-scale\n"
     "              con --window: cada punto de la pantalla, un número entero de\n"
     "              puntos de la ventana\n"
     "  --screenshot FICHERO.png\n"
     "              con --window: guarda la pantalla en FICHERO.png (640x350) la\n"
     "              primera vez que el juego espera una tecla\n"
     "  --mute      sin sonido (sin sonido de partida también cuando hay SSH_CONNECTION)\n"
     "  --transcript FICHERO\n"
     "              guarda en FICHERO la transcripción del texto de la partida\n"
     "  --continue  sigue con la última partida que terminó sin salvar (sin título\n"
     "              ni menú)\n"
     "  --help      muestra esta ayuda\n"
     "  --version   muestra la versión\n"
     "  --          termina las opciones\n"
     "\n"
     "En la partida, DESHACER deshace la última orden que guarda el rastro.\n"
     "\n"
     "Menú: Arriba y Abajo (o H y P mayúsculas) mueven la marca; Intro elige.\n"
     "Textos de ayuda: Arriba y Abajo, RePág y AvPág, Inicio y Fin (o H, P, I, Q, G\n"
     "y O mayúsculas); Esc vuelve al menú.\n"
     "Al escribir una orden, RePág muestra el texto de la partida hasta ese momento,\n"
     "con las teclas de los textos de ayuda; Esc vuelve a la orden.\n"
     "Con --plain cada línea escrita son teclas seguidas de Intro. En el menú, una\n"
     "línea vacía elige Comenzar, P Introducción, PP Consejos y PPP Terminar; en un\n"
     "texto de ayuda, Q pasa página e I la retrocede; Esc solo en su línea vuelve al\n"
     "menú. Las flechas son las secuencias ESC [ A (Arriba) y ESC [ B (Abajo).\n"},
    {CommandLineText::Version,
     "Copyright (C) 2026 Los autores de Morvandia.\n"
     "Licencia GPLv2+: GNU GPL versión 2 o posterior "
     "<https://gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
     "Esto es software libre: usted es libre de modificarlo y redistribuirlo.\n"
     "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n"},
    {CommandLineText::DisplayValue, "--display es vga, ega, cga o mono, no \"{1}\""},
    {CommandLineText::ColorsValue, "--colors es dos o ansi, no \"{1}\""},
    {CommandLineText::LangValue, "--lang es en o es, no \"{1}\""},
    {CommandLineText::LangMissing, "--lang necesita una lengua: en o es"},
    {CommandLineText::ScreenshotFile, "--screenshot necesita el nombre de un fichero"},
    {CommandLineText::TranscriptFile, "--transcript necesita el nombre de un fichero"},
    {CommandLineText::UnknownOption, "opción desconocida: {1}"},
    {CommandLineText::WindowOnly, "--integer-scale y --screenshot son opciones de --window"},
    {CommandLineText::ContinueAlone, "--continue sigue con la última partida; no admite RASTRO ni /I"},
    {CommandLineText::ContinueCommand, "morvandia --continue"},
}};
// Evaluated while compiling, so a false result stops the build before a wrong message can reach a
// user. The count is the number of the last key plus one: ContinueCommand is 11, which makes 12
// entries.
static_assert(platform::EveryKeyInPlace(kSpanishCommandLine, kCommandLineTextCount));

// The key must be one of the enum's values, since the index is not checked against the table's
// size. What comes back is a view, not a copy, and it stays valid for the whole run because both
// tables are constants with static storage.
std::string_view CommandLineTextIn(console::Language language, CommandLineText key) {
  // Spanish is the fallback: a language value other than English lands here too.
  const CommandLineTable& table =
      language == console::Language::English ? kEnglishCommandLine : kSpanishCommandLine;
  // LangMissing, for one, is 5 and reads the sixth entry of either table.
  return table[static_cast<size_t>(key)].utf8;
}

}  // namespace shell
