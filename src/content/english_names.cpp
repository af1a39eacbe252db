// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/english_names.h"

#include <algorithm>
#include <vector>

#include "platform/letter_case.h"

namespace content::english {
namespace {

// Translates the world's Spanish names into English by binary search. The rows are grouped by kind
// for reading, not sorted, so a lookup goes through a second list, of pointers to these rows,
// which is sorted on first use and then kept. One comparison, CaseBlindLess, both sorts that list
// and steers the search; if the two differed, names that are present could be missed. The table
// lasts for the whole run, so the pointers and the views handed out stay valid.
constexpr NamePair kNames[] = {
    // Doors and passages.
    {"Puerta", "Door"},
    {"Puerta de espinos", "Thorn Door"},
    {"Puerta de metal", "Metal Door"},
    {"Puerta Negra", "Black Door"},
    {"Puerta Azul", "Blue Door"},
    {"Puerta de oro", "Golden Door"},
    {"Agujero", "Hole"},
    {"Pasadizo", "Passage"},
    {"Puerta del baúl", "Trunk Door"},
    {"Escalera de caracol", "Spiral Stairs"},
    {"Escalera", "Stairs"},
    {"Río Negro", "Black River"},
    {"Avenida de hierro", "Iron Avenue"},
    {"Puerta de madera", "Wooden Door"},
    {"Puerta amarilla", "Yellow Door"},
    {"Puerta de tela", "Cloth Door"},
    {"Puerta verde", "Green Door"},
    {"Puerta roja", "Red Door"},
    {"Túnel", "Tunnel"},
    {"Puerta blanca", "White Door"},
    {"Puerta de piedra", "Stone Door"},
    {"Puerta de hierro", "Iron Door"},
    {"Desierto", "Desert"},
    {"Puerta gris", "Gray Door"},
    {"Catarata", "Waterfall"},
    {"Grieta", "Crevice"},
    {"Reja", "Grate"},
    {"Sendero dorado", "Golden Path"},
    {"Camino", "Road"},
    {"Ruta de los camellos", "Camel Route"},
    {"Avenida de las flores", "Flower Avenue"},
    {"Montañas", "Mountains"},
    {"Precipicio", "Precipice"},
    {"Ladera", "Hillside"},
    {"Río", "River"},
    {"Puerta de Cristal", "Crystal Door"},
    {"Puerta Secreta", "Secret Door"},
    {"Puerta triangular", "Triangular Door"},
    {"Puente", "Bridge"},
    {"Puerta de Roble", "Oak Door"},
    // Things.
    {"Balanza", "Scales"},
    {"Inscripción", "Inscription"},
    {"Pañuelo", "Handkerchief"},
    {"Carta", "Letter"},
    {"Daga", "Dagger"},
    {"Botella de vino", "Bottle of Wine"},
    {"Hacha", "Axe"},
    {"Receta", "Recipe"},
    {"Muslo de carnero", "Leg of Mutton"},
    {"Pescado", "Fish"},
    {"Reloj de arena", "Hourglass"},
    {"Silla", "Chair"},
    {"Piedra verde", "Green Stone"},
    {"Bote", "Boat"},
    {"Maza", "Mace"},
    {"Piedra", "Stone"},
    {"Muñeco diabólico", "Devil Doll"},
    {"Aguja", "Needle"},
    {"Corta-cristales", "Glass Cutter"},
    {"Sombrero", "Hat"},
    {"Rosa diamante", "Diamond Rose"},
    {"Anillo de oro", "Gold Ring"},
    {"Arpa", "Harp"},
    {"Bolsa", "Purse"},
    {"Saltador", "Pogo Stick"},
    {"Sonajero", "Rattle"},
    {"Talismán de Nieve", "Snow Talisman"},
    {"Anillo de bronce", "Bronze Ring"},
    {"Lienzo", "Canvas"},
    {"Grabado", "Engraving"},
    {"Cuerda", "Rope"},
    {"Antorcha", "Torch"},
    {"Esqueleto de Murciélago", "Bat Skeleton"},
    {"Anillo de plata", "Silver Ring"},
    {"Marmidosa", "Marmidosa"},
    {"Cubo de agua", "Bucket of Water"},
    {"Rosario", "Rosary"},
    {"Escudo de Aquiles", "Shield of Achilles"},
    {"Bolsa de semillas", "Bag of Seeds"},
    {"Cinta de Moebius", "Moebius Strip"},
    {"Péndulo", "Pendulum"},
    {"Tenazas", "Pincers"},
    {"Tablilla de Madera", "Wooden Tablet"},
    {"Espejo", "Mirror"},
    {"Arco", "Bow"},
    {"Cáliz", "Chalice"},
    // Breakables.
    {"Ventana", "Window"},
    {"Arbol de marfil", "Ivory Tree"},
    {"Muralla", "Wall"},
    {"Huevo", "Egg"},
    {"Estatua de Cristal", "Crystal Statue"},
    {"Ebano", "Ebony"},
    {"Esfera", "Sphere"},
    {"Columna de Hielo", "Ice Column"},
    // Beings.
    {"Grifo", "Griffin"},
    {"Monstruo", "Monster"},
    {"Gato", "Cat"},
    {"Caronte", "Caronte"},
    {"Jardinero", "Gardener"},
    {"Dinosaurio", "Dinosaur"},
    {"Dragon", "Dragon"},
    {"Inmortal", "Immortal"},
    {"Juglar", "Minstrel"},
    {"Ogro", "Ogre"},
    {"Doncella del Lago", "Lake Maiden"},
    {"Pordiosero", "Beggar"},
    {"Obispo", "Bishop"},
    {"Camello", "Camel"},
    {"Monje", "Monk"},
    {"Horante", "Horante"},
    {"Sabio", "Sage"},
    {"Labrador", "Farmer"},
    {"Hija del Hechicero", "Daughter"},
    {"Carcelero", "Jailer"},
    {"Encapuchado", "Hooded Man"},
    {"Guardián", "Guardian"},
    {"Hechicero", "Wizard"},
};

// Byte order with a to z taken as capitals: the order in which names that
// the game takes for one come together.
bool CaseBlindLess(std::string_view a, std::string_view b) {
  // A name that is the start of another comes first, so "Puerta" stands before "Puerta Azul".
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // UTF-8 bytes of accented letters are above 127 and would be negative where char is signed.
    // Compared as unsigned they come after the plain letters on every platform: "Reja" stands
    // before "Río".
    return static_cast<unsigned char>(platform::CapitalLetter(x)) <
           static_cast<unsigned char>(platform::CapitalLetter(y));
  });
}

