#include "console/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace console {
namespace {

// Decodes UTF-8 into code points; a malformed sequence becomes U+FFFD, which
// no code page 437 character is.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out += code;
    i += length;
  }
  return out;
}

// The upper half of code page 437, 80h to FFh, in code order.
const std::u32string& UpperHalf() {
  static const std::u32string table = Decode(
      "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
      "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
      "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0");
  return table;
}

// A character that a help line may hold: printable ASCII or the upper half.
bool InCodePage437(char32_t code) {
  return (code >= 0x20 && code <= 0x7E) || UpperHalf().find(code) != std::u32string::npos;
}

TEST(HelpTexts, CodePage437TableIsComplete) {
  EXPECT_EQ(UpperHalf().size(), 128u);
  EXPECT_TRUE(InCodePage437(U'É'));
  EXPECT_FALSE(InCodePage437(U'Á'));
  EXPECT_FALSE(InCodePage437(U'\t'));
}

TEST(HelpTexts, EveryLineFitsOneRowInCodePage437) {
  struct Case {
    const char* name;
    std::span<const std::string_view> lines;
    std::size_t longest;
  };
  const Case cases[] = {
      {"IntroductionText", IntroductionText, 77},
      {"AdviceText", AdviceText, 80},
  };
  for (const Case& c : cases) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const std::u32string line = Decode(c.lines[i]);
      longest = std::max(longest, line.size());
      EXPECT_LE(line.size(), 80u) << c.name << " line " << i + 1;
      EXPECT_TRUE(std::all_of(line.begin(), line.end(), InCodePage437))
          << c.name << " line " << i + 1 << ": " << c.lines[i];
    }
    EXPECT_EQ(longest, c.longest) << c.name;
  }
}

// The number of empty lines at the start and at the end of a text.
std::pair<std::size_t, std::size_t> EmptyMargins(std::span<const std::string_view> lines) {
  const auto is_empty = [](std::string_view line) { return line.empty(); };
  const auto first = std::find_if_not(lines.begin(), lines.end(), is_empty);
  const auto last = std::find_if_not(lines.rbegin(), lines.rend(), is_empty);
  return {static_cast<std::size_t>(first - lines.begin()),
          static_cast<std::size_t>(last - lines.rbegin())};
}

TEST(HelpTexts, TextsOpenAndCloseWithTheirEmptyLines) {
  EXPECT_EQ(EmptyMargins(IntroductionText), std::make_pair(std::size_t{1}, std::size_t{2}));
  EXPECT_EQ(EmptyMargins(AdviceText), std::make_pair(std::size_t{1}, std::size_t{4}));
}

TEST(HelpTexts, AdviceHeadingsAndRulesComeInOrder) {
  struct Marker {
    std::string_view text;
    bool whole_line;  // otherwise the line only begins with it
  };
  const Marker markers[] = {
      {"Gran Método Infalible Para Resolver Morvandias:", true},
      {"Regla 1:", false},
      {"Regla 2:", false},
      {"Regla 3:", false},
      {"Regla 4:", false},
      {"Regla 5:", false},
      {"Regla 6:", false},
      {"Regla 7:", false},
      {"Regla 8:", false},
      {"A continuación se explicarán todos los aspectos del vocabulario:", true},
      {" El editor de comandos:", true},
      {" Requerimientos técnicos:", true},
      {" Terminaremos con el comercial de siempre:", true},
  };
  auto from = AdviceText.begin();
  for (const Marker& marker : markers) {
    from = std::find_if(from, AdviceText.end(), [&](std::string_view line) {
      return marker.whole_line ? line == marker.text : line.starts_with(marker.text);
    });
    ASSERT_NE(from, AdviceText.end()) << "missing or out of order: " << marker.text;
    ++from;
  }
}

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool MentionsWord(std::span<const std::string_view> lines, std::string_view word) {
  for (std::string_view line : lines) {
    for (std::size_t at = line.find(word); at != std::string_view::npos;
         at = line.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      const bool starts_word = at == 0 || !IsWordByte(line[at - 1]);
      const bool ends_word = end == line.size() || !IsWordByte(line[end]);
      if (starts_word && ends_word) {
        return true;
      }
    }
  }
  return false;
}

TEST(HelpTexts, AdviceNamesEveryCommandWordKeyAndOption) {
  const std::vector<std::string_view> words = {
      // command and connecting words
      "ATRAVESAR", "IR", "CRUZAR", "TOMAR", "COGER", "SOLTAR", "DEJAR", "TODO", "ABRIR", "CON",
      "DICIENDO", "RESPONDIENDO", "MATAR", "ASESINAR", "OBSERVAR", "MIRAR", "LEER", "VER",
      "ROMPER", "FORZAR", "DESTROZAR", "PREGUNTAR", "INTERROGAR", "INVENTARIO", "REGALAR", "DAR",
      "A", "ABANDONAR", "TERMINAR", "EJECUTAR", "SALVAR", "PORCIENTO", "PESAR",
      // words that are dropped, the default trace and the silent replay
      "EL", "LA", "AL", "POR", "TRAVEL.TRK", "/I",
      // keys
      "Izquierda", "Derecha", "Inicio", "Fin", "Ins", "Supr", "Retroceso", "Esc", "Intro",
      "Arriba", "Abajo", "Ctrl+Break", "Ctrl+C",
      // options of this program
      "--plain", "--window", "--integer-scale", "--mute", "--display=vga|ega|cga|mono",
      "--transcript", "--screenshot", "--help", "--version",
  };
  for (std::string_view word : words) {
    EXPECT_TRUE(MentionsWord(AdviceText, word)) << word;
  }
}

}  // namespace
}  // namespace console
