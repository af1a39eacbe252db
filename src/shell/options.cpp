// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/options.h"

#include <array>
#include <utility>

#include "platform/cp437.h"

namespace shell {
namespace {

// Turns the argument list into an Options value and supplies the help and version texts.
// ParseOptions walks the arguments once, left to right, setting fields as it goes and collecting
// the parameters aside; rules that involve several arguments are checked after the walk, so their
// order does not matter. The first problem found fills the error field and returns at once with
// the rest only partly filled in, so a caller must look at that field before using the others.
// ChosenDisplay separately turns the parsed display choice into adapter facts.
constexpr std::array<std::pair<const char*, DisplayChoice>, 4> kDisplays = {{
    {"vga", DisplayChoice::Vga},
    {"ega", DisplayChoice::Ega},
    {"cga", DisplayChoice::Cga},
    {"mono", DisplayChoice::Mono},
}};

// Compares the whole name, case included: "cga" is found, "CGA" gives nothing. DisplayChoice::Host
// has no entry in the table, so it can be had only by leaving the option out.
std::optional<DisplayChoice> DisplayNamed(const std::string& name) {
  for (const auto& [display_name, choice] : kDisplays) {
    if (name == display_name) return choice;
  }
  return std::nullopt;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  // Held back until the walk ends, because whether parameters are allowed depends on --continue,
  // which may come after them.
  std::vector<std::string> parameters;
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option with a value: "--name VALUE" or "--name=VALUE".
    auto takes_value = [&](const std::string& name) {
      // The "=" belongs to the prefix, so "--display=ega" matches but "--displayega" does not and
      // ends as an unknown option.
      return argument == name || argument.rfind(name + "=", 0) == 0;
    };
    // Call this once per option: in the "--name VALUE" form it moves i on, so that the loop does
    // not read the value again as an argument. The split is at the first "=", so
    // "--transcript=a=b" yields "a=b". A missing value yields an empty string, which each caller
    // has to reject.
    auto value = [&]() -> std::string {
      if (argument.find('=') != std::string::npos) return argument.substr(argument.find('=') + 1);
      return i + 1 < arguments.size() ? arguments[++i] : std::string();
    };
    // Tested before every option name, so that after a lone "--" even "--mute" or a second "--" is
    // a parameter. Arguments with a single dash, "/I" and empty arguments land here as well.
    if (options_ended || argument.rfind("--", 0) != 0) {
      parameters.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--plain") {
      // The host is a single field, so of --plain and --window the later one wins.
      options.host = HostChoice::Plain;
    } else if (argument == "--window") {
      options.host = HostChoice::Window;
    } else if (argument == "--mute") {
      options.mute = true;
    } else if (argument == "--integer-scale") {
      options.integer_scale = true;
    } else if (takes_value("--display")) {
      const std::string name = value();
      const std::optional<DisplayChoice> display = DisplayNamed(name);
      // A missing value arrives as an empty name, matches nothing in the table and is reported
      // here too.
      if (!display) {
        options.error = "--display es vga, ega, cga o mono, no \"" + name + "\"";
        return options;
      }
      options.display = *display;
    } else if (takes_value("--colors")) {
      const std::string name = value();
      if (name != "dos" && name != "ansi") {
        options.error = "--colors es dos o ansi, no \"" + name + "\"";
        return options;
      }
      options.colors = name == "dos" ? ColorChoice::Dos : ColorChoice::Ansi;
    } else if (takes_value("--screenshot")) {
      options.screenshot_file = value();
      // Catches both "--screenshot=" and a --screenshot that ends the command line; an empty name
      // left in the field would read as no screenshot requested.
      if (options.screenshot_file.empty()) {
        options.error = "--screenshot necesita el nombre de un fichero";
        return options;
      }
    } else if (takes_value("--transcript")) {
      options.transcript_file = value();
      if (options.transcript_file.empty()) {
        options.error = "--transcript necesita el nombre de un fichero";
        return options;
      }
    } else if (argument == "--continue") {
      options.continue_game = true;
    } else if (argument == "--help") {
      options.show_help = true;
    } else if (argument == "--version") {
      options.show_version = true;
    } else {
      // Flags are compared whole, so "--mute=1" also ends here.
      options.error = "opción desconocida: " + argument;
      return options;
    }
  }
  // Checked against the final host: "--screenshot a.png --window" passes, while "--window
  // --integer-scale --plain" is refused.
  if (options.host != HostChoice::Window && (options.integer_scale || !options.screenshot_file.empty())) {
    options.error = "--integer-scale y --screenshot son opciones de --window";
    return options;
  }
  // Any parameter counts here, even an empty one, since the list is tested and not the text in it.
  if (options.continue_game && !parameters.empty()) {
    options.error = "--continue sigue con la última partida; no admite RASTRO ni /I";
    return options;
  }
  // Parameters past the second are ignored, as they always were.
  if (!parameters.empty()) options.game.trace_file = platform::Cp437FromUtf8(parameters[0]);
  // For "-- --x /I" the list is "--x" and "/I", giving the trace file "--x" and the switches "/I".
  // The switches are stored as typed, with no check of their content.
  if (parameters.size() > 1) options.game.switches = platform::Cp437FromUtf8(parameters[1]);
  return options;
}

// Starts from the default facts, an EGA-class colour adapter in mode 3 with 80 columns, and each
// case changes just what differs.
std::optional<platform::DisplayFacts> ChosenDisplay(DisplayChoice choice) {
  platform::DisplayFacts facts;
  switch (choice) {
    case DisplayChoice::Host:
      return std::nullopt;
    case DisplayChoice::Vga:
    // Both keep the defaults, so the game is given identical facts for vga and ega.
    case DisplayChoice::Ega:
      break;
    case DisplayChoice::Cga:
      facts.ega_class = false;
      break;
    case DisplayChoice::Mono:
      // Mono also drops the EGA class, as cga does, and moves to video mode 7 to agree with color
      // being false.
      facts.ega_class = false;
      facts.color = false;
      facts.video_mode = 7;
      break;
  }
  return facts;
}

// The text is UTF-8 and ends with a newline, so it can be printed as it is, alone or after an
// error message.
std::string UsageText() {
  return "Uso: morvandia [opciones] [RASTRO [/I]]\n"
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
         "menú. Las flechas son las secuencias ESC [ A (Arriba) y ESC [ B (Abajo).\n";
}

// MORVANDIA_VERSION has to be a string literal, because it is joined to its neighbours by literal
// concatenation; a bare number would not compile.
std::string VersionText() {
  return "morvandia " MORVANDIA_VERSION
         "\n"
         "Copyright (C) 2026 Los autores de Morvandia.\n"
         "Licencia GPLv2+: GNU GPL versión 2 o posterior "
         "<https://gnu.org/licenses/old-licenses/gpl-2.0.html>.\n"
         "Esto es software libre: usted es libre de modificarlo y redistribuirlo.\n"
         "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n";
}

}  // namespace shell
