// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_text.h"

namespace content::world_texts {
namespace {

using testing_support::GameBytes;
using testing_support::HasStrayControl;

struct NamedText {
  std::string_view name;
  std::string_view text;
};

#define TEXT(constant) \
  { #constant, constant }

const NamedText kAllTexts[] = {
    TEXT(room01::kDescPuerta),
    TEXT(room01::kCrossPuerta),
    TEXT(room02::kDescPuerta),
    TEXT(room02::kCrossPuerta),
    TEXT(room02::kDescPuertaDeEspinos),
    TEXT(room02::kCrossPuertaDeEspinos),
    TEXT(room02::kDescPuertaDeMetal),
    TEXT(room02::kCrossPuertaDeMetal),
    TEXT(room02::kDescPuertaNegra),
    TEXT(room02::kCrossPuertaNegra),
    TEXT(room02::kDescPuertaAzul),
    TEXT(room02::kCrossPuertaAzul),
    TEXT(room02::kQuestionPuertaAzul),
    TEXT(room02::kDescPuertaDeOro),
    TEXT(room02::kCrossPuertaDeOro),
    TEXT(room02::kDescGrifo),
    TEXT(room02::kDeathGrifo),
    TEXT(room03::kDescPuertaNegra),
    TEXT(room03::kCrossPuertaNegra),
    TEXT(room03::kDescBalanza),
    TEXT(room03::kDescInscripcion),
    TEXT(room04::kDescPuertaAzul),
    TEXT(room04::kCrossPuertaAzul),
    TEXT(room04::kDescPanuelo),
    TEXT(room04::kDescCarta),
    TEXT(room04::kDescAgujero),
    TEXT(room04::kCrossAgujero),
    TEXT(room05::kDescAgujero),
    TEXT(room05::kCrossAgujero),
    TEXT(room05::kDescVentana),
    TEXT(room05::kDescPasadizo),
    TEXT(room05::kCrossPasadizo),
    TEXT(room05::kDescPuertaDelBaul),
    TEXT(room05::kCrossPuertaDelBaul),
    TEXT(room06::kDescPuertaDeEspinos),
    TEXT(room06::kCrossPuertaDeEspinos),
    TEXT(room06::kDescDaga),
    TEXT(room06::kDescBotellaDeVino),
    TEXT(room06::kDescHacha),
    TEXT(room07::kDescPuertaDeMetal),
    TEXT(room07::kCrossPuertaDeMetal),
    TEXT(room07::kDescReceta),
    TEXT(room07::kDescMusloDeCarnero),
    TEXT(room07::kDescPescado),
    TEXT(room08::kDescPuertaDeOro),
    TEXT(room08::kCrossPuertaDeOro),
    TEXT(room08::kDescEscaleraDeCaracol),
    TEXT(room08::kCrossEscaleraDeCaracol),
    TEXT(room08::kDescRelojDeArena),
    TEXT(room08::kDescSilla),
    TEXT(room09::kDescEscaleraDeCaracol),
    TEXT(room09::kCrossEscaleraDeCaracol),
    TEXT(room09::kDescInscripcion),
    TEXT(room09::kDescMonstruo),
    TEXT(room09::kRequestMonstruo),
    TEXT(room09::kAdviceMonstruo),
    TEXT(room10::kDescPuertaDelBaul),
    TEXT(room10::kCrossPuertaDelBaul),
    TEXT(room10::kDescInscripcion),
    TEXT(room10::kDescPiedraVerde),
    TEXT(room10::kDescGato),
    TEXT(room10::kRequestGato),
    TEXT(room10::kAdviceGato),
    TEXT(room11::kDescEscaleraDeCaracol),
    TEXT(room11::kCrossEscaleraDeCaracol),
    TEXT(room11::kDescCaronte),
    TEXT(room11::kRequestCaronte),
    TEXT(room11::kAdviceCaronte),
    TEXT(room11::kDescBote),
    TEXT(room11::kDescRioNegro),
    TEXT(room11::kCrossRioNegro),
    TEXT(room12::kDescRioNegro),
    TEXT(room12::kCrossRioNegro),
    TEXT(room12::kDescArbolDeMarfil),
    TEXT(room12::kDescMaza),
    TEXT(room12::kDescMuralla),
    TEXT(room12::kDescAvenidaDeHierro),
    TEXT(room12::kCrossAvenidaDeHierro),
    TEXT(room13::kDescAvenidaDeHierro),
    TEXT(room13::kCrossAvenidaDeHierro),
    TEXT(room13::kDescPuertaDeMadera),
    TEXT(room13::kCrossPuertaDeMadera),
    TEXT(room13::kDescPuertaAmarilla),
    TEXT(room13::kCrossPuertaAmarilla),
    TEXT(room13::kDescPuertaDeTela),
    TEXT(room13::kCrossPuertaDeTela),
    TEXT(room13::kDescPuertaVerde),
    TEXT(room13::kCrossPuertaVerde),
    TEXT(room13::kDescPuertaRoja),
    TEXT(room13::kCrossPuertaRoja),
    TEXT(room13::kDescPiedra),
    TEXT(room13::kDescJardinero),
    TEXT(room13::kRequestJardinero),
    TEXT(room13::kAdviceJardinero),
    TEXT(room14::kDescPuertaDeMadera),
    TEXT(room14::kCrossPuertaDeMadera),
    TEXT(room14::kDescTunel),
    TEXT(room14::kCrossTunel),
    TEXT(room14::kDescHuevo),
    TEXT(room14::kDescDinosaurio),
    TEXT(room14::kRequestDinosaurio),
    TEXT(room14::kAdviceDinosaurio),
    TEXT(room15::kDescPuertaDeTela),
    TEXT(room15::kCrossPuertaDeTela),
    TEXT(room15::kDescMunecoDiabolico),
    TEXT(room15::kDescAguja),
    TEXT(room16::kDescPuertaVerde),
    TEXT(room16::kCrossPuertaVerde),
    TEXT(room16::kDescCortaCristales),
    TEXT(room16::kDescSombrero),
    TEXT(room17::kDescPuertaAmarilla),
    TEXT(room17::kCrossPuertaAmarilla),
    TEXT(room17::kDescRosaDiamante),
    TEXT(room17::kDescAnilloDeOro),
    TEXT(room17::kDescArpa),
    TEXT(room17::kDescBolsa),
    TEXT(room18::kDescPuertaRoja),
    TEXT(room18::kCrossPuertaRoja),
    TEXT(room18::kDescPuertaBlanca),
    TEXT(room18::kCrossPuertaBlanca),
    TEXT(room18::kDescEscalera),
    TEXT(room18::kCrossEscalera),
    TEXT(room18::kDescDragon),
    TEXT(room18::kRequestDragon),
    TEXT(room18::kAdviceDragon),
    TEXT(room19::kDescEscalera),
    TEXT(room19::kCrossEscalera),
    TEXT(room19::kDescInscripcion),
    TEXT(room19::kDescInmortal),
    TEXT(room19::kDeathInmortal),
    TEXT(room20::kDescPuertaBlanca),
    TEXT(room20::kCrossPuertaBlanca),
    TEXT(room20::kDescPuertaDePiedra),
    TEXT(room20::kCrossPuertaDePiedra),
    TEXT(room20::kDescSaltador),
    TEXT(room20::kDescSonajero),
    TEXT(room20::kDescTalismanDeNieve),
    TEXT(room21::kDescPuertaDePiedra),
    TEXT(room21::kCrossPuertaDePiedra),
    TEXT(room21::kDescPuertaDeHierro),
    TEXT(room21::kCrossPuertaDeHierro),
    TEXT(room21::kDescEscalera),
    TEXT(room21::kCrossEscalera),
    TEXT(room21::kDescDesierto),
    TEXT(room21::kCrossDesierto),
    TEXT(room22::kDescPuertaDeHierro),
    TEXT(room22::kCrossPuertaDeHierro),
    TEXT(room22::kDescPuertaGris),
    TEXT(room22::kCrossPuertaGris),
    TEXT(room22::kDescAnilloDeBronce),
    TEXT(room23::kDescPuertaAzul),
    TEXT(room23::kCrossPuertaAzul),
    TEXT(room23::kDescLienzo),
    TEXT(room23::kDescGrabado),
    TEXT(room24::kDescPuertaGris),
    TEXT(room24::kCrossPuertaGris),
    TEXT(room24::kDescPuertaAzul),
    TEXT(room24::kCrossPuertaAzul),
    TEXT(room24::kDescPuertaVerde),
    TEXT(room24::kCrossPuertaVerde),
    TEXT(room24::kDescPuertaNegra),
    TEXT(room24::kCrossPuertaNegra),
    TEXT(room25::kDescPuertaVerde),
    TEXT(room25::kCrossPuertaVerde),
    TEXT(room25::kDescEscalera),
    TEXT(room25::kCrossEscalera),
    TEXT(room25::kDescCuerda),
    TEXT(room25::kDescJuglar),
    TEXT(room25::kRequestJuglar),
    TEXT(room25::kAdviceJuglar),
    TEXT(room26::kDescPuertaNegra),
    TEXT(room26::kCrossPuertaNegra),
    TEXT(room26::kDescInscripcion),
    TEXT(room26::kDescOgro),
    TEXT(room26::kDeathOgro),
    TEXT(room27::kDescEscalera),
    TEXT(room27::kCrossEscalera),
    TEXT(room27::kDescTunel),
    TEXT(room27::kCrossTunel),
    TEXT(room27::kDescAntorcha),
    TEXT(room28::kDescTunel),
    TEXT(room28::kCrossTunel),
    TEXT(room28::kDescEscalera),
    TEXT(room28::kCrossEscalera),
    TEXT(room28::kDescPasadizo),
    TEXT(room28::kCrossPasadizo),
    TEXT(room28::kDescEsqueletoDeMurcielago),
    TEXT(room29::kDescPasadizo),
    TEXT(room29::kCrossPasadizo),
    TEXT(room29::kDescAnilloDePlata),
    TEXT(room29::kDescCatarata),
    TEXT(room29::kCrossCatarata),
    TEXT(room31::kDescGrieta),
    TEXT(room31::kCrossGrieta),
    TEXT(room31::kDescReja),
    TEXT(room31::kDescEscalera),
    TEXT(room31::kCrossEscalera),
    TEXT(room31::kDescSenderoDorado),
    TEXT(room31::kCrossSenderoDorado),
    TEXT(room31::kDescInscripcion),
    TEXT(room31::kDescDoncellaDelLago),
    TEXT(room31::kRequestDoncellaDelLago),
    TEXT(room31::kAdviceDoncellaDelLago),
    TEXT(room32::kDescGrieta),
    TEXT(room32::kCrossGrieta),
    TEXT(room32::kDescMarmidosa),
    TEXT(room33::kDescSenderoDorado),
    TEXT(room33::kCrossSenderoDorado),
    TEXT(room33::kDescCamino),
    TEXT(room33::kCrossCamino),
    TEXT(room34::kDescDesierto),
    TEXT(room34::kCrossDesierto),
    TEXT(room34::kDescRutaDeLosCamellos),
    TEXT(room34::kCrossRutaDeLosCamellos),
    TEXT(room34::kDescCuboDeAgua),
    TEXT(room34::kDescPordiosero),
    TEXT(room34::kRequestPordiosero),
    TEXT(room34::kAdvicePordiosero),
    TEXT(room35::kDescRutaDeLosCamellos),
    TEXT(room35::kCrossRutaDeLosCamellos),
    TEXT(room35::kDescPuerta),
    TEXT(room35::kCrossPuerta),
    TEXT(room35::kDescRosario),
    TEXT(room35::kDescObispo),
    TEXT(room35::kRequestObispo),
    TEXT(room35::kAdviceObispo),
    TEXT(room36::kDescInscripcion),
    TEXT(room36::kDescCamino),
    TEXT(room36::kCrossCamino),
    TEXT(room36::kDescPuerta),
    TEXT(room36::kCrossPuerta),
    TEXT(room36::kDescMuralla),
    TEXT(room36::kDescAvenidaDeLasFlores),
    TEXT(room36::kCrossAvenidaDeLasFlores),
    TEXT(room36::kDescEscudoDeAquiles),
    TEXT(room37::kDescAvenidaDeLasFlores),
    TEXT(room37::kCrossAvenidaDeLasFlores),
    TEXT(room37::kDescMontanas),
    TEXT(room37::kCrossMontanas),
    TEXT(room37::kDescCamello),
    TEXT(room37::kRequestCamello),
    TEXT(room37::kAdviceCamello),
    TEXT(room37::kDescBolsaDeSemillas),
    TEXT(room38::kDescMontanas),
    TEXT(room38::kCrossMontanas),
    TEXT(room38::kDescPrecipicio),
    TEXT(room38::kCrossPrecipicio),
    TEXT(room38::kDescLadera),
    TEXT(room38::kCrossLadera),
    TEXT(room38::kDescPuertaDeMadera),
    TEXT(room38::kCrossPuertaDeMadera),
    TEXT(room39::kDescPuertaDeMadera),
    TEXT(room39::kCrossPuertaDeMadera),
    TEXT(room39::kDescMonje),
    TEXT(room39::kRequestMonje),
    TEXT(room39::kAdviceMonje),
    TEXT(room40::kDescInscripcion),
    TEXT(room40::kDescTunel),
    TEXT(room40::kCrossTunel),
    TEXT(room40::kDescEscalera),
    TEXT(room40::kCrossEscalera),
    TEXT(room40::kDescPuertaDeHierro),
    TEXT(room40::kCrossPuertaDeHierro),
    TEXT(room40::kDescEstatuaDeCristal),
    TEXT(room40::kDescHorante),
    TEXT(room40::kRequestHorante),
    TEXT(room40::kAdviceHorante),
    TEXT(room41::kDescPuertaDeHierro),
    TEXT(room41::kCrossPuertaDeHierro),
    TEXT(room41::kDescSabio),
    TEXT(room41::kRequestSabio),
    TEXT(room41::kAdviceSabio),
    TEXT(room41::kDescCintaDeMoebius),
    TEXT(room41::kDescPendulo),
    TEXT(room42::kDescLadera),
    TEXT(room42::kCrossLadera),
    TEXT(room42::kDescRio),
    TEXT(room42::kCrossRio),
    TEXT(room42::kDescTenazas),
    TEXT(room42::kDescLabrador),
    TEXT(room42::kRequestLabrador),
    TEXT(room42::kAdviceLabrador),
    TEXT(room43::kDescRio),
    TEXT(room43::kCrossRio),
    TEXT(room43::kDescEbano),
    TEXT(room43::kDescPuertaDeHierro),
    TEXT(room43::kCrossPuertaDeHierro),
    TEXT(room43::kDescEscaleraDeCaracol),
    TEXT(room43::kCrossEscaleraDeCaracol),
    TEXT(room44::kDescEscaleraDeCaracol),
    TEXT(room44::kCrossEscaleraDeCaracol),
    TEXT(room44::kDescEsfera),
    TEXT(room44::kDescTablillaDeMadera),
    TEXT(room44::kDescPuertaDeCristal),
    TEXT(room44::kCrossPuertaDeCristal),
    TEXT(room44::kQuestionPuertaDeCristal),
    TEXT(room45::kDescPuertaDeCristal),
    TEXT(room45::kCrossPuertaDeCristal),
    TEXT(room45::kDescCarta),
    TEXT(room45::kDescPuertaSecreta),
    TEXT(room45::kCrossPuertaSecreta),
    TEXT(room45::kDescEspejo),
    TEXT(room46::kDescPuertaSecreta),
    TEXT(room46::kCrossPuertaSecreta),
    TEXT(room46::kDescHijaDelHechicero),
    TEXT(room46::kDeathHijaDelHechicero),
    TEXT(room46::kDescCaliz),
    TEXT(room47::kDescPuertaDeHierro),
    TEXT(room47::kCrossPuertaDeHierro),
    TEXT(room47::kDescReja),
    TEXT(room47::kCrossReja),
    TEXT(room47::kDescPuertaGris),
    TEXT(room47::kCrossPuertaGris),
    TEXT(room47::kDescCarcelero),
    TEXT(room47::kDeathCarcelero),
    TEXT(room48::kDescReja),
    TEXT(room48::kCrossReja),
    TEXT(room48::kDescEncapuchado),
    TEXT(room48::kRequestEncapuchado),
    TEXT(room48::kAdviceEncapuchado),
    TEXT(room49::kDescPuertaGris),
    TEXT(room49::kCrossPuertaGris),
    TEXT(room49::kDescInscripcion),
    TEXT(room49::kDescArco),
    TEXT(room49::kDescTunel),
    TEXT(room49::kCrossTunel),
    TEXT(room49::kDescPuertaVerde),
    TEXT(room49::kCrossPuertaVerde),
    TEXT(room50::kDescPuertaVerde),
    TEXT(room50::kCrossPuertaVerde),
    TEXT(room50::kDescPuertaAzul),
    TEXT(room50::kCrossPuertaAzul),
    TEXT(room51::kDescPuertaAzul),
    TEXT(room51::kCrossPuertaAzul),
    TEXT(room51::kDescPuertaBlanca),
    TEXT(room51::kCrossPuertaBlanca),
    TEXT(room52::kDescPuertaBlanca),
    TEXT(room52::kCrossPuertaBlanca),
    TEXT(room52::kDescPuertaTriangular),
    TEXT(room52::kCrossPuertaTriangular),
    TEXT(room53::kDescPuertaTriangular),
    TEXT(room53::kCrossPuertaTriangular),
    TEXT(room53::kDescPuente),
    TEXT(room53::kCrossPuente),
    TEXT(room53::kDescMuralla),
    TEXT(room53::kDescGuardian),
    TEXT(room53::kRequestGuardian),
    TEXT(room53::kAdviceGuardian),
    TEXT(room54::kDescPuente),
    TEXT(room54::kCrossPuente),
    TEXT(room54::kDescColumnaDeHielo),
    TEXT(room54::kDescPuertaDeRoble),
    TEXT(room54::kCrossPuertaDeRoble),
    TEXT(room54::kQuestionPuertaDeRoble),
    TEXT(room55::kDescPuertaDeRoble),
    TEXT(room55::kCrossPuertaDeRoble),
    TEXT(room55::kDescHechicero),
    TEXT(room55::kRequestHechicero),
    TEXT(room55::kAdviceHechicero),
};

#undef TEXT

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
  for (const NamedText& entry : kAllTexts) {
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
  EXPECT_EQ(room44::kQuestionPuertaDeCristal,
            "¿Cuál es el nombre completo de la hija del Hechicero?");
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
      {"LA ANTORCHA", "CON LOS HUESPEDES"},
      {"EL PENDULO", "DONDE SE FUMA"},
      {"EL ESPEJO", "EN EL CUARTO DE LA HIJA"},
      {"EL BOTE", "EN LA ORILLA CON NIEBLA"},
      {"LA ROSA DIAMANTE", "EN EL FONDO DEL LAGO"},
      {"EL ESCUDO DE AQUILES", "EN LA CIUDAD ABANDONADA"},
      {"LA CINTA DE MOEBIUS", "AL PIE DE LA TORRE"},
      {"MUERTA LA HIJA", "MUERA EL MONSTRUO"},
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
