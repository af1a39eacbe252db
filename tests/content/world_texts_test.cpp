// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "all_world_texts.h"
#include "game_text.h"

namespace content::world_texts {
namespace {

using testing_support::GameBytes;
using testing_support::HasStrayControl;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find('\r', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::string Mirrored(std::string_view line) { return std::string(line.rbegin(), line.rend()); }

TEST(WorldTexts, EveryTextFitsTheGame) {
  for (const NamedText& entry : AllWorldTexts()) {
    SCOPED_TRACE(std::string(entry.name));
    const std::optional<std::string> bytes = GameBytes(entry.text);
    ASSERT_TRUE(bytes.has_value()) << "outside code page 437";
    EXPECT_FALSE(bytes->empty());
    EXPECT_LE(bytes->size(), 255u);
    EXPECT_FALSE(HasStrayControl(*bytes));
    const bool is_manuscript =
        entry.text == room44::kDescTablillaDeMadera || entry.text == room46::kDescCaliz;
    if (!is_manuscript) {
      EXPECT_EQ(bytes->find('\r'), std::string::npos) << "a line break outside the manuscript";
    }
  }
}

TEST(WorldTexts, FixedTextsAreWordForWord) {
  EXPECT_EQ(room04::kCrossPuertaAzul, "Usted sale al pasillo.");
  EXPECT_EQ(room18::kRequestDragon, "No desea hablar con usted.");
  EXPECT_EQ(room55::kRequestHechicero, "No desea hablar con usted.");
  EXPECT_EQ(room02::kQuestionPuertaAzul, "¿Cuál es el nombre de la hija del Hechicero?");
  EXPECT_EQ(room44::kQuestionPuertaDeCristal, "¿Cuál es el nombre completo de la hija del Hechicero?");
  EXPECT_EQ(room54::kQuestionPuertaDeRoble, "¿Quién invirtió el reloj de Caronte?");
}

// Whoever reads these texts learns the words that open the locked doors.
TEST(WorldTexts, CluesHoldTheWordsThatOpen) {
  const std::pair<std::string_view, std::string_view> clues[] = {
      {room14::kAdviceDinosaurio, "GLUP"},        // "Puerta del baúl"
      {room18::kAdviceDragon, "Ferandu Olvesk"},  // "Puerta amarilla"
      {room47::kDeathCarcelero, "Tobal"},         // both "Reja"
      {room02::kDeathGrifo, "Nelu"},              // "Puerta Azul"
      {room04::kDescPanuelo, "N. D."},            // "Puerta de Cristal"
      {room37::kAdviceCamello, "Dovi"},           // "Puerta de Cristal"
      {room11::kRequestCaronte, "Ek"},            // "Puerta de Roble"
  };
  for (const auto& [text, word] : clues) {
    EXPECT_NE(text.find(word), std::string_view::npos) << text << " lacks " << word;
  }
}

// Each half of the manuscript is written as in a mirror; read line by line
// together, the two name the seven marks and the rooms where they must lie,
// and the two beings that must die.
TEST(WorldTexts, TheManuscriptReadInAMirrorTellsTheWayOut) {
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"LA ANTORCHA", "CON LOS HUESPEDES"},          {"EL PENDULO", "DONDE SE FUMA"},
      {"EL ESPEJO", "EN EL CUARTO DE LA HIJA"},      {"EL BOTE", "EN LA ORILLA CON NIEBLA"},
      {"LA ROSA DIAMANTE", "EN EL FONDO DEL LAGO"},  {"EL ESCUDO DE AQUILES", "EN LA CIUDAD ABANDONADA"},
      {"LA CINTA DE MOEBIUS", "AL PIE DE LA TORRE"}, {"MUERTA LA HIJA", "MUERA EL MONSTRUO"},
  };
  const std::vector<std::string_view> tablet = Lines(room44::kDescTablillaDeMadera);
  const std::string_view chalice_start = "Tiene grabadas las siguientes palabras:\r\r\"";
  ASSERT_TRUE(room46::kDescCaliz.starts_with(chalice_start));
  ASSERT_TRUE(room46::kDescCaliz.ends_with('"'));
  std::string_view engraving = room46::kDescCaliz;
  engraving.remove_prefix(chalice_start.size());
  engraving.remove_suffix(1);
  const std::vector<std::string_view> chalice = Lines(engraving);

  ASSERT_EQ(tablet.size(), 9u);  // a heading, then the eight lines
  ASSERT_EQ(chalice.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(Mirrored(tablet[i + 1]), expected[i].first);
    EXPECT_EQ(Mirrored(chalice[i]), expected[i].second);
  }
}

}  // namespace
}  // namespace content::world_texts
