#include "shell/options.h"

#include "platform/cp437.h"

namespace shell {

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> parameters;
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options_ended || argument.rfind("--", 0) != 0) {
      parameters.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--plain") {
      options.host = HostChoice::Plain;
    } else if (argument == "--mute") {
      options.mute = true;
    } else if (argument == "--transcript" || argument.rfind("--transcript=", 0) == 0) {
      if (argument != "--transcript") {
        options.transcript_file = argument.substr(argument.find('=') + 1);
      } else if (i + 1 < arguments.size()) {
        options.transcript_file = arguments[++i];
      }
      if (options.transcript_file.empty()) {
        options.error = "--transcript necesita el nombre de un fichero";
        return options;
      }
    } else if (argument == "--help") {
      options.show_help = true;
    } else if (argument == "--version") {
      options.show_version = true;
    } else {
      options.error = "opción desconocida: " + argument;
      return options;
    }
  }
  // Parameters past the second are ignored, as they always were.
  if (!parameters.empty()) options.game.trace_file = platform::Cp437FromUtf8(parameters[0]);
  if (parameters.size() > 1) options.game.switches = platform::Cp437FromUtf8(parameters[1]);
  return options;
}

std::string UsageText() {
  return "Uso: morvandia [opciones] [RASTRO [/I]]\n"
         "\n"
         "Una aventura de texto: despierta usted en la Morvandia y debe salir de ella.\n"
         "\n"
         "  RASTRO      fichero rastro que se ejecuta antes de jugar (sin título ni menú)\n"
         "  /I          ejecuta el rastro en silencio\n"
         "\n"
         "Opciones:\n"
         "  --plain     texto plano por la entrada y la salida estándar (lectores de\n"
         "              pantalla, guiones)\n"
         "  --mute      sin sonido (sin sonido de partida también cuando hay SSH_CONNECTION)\n"
         "  --transcript FICHERO\n"
         "              guarda en FICHERO la transcripción del texto de la partida\n"
         "  --help      muestra esta ayuda\n"
         "  --version   muestra la versión\n"
         "  --          termina las opciones\n"
         "\n"
         "Menú: Arriba y Abajo (o H y P mayúsculas) mueven la marca; Intro elige.\n"
         "Textos de ayuda: Arriba y Abajo, RePág y AvPág, Inicio y Fin (o H, P, I, Q, G\n"
         "y O mayúsculas); Esc vuelve al menú.\n"
         "Con --plain cada línea escrita son teclas seguidas de Intro. En el menú, una\n"
         "línea vacía elige Comenzar, P Introducción, PP Consejos y PPP Terminar; en un\n"
         "texto de ayuda, Q pasa página e I la retrocede; Esc solo en su línea vuelve al\n"
         "menú. Las flechas son las secuencias ESC [ A (Arriba) y ESC [ B (Abajo).\n";
}

}  // namespace shell