// The table's rows in that order, for a search that a world made afresh at
// every undo can afford.
const std::vector<const NamePair*>& SortedRows() {
  static const std::vector<const NamePair*> sorted = [] {
    std::vector<const NamePair*> rows;
    // The loop variable must stay a reference: the address of a copy would dangle after each turn.
    for (const NamePair& pair : kNames) rows.push_back(&pair);
    // Only pointers move, so the table keeps its grouping. Equal names would land in no fixed
    // order, which is why each name may have one row only.
    std::sort(rows.begin(), rows.end(),
              [](const NamePair* a, const NamePair* b) { return CaseBlindLess(a->spanish, b->spanish); });
    return rows;
  }();
  return sorted;
}

}  // namespace

// Rows come in the order written above, grouped by kind, so callers can't search them by halves.
std::span<const NamePair> NameTable() { return kNames; }

std::string_view Name(std::string_view spanish) {
  const std::vector<const NamePair*>& rows = SortedRows();
  // Finds the first row that is not less than the name, in about seven comparisons.
  const auto found = std::lower_bound(
      rows.begin(), rows.end(), spanish,
      [](const NamePair* row, std::string_view name) { return CaseBlindLess(row->spanish, name); });
  // The end is tested first because it can't be dereferenced: "Zapato" sorts past the last row,
  // "Ventana". Otherwise the row found may merely be the next larger one: "Anillo" stops at
  // "Anillo de bronce", is less than it, and so gives an empty view.
  if (found == rows.end() || CaseBlindLess(spanish, (*found)->spanish)) return {};
  // The capitals are those of the table, whatever the caller wrote.
  return (*found)->english;
}

}  // namespace content::english
