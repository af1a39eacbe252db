// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/room_catalogue.h"

#include <array>

namespace content {
namespace {

// The three halls of the test of the rings look alike; the last one adds that
// it is the last.
#define MORVANDIA_TEST_HALL                                                                 \
  "Una sala vacía, silenciosa. Suelo, paredes y techo son lisos, sin adorno alguno, y el " \
  "aire parece contener el aliento."

// The name and description of each room, in UTF-8; MakeRooms converts them to code page 437.
// Position alone decides a room's number: RoomCatalogue(1) reads element 0, and the numbers in the
// comments are only a help to the eye. The world table refers to rooms by number, so inserting or
// swapping entries would put doors and things in the wrong places. One entry too many does not
// compile, but one too few leaves the last room with empty texts. In room 52 the extra sentence
// joins the shared hall text as a neighbouring literal, hence its leading blank.
constexpr std::array<RoomEntry, kRoomCount> kCatalogue = {{
    // 1
    {"una habitación para huéspedes",
     "La oscuridad es tan cerrada que apenas distingue sus manos. Tantea una cama deshecha y, en "
     "la pared, una argolla para sostener una antorcha. Un hilo de luz dibuja el borde de una "
     "puerta."},
    // 2
    {"el pasillo",
     "Un largo pasillo de mármol blanco, tan pulido que refleja cada paso que usted da. A ambos "
     "lados se abren seis puertas, todas distintas, y el eco repite el más leve susurro."},
    // 3
    {"el Salón de Fumar",
     "Sesenta y seis sillas forman un círculo y de cada respaldo brotan tentáculos que humean "
     "como pipas. Un reloj de pared calla, sin péndulo."},
    // 4
    {"el cuarto de la hija del Hechicero",
     "Cientos de retratos de niñas cubren las paredes del suelo al techo, y todas le persiguen "
     "con la misma mirada helada. Sobre el tocador hay sitio para un espejo de mano."},
    // 5
    {"la casa de muñecas",
     "Todo aquí es diminuto: sillitas, mesitas y camitas de juguete. Al fondo descansa un baúl "
     "rojo de tapa curva."},
    // 6
    {"el cuarto del Leñador",
     "Las paredes, el suelo y el techo son de madera áspera, y por todas partes asoman espinas "
     "tan largas como agujas."},
    // 7
    {"la Cocina",
     "Más que una cocina parece un matadero: ganchos con carne cruda, cuchillas manchadas de "
     "sangre y un caldero que hierve solo. El hedor marea y se pega a la ropa. En el muro "
     "alguien ha escrito: \"Quien olvide aquí su pañuelo será el próximo plato\"."},
    // 8
    {"las Terrazas",
     "Las terrazas están del revés: los jardines cuelgan sobre su cabeza y las fuentes echan el "
     "agua hacia arriba. A lo lejos se oye correr un río."},
    // 9
    {"el calabozo del Monstruo",
     "Las paredes son de barro húmedo y el suelo está cubierto de huesos roídos. Unas cadenas se "
     "mueven solas, aunque no corre ni un soplo de aire."},
    // 10
    {"el interior del baúl",
     "Por dentro el baúl es muchísimo mayor que la casa de muñecas que lo contiene. Sus paredes "
     "de madera huelen a alcanfor y el techo se pierde en lo oscuro."},
    // 11
    {"una orilla del Río Negro",
     "Las aguas del Río Negro discurren lentas y silenciosas. La otra orilla no se alcanza a ver "
     "desde aquí."},
    // 12
    {"una orillas del Río Negro", "La niebla lo cubre todo. Una estaca de amarre sale del agua."},
    // 13
    {"los Jardines del Hechicero",
     "Los árboles se repiten hasta el infinito, todos idénticos, como si una sola copia se "
     "reflejara en mil espejos. Entre ellos se abren cinco puertas diferentes."},
    // 14
    {"el Comedor",
     "La mesa es tan alta que no se ve lo que hay encima. Desde allí arriba alguien gime "
     "débilmente."},
    // 15
    {"la Sastrería", "Hay hilos por todas partes, como en la morada de una araña gigante."},
    // 16
    {"el cuarto del jardinero",
     "Un cuarto modesto, con una cama estrecha. Sobre la mesa hay moldes, lijas y láminas de "
     "vidrio: útiles para hacer espejos."},
    // 17
    {"la habitación de los tesoros",
     "Las paredes son de platino y brillan tanto que hacen daño a los ojos. Cofres abiertos "
     "rebosan de joyas, aunque casi todas se deshacen en polvo en cuanto usted las toca."},
    // 18
    {"el salón de las velas",
     "Miles y miles de velas que arden. En el centro del salón se abre un círculo vacío."},
    // 19
    {"el cuarto del Inmortal",
     "Este es el cuarto más antiguo de la Morvandia. Retratos ennegrecidos, cartas amarillentas "
     "y estandartes de reinos hoy olvidados cubren las paredes, y el polvo tiene siglos."},
    // 20
    {"el cuarto de juguetes",
     "Juguetes sin cuento se apilan hasta el techo: muñecas, aros, tambores, caballitos y "
     "peonzas."},
    // 21
    {"las Ruinas",
     "Columnas quebradas y muros caídos señalan un cruce de caminos. Al sur, el desierto se "
     "extiende hasta donde alcanza la vista; al oeste se alza la casa del Ogro, y entre los "
     "escombros una escalera baja bajo tierra."},
    // 22
    {"el Salón de Recepciones",
     "Es un salón inmundo: restos de festines podridos cubren las alfombras y un olor a carroña "
     "lo impregna todo. Aquí el Ogro recibía a sus invitados antes de comérselos."},
    // 23
    {"el cuarto de un pintor", "Cuadros a medio pintar se apoyan contra las paredes del cuarto."},
    // 24
    {"el Patio Interior",
     "Unos árboles gigantes sin una sola hoja extienden sus ramas desnudas. Aquí el invierno no "
     "termina nunca y la escarcha cubre el suelo."},
    // 25
    {"las habitaciones del Juglar",
     "Unas habitaciones lúgubres, con cortinas raídas y máscaras colgadas que sonríen en la "
     "penumbra sin ninguna alegría."},
    // 26
    {"la alcoba del Ogro",
     "El aire aquí es irrespirable. Montones de huesos, pieles a medio curtir y restos de comida "
     "se pudren en los rincones. Jamás había visto usted un lugar tan repugnante como este."},
    // 27
    {"los Subterráneos",
     "Galerías húmedas y bajas se pierden bajo tierra. El agua gotea sin descanso y las paredes "
     "rezuman moho."},
    // 28
    {"las Catacumbas",
     "Miles y miles de esqueletos descansan en nichos excavados en la roca viva. Solo uno de "
     "ellos está vacío, y sobre él hay una inscripción reciente: \"Reservado para el visitante "
     "que lea esto\". La tinta aún sigue fresca."},
    // 29
    {"el punto donde comienzan unas enormes cataratas",
     "Las aguas se precipitan en un abismo sin fondo. El estruendo es tremendo y, al asomarse al "
     "borde, usted siente un vértigo que le dobla las piernas."},
    // 30
    {"los bajos de las cataratas",
     "Al pie de las cataratas el rugido del agua es ensordecedor. Una niebla muy fina empapa la "
     "roca, y ningún camino entra ni sale de este lugar."},
    // 31
    {"fondo del Lago",
     "Usted está en el fondo de un lago profundo y, sin embargo, respira con toda naturalidad. "
     "Algas plateadas se mecen a su alrededor y unos peces ciegos pasan rozándole. En el centro, "
     "sobre un lecho de conchas, se alza un tallo de cristal hecho para una rosa."},
    // 32
    {"la Cueva de Cristal",
     "Las paredes de cristal brillan con mil reflejos. El agua es aquí tan densa que cada "
     "movimiento le cuesta un gran esfuerzo."},
    // 33
    {"la orilla del Lago", "Las aguas del lago son muy claras y descansan en una calma total."},
    // 34
    {"un Oasis",
     "Unas palmeras dan sombra a un estanque de aguas turbias y verdosas. El desierto lo rodea "
     "por todas partes."},
    // 35
    {"la Catedral",
     "Una catedral inmensa, de piedra gris. Las columnas suben tan alto que las bóvedas se "
     "pierden en la oscuridad, y las vidrieras muestran santos que usted no ha visto nunca. No "
     "hay un solo banco: los fieles, si alguna vez los hubo, rezaban de pie."},
    // 36
    {"el Desierto otra vez",
     "Otra vez el desierto. El calor es sofocante, el aire tiembla sobre las dunas y la arena "
     "quema a través de las botas."},
    // 37
    {"un extenso valle",
     "Un valle inmenso, cubierto de árboles frutales que se cuidan solos. Las ramas se podan sin "
     "tijera, la fruta madura cae en cestos que nadie puso allí y los surcos se riegan sin que "
     "se vea a ningún labrador."},
    // 38
    {"la cima del Pico Negro",
     "La nieve cubre la cima del Pico Negro y el viento silba en las rocas. Abajo se ven el "
     "valle, los campos y, al pie de un precipicio, una ciudad."},
    // 39
    {"la choza de un monje",
     "Una choza pobre pero muy limpia. Por el suelo hay decenas de cuentas de madera oscura, "
     "como si se hubiera roto un collar."},
    // 40
    {"la Ciudad Abandonada",
     "Una ciudad antigua, intacta, pero sin un alma. Las calles parecen cambiar de sitio cuando "
     "usted no las mira y las fuentes muestran imágenes que no existen. En la plaza, un guerrero "
     "de bronce alza el brazo como si sostuviera un escudo que no tiene."},
    // 41
    {"la choza del Sabio",
     "Hay libros abiertos, frascos rotos y papeles por el suelo: aquí reina el caos. Solo una "
     "cosa está en orden: una colección de esqueletos colgados de la pared, cada uno con su "
     "etiqueta."},
    // 42
    {"un campo cultivado",
     "Campos de cultivo descuidados. La maleza ahoga los surcos, las espigas se pudren sin que "
     "nadie las coseche y un espantapájaros torcido vigila la nada."},
    // 43
    {"el exterior de la Torre de Cristal",
     "Al pie de la Torre de Cristal hay un pedestal que imita una cinta torcida."},
    // 44
    {"la punta de la Torre de Cristal",
     "La cima de la torre no tiene ni una sola ventana. Las paredes, aunque son de cristal, no "
     "dejan ver el exterior."},
    // 45
    {"la alcoba de la hija del Hechicero",
     "Una alcoba cómoda, con una cama con dosel y alfombras mullidas. Las paredes están "
     "cubiertas de cuadros con paisajes que usted no conoce."},
    // 46
    {"la Alcoba Secreta",
     "Una alcoba oculta, sin un solo mueble. Las paredes están llenas de escamas mudadas y el "
     "aire huele a serpiente."},
    // 47
    {"los Calabozos",
     "Pasillos y más pasillos de celdas oscuras. De algunas salen lamentos; otras callan siempre."},
    // 48
    {"una celda",
     "Una celda estrecha cuyo suelo está erizado de cuchillas. Usted avanza con mucho cuidado, "
     "pues un paso en falso le costaría los pies. No hay ni cama ni ventana alguna."},
    // 49
    {"la Antesala de la Prueba",
     "Una sala circular. La luz entra roja por unas vidrieras muy altas. Aquí se inicia la "
     "prueba de los anillos."},
    // 50
    {"el Salón Verde", MORVANDIA_TEST_HALL},
    // 51
    {"el Salón Azul", MORVANDIA_TEST_HALL},
    // 52
    {"el Salón Blanco", MORVANDIA_TEST_HALL " Esta es ya la última sala."},
    // 53
    {"los límites de la Morvandia",
     "Aquí termina la Morvandia. Ante usted se alza la tercera muralla, lisa como un espejo y "
     "tan alta que no se le ve el final. Del otro lado le llegan cantos de pájaros y el rumor "
     "del viento entre los árboles: allí está el mundo que usted dejó atrás."},
    // 54
    {"la Pirámide del Hechicero",
     "Una pirámide gigantesca iluminada por cientos de antorchas que no se consumen nunca. Sus "
     "paredes de piedra están cubiertas de signos que cambian de forma cada vez que usted los "
     "mira."},
    // 55
    {"las Habitaciones del Hechicero",
     "Aquí vive y trabaja el Hechicero. Libros de magia, astrolabios y redomas humeantes llenan "
     "todas las mesas, y en el techo brillan estrellas que no pertenecen a ningún cielo."},
}};

#undef MORVANDIA_TEST_HALL

}  // namespace

// `number` must lie in 1 to kRoomCount; it is not checked.
const RoomEntry& RoomCatalogue(int number) { return kCatalogue[number - 1]; }

}  // namespace content
