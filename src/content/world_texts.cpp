// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/world_texts.h"

namespace content::world_texts {

namespace room01 {
// "Puerta"
const std::string_view kDescPuerta =
    "Una puerta de roble sin cerradura. Por la rendija de abajo se cuela un hilo de luz.";
// The same names, kDescPuerta and kCrossPuerta, come back in room02, room35 and room36 with other
// words. The room namespace is what keeps them apart, so a text moved to another room must take
// its namespace along. A const at namespace scope also has internal linkage unless an earlier
// declaration says extern, which is why the definitions depend on the include at the top.
const std::string_view kCrossPuerta = "Usted sale a un pasillo deslumbrante de mármol blanco.";
}  // namespace room01

namespace room02 {
// "Puerta"
const std::string_view kDescPuerta = "La puerta de la habitación oscura donde usted despertó.";
// The way back from the hallway. "Otra vez" holds because the description above says this is the
// dark room where the player woke, so the player has seen it dark before. Adjacent literals are
// joined with nothing between them: a text split over two lines needs its space inside one of the
// quotes.
const std::string_view kCrossPuerta =
    "Usted vuelve a la habitación para huéspedes. Todo está oscuro otra vez.";

// "Puerta de espinos"
const std::string_view kDescPuertaDeEspinos =
    "Una puerta hecha de ramas espinosas entrelazadas. Huele a resina.";
// Names the owner of room06, the Leñador. The axe described there is the one the ivory tree of
// room12 and the gardener of room13 call for.
const std::string_view kCrossPuertaDeEspinos =
    "Usted pasa entre las espinas y entra en el cuarto del Leñador.";

// "Puerta de metal"
const std::string_view kDescPuertaDeMetal =
    "Una puerta de metal oxidado. Por debajo se escapa un hedor tan espeso que nadie la cruzaría "
    "sin taparse la nariz con un pañuelo.";
// Speaks of the handkerchief as already over the nose, so it reads true just for a player who
// carries it. The handkerchief is described in room04, behind the blue door, which puts the
// kitchen after the griffin and the riddle in the order of play.
const std::string_view kCrossPuertaDeMetal =
    "Usted pasa con el pañuelo sobre la nariz. El hedor de la cocina es insoportable.";

// "Puerta Negra"
const std::string_view kDescPuertaNegra =
    "Una puerta lacada en negro. Por sus bordes escapan hilos de humo.";
// The smoke is kept up on both sides: the door's description has it leaking out, and the text for
// leaving room03 has the player coughing.
const std::string_view kCrossPuertaNegra = "Usted entra en una sala cargada de humo.";

// "Puerta Azul"
const std::string_view kDescPuertaAzul =
    "Una puerta azul con el rostro de una niña tallado en el centro. Sus labios de madera parecen "
    "esperar que alguien pronuncie un nombre.";
// The portraits are a landmark that other texts lean on: room05 calls this "el cuarto de los
// retratos", and the serpent of room46 wears the face of the girl in them. Rewording it here means
// rewording it there.
const std::string_view kCrossPuertaAzul = "Usted entra en un cuarto lleno de retratos.";
// Asks for the first name alone, unlike the crystal door of room44, which asks for the full one.
// The name is Nelu. Her letter in room04 is signed with it but lies behind this very door, so the
// clue on this side is the griffin's last speech.
const std::string_view kQuestionPuertaAzul = "¿Cuál es el nombre de la hija del Hechicero?";

// "Puerta de oro"
const std::string_view kDescPuertaDeOro =
    "Una puerta de oro macizo, fría al tacto. Detrás se oye correr el agua.";
// Calls the place strange terraces, and room09's stair uses the same word for where it comes out.
// The two texts must go on naming one place.
const std::string_view kCrossPuertaDeOro = "Usted sale a unas terrazas muy extrañas.";

// "Grifo"
const std::string_view kDescGrifo =
    "Un grifo, mitad águila y mitad león, guarda el pasillo. Sus garras son de acero, pero en el "
    "pecho no tiene plumas y la piel parece blanda: una hoja corta se hundiría en ella.";
// Carries the clue for the blue door: the dying griffin begs pardon of Nelu and calls the door
// hers. A rewrite that dropped the name would leave the riddle without its answer in this hallway.
// The description hints at the way to kill it, a short blade in the bare chest, which suits the
// dagger of room06.
const std::string_view kDeathGrifo =
    "El grifo se retuerce y chilla: \"¡Perdóneme, Nelu! ¡Ya no podré guardar su puerta azul!\" "
    "Luego queda inmóvil.";
}  // namespace room02

namespace room03 {
// "Puerta Negra"
const std::string_view kDescPuertaNegra = "La puerta negra por la que usted entró.";
// The cough answers the smoke that the door's other side describes, so the two texts change
// together.
const std::string_view kCrossPuertaNegra = "Usted sale al pasillo, tosiendo.";

// "Balanza"
const std::string_view kDescBalanza =
    "Una pequeña balanza de platillos. Mientras la lleve consigo, podrá pesar cualquier cosa que "
    "se pueda cargar.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "Escrita con mano temblorosa: \"Muero a manos de quien me encerró aquí. Usted, que lee esto, "
    "será sin saberlo el instrumento de mi venganza.\"";
}  // namespace room03

namespace room04 {
// "Puerta Azul"
const std::string_view kDescPuertaAzul = "La puerta azul que da al pasillo.";
// The text for leaving to the hallway. It says nothing of the riddle, which is worded for the
// hallway side.
const std::string_view kCrossPuertaAzul = "Usted sale al pasillo.";

// "Pañuelo"
const std::string_view kDescPanuelo =
    "Un pañuelo de seda, todavía perfumado. En una esquina lleva bordadas dos iniciales: N. D.";

// "Carta"
const std::string_view kDescCarta =
    "\"A quien encuentre esta carta: mi padre, el Hechicero, me tiene encerrada en la Torre de "
    "Cristal, más allá del segundo río. Solo yo conozco la salida de la Morvandia. Venga a "
    "buscarme. Nelu.\"";

// "Agujero"
const std::string_view kDescAgujero =
    "Un agujero en la pared, a ras del suelo. Apenas cabe una persona a gatas.";
// The toy-like look prepares room05, which later texts call the doll's house: the one for leaving
// the trunk in room10 and the dinosaur's advice in room14.
const std::string_view kCrossAgujero =
    "Usted se arrastra por el agujero y, al salir, todo le parece de juguete.";
}  // namespace room04

namespace room05 {
// "Agujero"
const std::string_view kDescAgujero = "El agujero por el que usted llegó, a ras del suelo.";
// Names the room by its portraits, as the blue door's text does, so that the player knows the hole
// leads back to the same place.
const std::string_view kCrossAgujero = "Usted se arrastra de vuelta al cuarto de los retratos.";

// "Ventana"
const std::string_view kDescVentana =
    "Una ventanita de cristal grueso, sin bisagras ni pestillo. Detrás se adivinan árboles. No se "
    "abre: habría que cortar el cristal.";

// "Pasadizo"
const std::string_view kDescPasadizo =
    "Un pasadizo estrecho que se abre tras el cristal cortado. Baja en pendiente y no parece "
    "tener vuelta.";
// Tells the player that there is no return, and room13 indeed has no text for a passage back. The
// passage opens where the window was cut, so its words come after the window's. In the table the
// order is the other way round: the header puts a hidden object just before the breakable that
// hides it.
const std::string_view kCrossPasadizo =
    "Usted se desliza por el pasadizo y cae en unos jardines. Al volverse, el pasadizo ya no está.";

// "Puerta del baúl"
const std::string_view kDescPuertaDelBaul =
    "La tapa del baúl hace de puerta. Lleva pintada una boca enorme con la garganta a la vista, "
    "como si estuviera a punto de tragar algo.";
// The mouth painted on the lid is half of a clue. The other half is the dinosaur's advice in
// room14: the trunk opens to the word it says when frightened, GLUP, the sound of a swallow. The
// painted throat and that word belong together.
const std::string_view kCrossPuertaDelBaul =
    "Usted se mete en el baúl. Por dentro es mucho más grande que por fuera.";
}  // namespace room05

namespace room06 {
// "Puerta de espinos"
const std::string_view kDescPuertaDeEspinos = "La puerta de espinos que da al pasillo.";
// The scratches recall the thorns of the door, which the text for the way in also mentions.
const std::string_view kCrossPuertaDeEspinos = "Usted sale al pasillo con algún rasguño.";

// "Daga"
const std::string_view kDescDaga =
    "Una daga corta de hoja muy afilada. En la empuñadura tiene grabado un dragón.";

// "Botella de vino"
const std::string_view kDescBotellaDeVino =
    "Una botella de vino añejo, todavía llena. Algún sediento la agradecería.";

// "Hacha"
const std::string_view kDescHacha =
    "Un hacha de leñador, pesada y bien afilada. Con ella se puede derribar cualquier árbol.";
}  // namespace room06

namespace room07 {
// "Puerta de metal"
const std::string_view kDescPuertaDeMetal =
    "La puerta de metal que da al pasillo. Sin el pañuelo sobre la nariz, usted no daría un paso "
    "en este aire.";
// The relief at clean air fits the description above, which says that the handkerchief is needed
// on this side too. The smell therefore guards the door in both directions, not just on the way
// in.
const std::string_view kCrossPuertaDeMetal =
    "Usted sale al pasillo y respira por fin un aire limpio.";

// "Receta"
const std::string_view kDescReceta =
    "Una receta escrita con letra pulcra: \"Sopa de prisionero. Se toma un prisionero tierno, "
    "tres cebollas y sal. Cuézase a fuego lento hasta que deje de gritar.\" La firma el cocinero "
    "de la casa.";

// "Muslo de carnero"
const std::string_view kDescMusloDeCarnero =
    "Un muslo de carnero asado, enorme y todavía grasiento. Bastaría para saciar a una fiera.";

// "Pescado"
const std::string_view kDescPescado =
    "Un pescado fresco. A cualquier gato se le haría la boca agua.";
}  // namespace room07

namespace room08 {
// "Puerta de oro"
const std::string_view kDescPuertaDeOro = "La puerta de oro que lleva al pasillo.";
// Names the hallway by its marble, the detail given when the player first leaves room01.
const std::string_view kCrossPuertaDeOro = "Usted vuelve al pasillo de mármol.";

// "Escalera de caracol"
const std::string_view kDescEscaleraDeCaracol =
    "Una escalera de caracol que baja hacia el rumor del río.";
// The first leg of a ring made of three spiral stairs that share a name. This one goes down from
// the terraces to the dark river; the one at the river climbs to the dungeon of room09; the
// dungeon's climbs to the terraces. None of them is the way back along another, so their texts
// can't be swapped.
const std::string_view kCrossEscaleraDeCaracol =
    "Usted baja y baja en espiral hasta la orilla de un río oscuro.";

// "Reloj de arena"
const std::string_view kDescRelojDeArena =
    "Un reloj de arena de cristal antiguo. Quien lo tenga sabrá siempre cuándo se le acaba el "
    "tiempo.";

// "Silla"
const std::string_view kDescSilla =
    "Una silla de madera, sólida y cómoda. Cualquier cansado se la agradecería.";
}  // namespace room08

namespace room09 {
// "Escalera de caracol"
const std::string_view kDescEscaleraDeCaracol = "Una escalera de caracol que sube.";
// Closes the ring of stairs. The player comes up on the terraces "sin saber cómo", because the
// stair that led down from there ended at the river and not in this dungeon.
const std::string_view kCrossEscaleraDeCaracol =
    "Usted sube por la escalera de caracol y, sin saber cómo, sale a las terrazas.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "Garabateado en el barro: \"No alimente al monstruo. Acabe con él: no tiene más defensa "
    "que su hambre.\"";

// "Monstruo"
const std::string_view kDescMonstruo =
    "Una mole peluda encadenada al muro, con colmillos largos como puñales. Sus ojos amarillos "
    "siguen cada uno de sus movimientos.";
// Shown as growls with the one word that matters, hunger. The roast leg of mutton in room07, said
// to be enough to sate a wild beast, is the answer. The scrawl in this room urges the opposite, to
// kill the monster and not to feed it.
const std::string_view kRequestMonstruo = "\"Grrrrr... Hambre... ¡Grrrrr!\"";
// The verbs stay in the infinitive throughout, which is the monster's way of speaking and not a
// slip in the Spanish. It names the sword Marmidosa and blames the Hechicero. The Hechicero's own
// speech in room55 contradicts that blame, so the two have to be kept at odds.
const std::string_view kAdviceMonstruo =
    "\"Usted cuidar Hechicero. Hechicero malo, malo. Usted buscar espada Marmidosa. Con Marmidosa "
    "clavar todo. ¡Todo, todo!\"";
}  // namespace room09

namespace room10 {
// "Puerta del baúl"
const std::string_view kDescPuertaDelBaul = "La tapa del baúl, vista desde dentro.";
// Ties the trunk to "la casa de muñecas", the name by which the dinosaur's advice in room14 refers
// to it.
const std::string_view kCrossPuertaDelBaul = "Usted sale del baúl a la casa de muñecas.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "Grabado en la madera: \"No todo dragón merece la muerte. Algunos prefieren un regalo.\"";

// "Piedra verde"
const std::string_view kDescPiedraVerde =
    "Una piedra verde, pesada y dura como el diamante. Parece hecha para derribar muros.";

// "Gato"
const std::string_view kDescGato =
    "Un gato negro enorme, echado sobre un cojín. Le mira con desdén y se relame.";
// Narration outside the quotes, speech inside them. The cat names its price outright, a fish in
// the hand, and the fish is in the kitchen of room07.
const std::string_view kRequestGato =
    "El gato bufa: \"No me moleste. A un gato solo se le habla con un pescado en la mano.\"";
// Points at the green stone in this same room and at the second wall, the one in room36 that is
// described as veined with green. The colour is the link, so neither the stone nor the wall can
// change it alone.
const std::string_view kAdviceGato =
    "El gato ronronea: \"Gracias, humano. Le diré un secreto: la piedra verde derribará la "
    "segunda muralla.\"";
}  // namespace room10

namespace room11 {
// "Escalera de caracol"
const std::string_view kDescEscaleraDeCaracol =
    "Una escalera de caracol que sube en la oscuridad. No es la misma por la que usted bajó: "
    "de lo alto llegan gruñidos y un olor a fiera.";
// The smell of a beast matches the stair's description, which warns that this isn't the stair the
// player came down. It leads to the monster's dungeon and not up to the terraces.
const std::string_view kCrossEscaleraDeCaracol =
    "Usted sube en espiral hasta un calabozo. El aire huele a fiera.";

// "Caronte"
const std::string_view kDescCaronte =
    "Un barquero viejo y encorvado, apoyado en su pértiga. Mira el agua negra como si esperara "
    "algo.";
// Besides asking for an hourglass, such as the one in room08, this holds the answer to the riddle
// of the oak door in room54, which asks who turned Caronte's clock over: the dwarf Ek. The name is
// in the request and not in the advice, so an edit to this plain demand can take away a clue
// needed near the end.
const std::string_view kRequestCaronte =
    "\"Desde que el enano Ek invirtió mi reloj de arena, no sé cuándo zarpar. Tráigame otro reloj "
    "y le diré algo que le conviene.\"";
// "Lo blanco" is the ivory tree across the river in room12, white and hollow-sounding, and "la
// llave de la muralla" is what it holds: the iron mace, said there to be able to bring down a
// wall. The player gets there in two steps, axe to tree and mace to wall.
const std::string_view kAdviceCaronte =
    "\"Gracias. Ahora sé cuándo zarpar. Escuche: la llave de la muralla está dentro de lo "
    "blanco.\"";

// "Bote"
const std::string_view kDescBote =
    "Un bote de madera negra, pesadísimo. Su sitio está en la orilla envuelta en niebla.";

// "Río Negro"
const std::string_view kDescRioNegro =
    "Un río de aguas negras y lentas. No se ve la otra orilla, pero no parece hondo.";
// The player wades across, in keeping with a description that calls the river not deep, so the
// crossing doesn't speak of the boat. The words "orilla envuelta en niebla" matter: the boat's
// description uses them to say where the boat belongs, and room13 uses them for the same shore.
const std::string_view kCrossRioNegro =
    "Usted vadea el río, con el agua negra hasta el pecho, y llega a una orilla envuelta en "
    "niebla.";
}  // namespace room11

namespace room12 {
// "Río Negro"
const std::string_view kDescRioNegro = "El Río Negro. La otra orilla queda detrás de la niebla.";
// "La primera orilla" is Caronte's side. The description here hides it behind the fog, just as the
// far shore is hidden when seen from room11.
const std::string_view kCrossRioNegro = "Usted vadea otra vez el río y llega a la primera orilla.";

// "Arbol de marfil"
const std::string_view kDescArbolDeMarfil =
    "Un árbol blanco como el marfil, de tronco grueso. Al golpearlo suena hueco, como si guardara "
    "algo dentro. Solo un hacha podría con él.";

// "Maza"
const std::string_view kDescMaza =
    "Una maza de hierro enorme y pesadísima. Con ella se podría derribar una muralla.";

// "Muralla"
const std::string_view kDescMuralla =
    "La primera muralla de la Morvandia, de piedra maciza. Ninguna herramienta corriente le hace "
    "mella: haría falta algo muy pesado.";

// "Avenida de hierro"
const std::string_view kDescAvenidaDeHierro =
    "Una avenida pavimentada con planchas de hierro, abierta tras la muralla derribada.";
// Reads as though the wall were already down, since the avenue's description says it opens behind
// the fallen wall. The wall's words come first here, the avenue's second.
const std::string_view kCrossAvenidaDeHierro =
    "Usted recorre la avenida de hierro y llega a unos jardines.";
}  // namespace room12

namespace room13 {
// "Avenida de hierro"
const std::string_view kDescAvenidaDeHierro = "La avenida de hierro que lleva al río.";
// The same avenue from the garden side. It repeats the shore's phrase from room11, which tells the
// player that this is the boat's place as well.
const std::string_view kCrossAvenidaDeHierro =
    "Usted recorre la avenida de hierro hasta la orilla envuelta en niebla.";

// "Puerta de madera"
const std::string_view kDescPuertaDeMadera =
    "Una puerta de madera sencilla, con un dibujo de platos y cubiertos.";
// The door's drawing of plates and cutlery foretells the dining hall. Room49's tunnel comes out in
// "un comedor enorme" too, the same words for the same room.
const std::string_view kCrossPuertaDeMadera = "Usted entra en un comedor enorme.";

// "Puerta amarilla"
const std::string_view kDescPuertaAmarilla =
    "Una puerta amarilla reforzada con platino. Lleva una placa: \"Solo me abre el nombre de "
    "quien construyó la Morvandia.\"";
// The plate on this door asks for the name of whoever built the Morvandia. The dragon of room18
// gives it, Ferandu Olvesk, in exchange for its dagger. Since names and passwords are compared
// exactly as written, a change of spelling there would send the player here with the wrong words.
const std::string_view kCrossPuertaAmarilla = "Usted entra en una habitación deslumbrante.";

// "Puerta de tela"
const std::string_view kDescPuertaDeTela = "Una puerta de tela cosida con mil hilos.";
// The tailor's shop of room15, where two small things matter far away: the needle, for the serpent
// of room46, and the doll with a pin in its right leg, for Horante in room40.
const std::string_view kCrossPuertaDeTela = "Usted aparta la tela y entra en una sastrería.";

// "Puerta verde"
const std::string_view kDescPuertaVerde = "Una humilde puerta verde, con la pintura desconchada.";
// The owner is the gardener who stands outside in this same garden. His room holds the glass
// cutter, which suits the window of room05 and the crystal statue of room40.
const std::string_view kCrossPuertaVerde = "Usted entra en el cuarto del jardinero.";

// "Puerta roja"
const std::string_view kDescPuertaRoja =
    "Una puerta roja, tibia al tacto. Por debajo asoma una luz temblorosa.";
// "Lleno de velas" becomes the room's name elsewhere: the texts of room19 and room20 speak of "el
// salón de las velas".
const std::string_view kCrossPuertaRoja = "Usted entra en un salón lleno de velas encendidas.";

// "Piedra"
const std::string_view kDescPiedra =
    "Una piedra redonda del tamaño de un puño. Serviría para romper algo duro, como una cáscara.";

// "Jardinero"
const std::string_view kDescJardinero =
    "Un jardinero de barba verde, al pie de un abeto gigantesco.";
// Complains of having just a knife for a giant fir, which hints at the axe of room06 without
// naming it. The thing is named once it has been handed over, in the advice that follows.
const std::string_view kRequestJardinero =
    "\"¿No ve que estoy ocupado? Con este cuchillo tardaré años en talar el abeto.\"";
// The first warning about the rings. Four are described: gold in room17, bronze in room22, silver
// in room29 and the Moebius strip in room41. The right one isn't named here; the Sabio's advice
// and the triangular door of room52 settle it as the ring without a reverse side.
const std::string_view kAdviceJardinero =
    "\"¡Por fin un hacha! Escuche: de los anillos que encuentre en el camino, quédese solo con el "
    "que le convenga. Los demás traen peligro y muerte.\"";
}  // namespace room13

namespace room14 {
// "Puerta de Madera"
const std::string_view kDescPuertaDeMadera = "La puerta de madera que da a los jardines.";
// Rooms 16, 17 and 18 hold this same sentence in their own namespaces. The copies are separate
// constants, so rewording one leaves the others as they were.
const std::string_view kCrossPuertaDeMadera = "Usted sale a los jardines.";

// "Túnel"
const std::string_view kDescTunel =
    "La boca de un túnel con forma de arco. Encima hay tallado un arco de caza y una leyenda: "
    "\"Sin él, nadie pase.\"";
// Takes for granted that the bow is in the player's hand, as the legend over the arch demands. The
// bow is described in room49, at the far end, so on the words alone a player can't make a first
// trip from this side without having been there.
const std::string_view kCrossTunel =
    "Usted recorre el túnel con el arco en la mano y llega a una sala circular.";

// "Huevo"
const std::string_view kDescHuevo =
    "Un huevo enorme en lo alto de la mesa. Algo se mueve dentro y gime. La cáscara es dura, pero "
    "una buena pedrada la rompería.";

// "Dinosaurio"
const std::string_view kDescDinosaurio =
    "Un dinosaurio recién nacido, con trozos de cáscara todavía pegados a la cabeza.";
// Crying inside the quotes, a nudge from the narrator outside them. What calms it is the silver
// rattle of room20, described there as able to soothe the loudest baby.
const std::string_view kRequestDinosaurio =
    "\"¡Buaaa! ¡Buaaa!\" El pequeño dinosaurio llora sin consuelo. ¿Qué podría calmarlo?";
// Gives the word for the trunk of room05, GLUP, written once in ordinary letters and once in
// capitals. The trunk is called "el baúl de la casa de muñecas", so the clue depends on room05
// being known by that name.
const std::string_view kAdviceDinosaurio =
    "\"Glup. Cuando algo me asusta digo GLUP. El baúl de la casa de muñecas es tan miedoso como "
    "yo: solo se abre si alguien le dice lo mismo.\"";
}  // namespace room14

namespace room15 {
// "Puerta de Tela"
const std::string_view kDescPuertaDeTela = "La puerta de tela que da a los jardines.";
// The one way out to the gardens among these five rooms that has wording of its own, with threads
// that recall the cloth door sewn with a thousand of them.
const std::string_view kCrossPuertaDeTela =
    "Usted sale a los jardines, quitándose hilos de encima.";

// "Muñeco diabólico"
const std::string_view kDescMunecoDiabolico =
    "Un muñeco de trapo con la figura de un hombre joven. Tiene un alfiler clavado en la pierna "
    "derecha.";

// "Aguja"
const std::string_view kDescAguja =
    "Una aguja de plata, larga y tan fina que pasaría entre las escamas de cualquier bestia.";
}  // namespace room15

namespace room16 {
// "Puerta verde"
const std::string_view kDescPuertaVerde = "La puerta verde que da a los jardines.";
// One of the four equal sentences for stepping out to the gardens. The name of the constant is the
// same as in room25 for another green door, with the namespace telling them apart.
const std::string_view kCrossPuertaVerde = "Usted sale a los jardines.";

// "Corta-cristales"
const std::string_view kDescCortaCristales =
    "Una herramienta con punta de diamante para cortar el cristal.";

// "Sombrero"
const std::string_view kDescSombrero =
    "Un sombrero de paja de ala ancha. Protege muy bien del sol.";
}  // namespace room16

namespace room17 {
// "Puerta amarilla"
const std::string_view kDescPuertaAmarilla = "La puerta amarilla que da a los jardines.";
// Leaves the yellow door's room, where the harp for the Juglar of room25 and the bag of coins that
// suits the beggar of room34 are found.
const std::string_view kCrossPuertaAmarilla = "Usted sale a los jardines.";

// "Rosa diamante"
const std::string_view kDescRosaDiamante =
    "Una rosa tallada en un solo diamante. Dicen que nació en el fondo de un lago y que solo allí "
    "brilla de verdad.";

// "Anillo de oro"
const std::string_view kDescAnilloDeOro =
    "Un anillo de oro, reluciente y frío. Parece demasiado hermoso para ser de fiar.";

// "Arpa"
const std::string_view kDescArpa =
    "Un arpa pequeña de cuerdas doradas. Un músico daría cualquier cosa por ella.";

// "Bolsa"
const std::string_view kDescBolsa = "Una bolsa de cuero llena de monedas de oro.";
}  // namespace room17

namespace room18 {
// "Puerta roja"
const std::string_view kDescPuertaRoja = "La puerta roja que da a los jardines.";
// The way back from the candles. The room's other exits, to the toys and up the stair, have texts
// of their own below.
const std::string_view kCrossPuertaRoja = "Usted sale a los jardines.";

// "Puerta blanca"
const std::string_view kDescPuertaBlanca = "Una puerta blanca, pintada con soldaditos y muñecas.";
// The toys of room20 hide three useful things behind a childish look: the pogo stick for the
// precipice, the rattle for the dinosaur and the snow talisman for the boiling crack.
const std::string_view kCrossPuertaBlanca = "Usted entra en un cuarto repleto de juguetes.";

// "Escalera"
const std::string_view kDescEscalera =
    "Una escalera de piedra gastada que sube hacia la oscuridad.";
// "Muy antiguo" prepares the Inmortal of room19, described as having been there for centuries.
const std::string_view kCrossEscalera = "Usted sube por la escalera hasta un cuarto muy antiguo.";

// "Dragon"
const std::string_view kDescDragon =
    "Un dragón viejo, de escamas grises, enroscado junto a las velas. Lleva al cuello una vaina a "
    "la medida de una daga y no le quita el ojo de encima.";
// A sentence by the narrator, so it has no quotes. The Hechicero of room55 refuses in the same
// words. In both cases the hint is in the description: here a sheath round the neck that would fit
// a dagger.
const std::string_view kRequestDragon = "No desea hablar con usted.";
// The source of the name for the yellow door of room13, Ferandu Olvesk. The thing given back is
// the dagger of room06, whose hilt bears a dragon. The inscription in room10, that some dragons
// prefer a gift, steers the player away from a fight.
const std::string_view kAdviceDragon =
    "\"Gracias. Es la daga que perdí. Le diré un secreto: la Morvandia la construyó Ferandu "
    "Olvesk, y la puerta amarilla de los jardines se abre con su nombre.\"";
}  // namespace room18

namespace room19 {
// "Escalera"
const std::string_view kDescEscalera = "La escalera que baja al salón de las velas.";
// Uses "el salón de las velas", the name by which room20 also calls room18.
const std::string_view kCrossEscalera = "Usted baja al salón de las velas.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "En letras desvaídas, casi borradas: \"¿Quién quiere vivir para siempre?\"";

// "Inmortal"
const std::string_view kDescInmortal =
    "Un anciano de piel como el pergamino, que lleva siglos aquí y suplica con la mirada que "
    "alguien acabe con él. A sus pies hay una aljaba llena de flechas, pero ningún arco.";
// Speaks of an arrow, so it reads right if the bow is what kills him. His description prepares
// that by showing a full quiver and no bow; the bow is in room49. His words about the third wall
// fit room53, where that wall is described as impossible to break and a bridge is the other way
// on.
const std::string_view kDeathInmortal =
    "La flecha atraviesa al Inmortal, que sonríe: \"Gracias. Al fin descanso. Escuche: la tercera "
    "barrera que debe romper no está en la tercera muralla, sino en usted.\"";
}  // namespace room19

namespace room20 {
// "Puerta blanca"
const std::string_view kDescPuertaBlanca = "La puerta blanca que da al salón de las velas.";
// "Vuelve" suits the return to the candles, from which the white door leads in.
const std::string_view kCrossPuertaBlanca = "Usted vuelve al salón de las velas.";

// "Puerta de piedra"
const std::string_view kDescPuertaDePiedra = "Una puerta de piedra, pesada y cubierta de musgo.";
// The ruins are a crossroads: the toys, the Ogro's house, the underground and the desert all have
// texts for going there or coming back.
const std::string_view kCrossPuertaDePiedra =
    "Usted empuja la puerta de piedra y sale a unas ruinas.";

// "Saltador"
const std::string_view kDescSaltador =
    "Un saltador de juguete: un palo con un gran resorte en la punta. Con él se puede caer desde "
    "muy alto sin hacerse daño.";

// "Sonajero"
const std::string_view kDescSonajero = "Un sonajero de plata para bebés. Calmaría al más llorón.";

// "Talismán de Nieve"
const std::string_view kDescTalismanDeNieve =
    "Un talismán de cristal que guarda un copo de nieve que nunca se derrite. Está siempre helado: "
    "ni el agua hirviendo lograría entibiarlo.";
}  // namespace room20

namespace room21 {
// "Puerta de piedra"
const std::string_view kDescPuertaDePiedra = "La puerta de piedra que da al cuarto de juguetes.";
// The stone door's way back. The room keeps the name it gets from room18, "cuarto de juguetes".
const std::string_view kCrossPuertaDePiedra = "Usted vuelve al cuarto de juguetes.";

// "Puerta de hierro"
const std::string_view kDescPuertaDeHierro =
    "Una puerta de hierro abollada: la de la casa del Ogro. Por detrás sale olor a carroña.";
// The smell of carrion is already in the door's description, so the player is warned before going
// in.
const std::string_view kCrossPuertaDeHierro =
    "Usted entra en un salón mugriento. El olor a carroña le revuelve el estómago.";

// "Escalera"
const std::string_view kDescEscalera = "Una escalera que baja entre los escombros.";
// Leads to room27, where the player can go deeper just by the tunnel full of arrows that its text
// describes.
const std::string_view kCrossEscalera = "Usted baja a unos subterráneos húmedos.";

// "Desierto"
const std::string_view kDescDesierto = "Al sur, el desierto se extiende hasta perderse de vista.";
// Skips hours of walking in one step and ends at the oasis. The way back in room34 comes out at
// the ruins again, so the two texts form a pair.
const std::string_view kCrossDesierto =
    "Usted camina durante horas por el desierto hasta llegar a un oasis.";
}  // namespace room21

namespace room22 {
// "Puerta de hierro"
const std::string_view kDescPuertaDeHierro = "La puerta de hierro que da a las ruinas.";
// Back to the ruins from the Ogro's hall. The Ogro isn't here but in room26, on the far side of
// the courtyard.
const std::string_view kCrossPuertaDeHierro = "Usted sale a las ruinas.";

// "Puerta gris"
const std::string_view kDescPuertaGris = "Una puerta gris cubierta de escarcha.";
// The frost on the door foretells the frozen courtyard on the other side.
const std::string_view kCrossPuertaGris = "Usted sale a un patio helado.";

// "Anillo de bronce"
const std::string_view kDescAnilloDeBronce =
    "Un anillo de bronce, algo mellado. Alguien lo perdió aquí hace tiempo.";
}  // namespace room22

namespace room23 {
// "Puerta azul"
const std::string_view kDescPuertaAzul = "La puerta azul que da al patio.";
// Leaves the painter's room. Two of its pictures are used much later: the triangle opens the
// secret door of room45, and the engraving of the player on a bridge bears out the bridge of
// room53.
const std::string_view kCrossPuertaAzul = "Usted sale al patio.";

// "Lienzo"
const std::string_view kDescLienzo =
    "Un lienzo en el que solo hay pintadas tres líneas que se cortan unas a otras y forman un "
    "triángulo.";

// "Grabado"
const std::string_view kDescGrabado =
    "Un grabado en el que aparece usted mismo cruzando un puente, con este mismo grabado bajo el "
    "brazo.";
}  // namespace room23

namespace room24 {
// "Puerta gris"
const std::string_view kDescPuertaGris = "La puerta gris que da al salón de recepciones.";
// The hall is "mugriento" when entered from the ruins and "de recepciones" from here. Both texts
// belong to room22.
const std::string_view kCrossPuertaGris = "Usted entra en el salón de recepciones.";

// "Puerta azul"
const std::string_view kDescPuertaAzul =
    "Una puerta azul manchada de pintura de todos los colores.";
// The paint stains on the door hint at the trade of whoever lives behind it.
const std::string_view kCrossPuertaAzul = "Usted entra en el cuarto de un pintor.";

// "Puerta verde"
const std::string_view kDescPuertaVerde = "Una puerta verde decorada con cascabeles que no suenan.";
// The bells that don't ring suit a jester who has no instrument to play, as his request in room25
// explains.
const std::string_view kCrossPuertaVerde = "Usted entra en las habitaciones del Juglar.";

// "Puerta negra"
const std::string_view kDescPuertaNegra =
    "Una puerta negra, cubierta de arañazos enormes y de huellas de unas manos gigantescas.";
// The huge handprints on the door show who sleeps inside before the text names him.
const std::string_view kCrossPuertaNegra =
    "Usted entra en la alcoba del Ogro. El aire es irrespirable.";
}  // namespace room24

namespace room25 {
// "Puerta verde"
const std::string_view kDescPuertaVerde = "La puerta verde que da al patio.";
// The plain way out. The room's other exit, the stair, is the one with a condition.
const std::string_view kCrossPuertaVerde = "Usted sale al patio.";

// "Escalera"
const std::string_view kDescEscalera =
    "Una escalera que se hunde en la tierra. Del fondo llegan silbidos de flechas: nadie baja "
    "vivo por ella sin un buen escudo.";
// Written for a player who holds a shield. The same arrows guard four crossings: this stair, its
// other end in room28 and both ends of the tunnel between rooms 27 and 28. The shield that stops
// them is in room36.
const std::string_view kCrossEscalera =
    "Usted baja cubriéndose con el escudo. Las flechas rebotan en él hasta que llega a las "
    "catacumbas.";

// "Cuerda"
const std::string_view kDescCuerda =
    "Una cuerda larga y fuerte, con un garfio en un extremo. Serviría para cruzar un río.";

// "Juglar"
const std::string_view kDescJuglar =
    "Un juglar flaco, vestido de colores desvaídos, sentado en un baúl.";
// Asks for an instrument without saying which. The harp of room17, said there to be worth anything
// to a musician, is the match.
const std::string_view kRequestJuglar =
    "\"¡Qué aburrimiento! Sin un instrumento no puedo tocar ni una canción.\"";
// A riddle for the shield. "La fragua de Vulcano" points to the shield of Aquiles in room36, whose
// description says that Vulcano forged it. Without that mention there the advice would lead
// nowhere.
const std::string_view kAdviceJuglar =
    "\"¡Un arpa! En pago, un consejo: si quiere bajar a las catacumbas, lleve consigo algo salido "
    "de la fragua de Vulcano.\"";
}  // namespace room25

namespace room26 {
// "Puerta negra"
const std::string_view kDescPuertaNegra = "La puerta negra que da al patio.";
// The deep breath follows from the text for coming in, which calls the air in the bedroom
// unbreathable.
const std::string_view kCrossPuertaNegra = "Usted sale al patio, respirando hondo.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "En la pared, con letras enormes: \"¡Fuera de aquí, o le como vivo!\"";

// "Ogro"
const std::string_view kDescOgro =
    "Un ogro gigantesco duerme roncando sobre un montón de huesos. No se ha bañado en años: la "
    "mugre lo cubre como una costra.";
// Tells of death by water, since the beggar of room34 says that the Ogro will die the day he
// bathes. The bucket that refills itself explains why it is still described as full afterwards.
// His last words foretell the trouble at the lake, where no sword can leave by the golden path.
const std::string_view kDeathOgro =
    "El agua cae sobre el Ogro, que se deshace como el barro mientras grita: \"¡Nunca saldrá del "
    "lago con Marmidosa tan fácilmente!\" El cubo vuelve a llenarse solo.";
}  // namespace room26

namespace room27 {
// "Escalera"
const std::string_view kDescEscalera = "La escalera que sube a las ruinas.";
// The stair up has no condition in its words, in contrast to the tunnel below it.
const std::string_view kCrossEscalera = "Usted sube a las ruinas.";

// "Túnel"
const std::string_view kDescTunel =
    "Un túnel que baja hacia las catacumbas. Sus paredes están erizadas de flechas: nadie lo "
    "cruza vivo sin un escudo.";
// The shield does the work in the text, as on the Juglar's stair. Both ways down end in the
// catacombs of room28.
const std::string_view kCrossTunel =
    "Usted avanza tras el escudo, que detiene una lluvia de flechas, y llega a las catacumbas.";

// "Antorcha"
const std::string_view kDescAntorcha =
    "Una antorcha que arde sin consumirse. Su calor derretiría el hielo más duro.";
}  // namespace room27

namespace room28 {
// "Túnel"
const std::string_view kDescTunel =
    "El túnel que sube a los subterráneos, erizado de flechas. Sin un escudo, no lo intente.";
// The same tunnel climbed from the far end. The arrows are still there, so the shield is spoken of
// again and can't be left behind in the catacombs.
const std::string_view kCrossTunel =
    "Usted sube por el túnel tras el escudo y llega a los subterráneos.";

// "Escalera"
const std::string_view kDescEscalera =
    "La escalera que sube a las habitaciones del Juglar. Las flechas la barren de arriba abajo.";
// The other end of the Juglar's stair, likewise crossed under the shield. With the tunnel, that
// puts arrows on both ways up; the passage to the falls is the one exit here without them.
const std::string_view kCrossEscalera = "Usted sube la escalera protegido por el escudo.";

// "Pasadizo"
const std::string_view kDescPasadizo = "Un pasadizo del que llega un rugido de agua.";
// The roar in the description comes from the falls of room29, from which the player can return
// this way as long as the leap hasn't been taken.
const std::string_view kCrossPasadizo =
    "Usted sigue el pasadizo hasta el borde de unas cataratas enormes.";

// "Esqueleto de Murciélago"
const std::string_view kDescEsqueletoDeMurcielago =
    "El esqueleto completo de un murciélago gigante, sin que le falte un hueso. Un coleccionista "
    "pagaría bien por él.";
}  // namespace room28

namespace room29 {
// "Pasadizo"
const std::string_view kDescPasadizo = "El pasadizo que vuelve a las catacumbas.";
// The last chance to turn back before the falls, which the description there says can't be climbed
// again.
const std::string_view kCrossPasadizo = "Usted vuelve a las catacumbas.";

// "Anillo de plata"
const std::string_view kDescAnilloDePlata =
    "Un anillo de plata fina, brillante a pesar de la humedad.";

// "Catarata"
const std::string_view kDescCatarata =
    "Las aguas se desploman en el abismo. Quien se lance por aquí no podrá volver por el mismo "
    "camino.";
// One way: room31 has no text for a waterfall. That the player can breathe under water is told
// here once, and the rooms at the bottom of the lake rely on it.
const std::string_view kCrossCatarata =
    "Usted se lanza a la catarata. Cae y cae hasta hundirse en un lago profundo y, para su "
    "asombro, puede respirar bajo el agua.";
}  // namespace room29

namespace room31 {
// "Grieta"
const std::string_view kDescGrieta =
    "Una grieta en la roca de la que brota agua hirviendo. Solo algo muy frío le protegería al "
    "cruzarla.";
// Credits the talisman with the rescue. It is the one from room20, described as so cold that
// boiling water couldn't warm it, and the bishop of room35 names it as the way to Marmidosa.
const std::string_view kCrossGrieta =
    "El talismán le envuelve en un frío suave y usted cruza la grieta sin quemarse.";

// "Reja"
const std::string_view kDescReja =
    "Una reja de alambre grueso tapa un hueco en la roca, por el que se ve una escalera que sube. "
    "El alambre solo cedería ante unas buenas tenazas.";

// "Escalera"
const std::string_view kDescEscalera =
    "La escalera que sube tras la reja cortada hacia la superficie. Por ella no parece haber "
    "vuelta.";
// Comes up through the cathedral floor, and room35 has no stair leading back, as the description
// here hints. It is the way out that the sword can take, since the golden path refuses swords. It
// opens once the wire grating is cut, for which the tongs of room42 are meant.
const std::string_view kCrossEscalera =
    "Usted sube y sube por la escalera hasta salir al suelo de una catedral.";

// "Sendero dorado"
const std::string_view kDescSenderoDorado =
    "Un sendero de arena dorada que sube hacia la orilla. A sus lados yacen espadas fundidas: "
    "ninguna espada ha logrado pasar por él.";
// Doesn't mention swords, because nobody carrying one gets this far: the melted blades in the
// description are the warning.
const std::string_view kCrossSenderoDorado =
    "Usted sigue el sendero dorado y sale a la orilla del lago.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "Grabado en una roca: \"Detrás de la grieta duerme Marmidosa, la espada.\"";

// "Doncella del Lago"
const std::string_view kDescDoncellaDelLago =
    "Una doncella de cabellos de algas, pálida como la luna, flota sobre el fondo del lago.";
// Says what she fears, the hot water of the crack, and leaves the player to work out that
// something very cold would help. The snow talisman fits that, and it is the same thing that
// protects the player there.
const std::string_view kRequestDoncellaDelLago =
    "\"Toda mi vida he soñado con entrar una vez en la Cueva de Cristal, pero el agua de la "
    "grieta me quemaría.\"";
// Tells of two halves of a manuscript in the Torre de Cristal: the tablet of room44 and the
// chalice of room46. The triangle is the one on the canvas of room23, which fits the hollow in the
// secret door of room45.
const std::string_view kAdviceDoncellaDelLago =
    "\"¡Gracias! Sepa que las dos mitades del manuscrito están en la Torre de Cristal. Para "
    "llegar a la segunda, lleve consigo el triángulo.\"";
}  // namespace room31

namespace room32 {
// "Grieta"
const std::string_view kDescGrieta = "La grieta por la que usted entró.";
// The return through the crack. Unlike the way in, it doesn't mention the talisman, though its
// wording still has the player crossing the same crack.
const std::string_view kCrossGrieta = "Usted vuelve a cruzar la grieta y sale al fondo del lago.";

// "Marmidosa"
const std::string_view kDescMarmidosa =
    "Marmidosa, la espada legendaria. Su hoja parte el acero como si fuera manteca y hiere lo que "
    "ninguna arma corriente puede herir.";
}  // namespace room32

namespace room33 {
// "Sendero dorado"
const std::string_view kDescSenderoDorado =
    "El sendero dorado que baja al fondo del lago. Ninguna espada puede pasar por él.";
// The ban on swords holds in this direction too, according to the description, so the golden path
// is closed to Marmidosa both ways.
const std::string_view kCrossSenderoDorado =
    "Usted baja por el sendero dorado hasta el fondo del lago.";

// "Camino"
const std::string_view kDescCamino = "Un camino que se aleja hacia el desierto.";
// Goes from the lake to the desert. The warning carved in room36 is about the opposite direction,
// so this text has no danger to tell of.
const std::string_view kCrossCamino = "Usted camina bajo un sol de fuego hasta el desierto.";
}  // namespace room33

namespace room34 {
// "Desierto"
const std::string_view kDescDesierto = "El desierto, que se extiende hacia el norte.";
// The counterpart of the desert text in room21. "Desierto" is the name of the way and not of the
// place: it joins the ruins and the oasis.
const std::string_view kCrossDesierto = "Usted atraviesa el desierto y llega a las ruinas.";

// "Ruta de los camellos"
const std::string_view kDescRutaDeLosCamellos = "Una ruta marcada por huellas de camello.";
// Very tall, because it is the same cathedral whose bishop has nowhere to sit. Room35 has the text
// for the way back.
const std::string_view kCrossRutaDeLosCamellos =
    "Usted sigue la ruta de los camellos hasta una catedral altísima.";

// "Cubo de agua"
const std::string_view kDescCuboDeAgua =
    "Un cubo lleno de agua del estanque. Está turbia, pero sirve para lavar a cualquiera.";

// "Pordiosero"
const std::string_view kDescPordiosero =
    "Un pordiosero andrajoso, sentado a la sombra de una palmera.";
// Has no inner quotes because the beggar says nothing; the narrator describes the gesture. The
// alms would be the bag of gold coins from room17.
const std::string_view kRequestPordiosero =
    "El pordiosero no dice nada. Solo extiende la mano, pidiendo una limosna.";
// Names the way to kill the Ogro of room26. The bucket of water stands in this same oasis, said to
// be good for washing anybody.
const std::string_view kAdvicePordiosero =
    "\"Dios se lo pague. Le daré un consejo: el Ogro morirá el día que se bañe.\"";
}  // namespace room34

namespace room35 {
// "Ruta de los camellos"
const std::string_view kDescRutaDeLosCamellos = "La ruta de los camellos, que vuelve al oasis.";
// The way back to the oasis, told in the same terms as the way there.
const std::string_view kCrossRutaDeLosCamellos =
    "Usted sigue la ruta de los camellos hasta el oasis.";

// "Puerta"
const std::string_view kDescPuerta = "Una puerta lateral de la catedral.";
// The burning desert of room36 is a different place from the oasis. The side door leads to it,
// while the camel route leads to the other.
const std::string_view kCrossPuerta = "Usted sale a un desierto abrasador.";

// "Rosario"
const std::string_view kDescRosario = "Un rosario de cuentas de madera, gastado por el uso.";

// "Obispo"
const std::string_view kDescObispo =
    "Un obispo anciano, apoyado en su báculo, con el rostro marcado por el cansancio.";
// Asks for a seat without naming it. The chair of room08 is described as something a tired person
// would be thankful for, which makes the match.
const std::string_view kRequestObispo =
    "\"Estoy demasiado cansado para hablar... y en esta catedral no hay dónde sentarse.\"";
// This is what the inscription in room36 means by the thing the bishop recommends. If the bishop
// were to recommend something else, that warning would point at the wrong object.
const std::string_view kAdviceObispo =
    "\"Bendito sea. Sepa que solo con el Talismán de Nieve podrá llegar hasta Marmidosa.\"";
}  // namespace room35

namespace room36 {
// "Inscripción"
const std::string_view kDescInscripcion =
    "Grabado en una roca: \"No cruce el camino en esta dirección llevando el objeto que recomienda "
    "el obispo: quien lo lleve por aquí no llegará vivo al lago.\"";

// "Camino"
const std::string_view kDescCamino = "Un camino que lleva hacia un lago.";
// Told as an ordinary walk. The carving above is the place that warns of the danger: whoever
// carries the snow talisman this way won't reach the lake alive. The talisman must therefore get
// to the crack by another road, such as the falls.
const std::string_view kCrossCamino = "Usted recorre el camino hasta la orilla de un lago.";

// "Puerta"
const std::string_view kDescPuerta = "La puerta lateral de la catedral.";
// Returns by the side door to the bishop. Its text is written apart from the one in room35 because
// the same door is seen here from outside.
const std::string_view kCrossPuerta = "Usted entra en la catedral.";

// "Muralla"
const std::string_view kDescMuralla =
    "La segunda muralla de la Morvandia, de piedra veteada de verde. Del otro lado llega olor a "
    "flores.";

// "Avenida de las flores"
const std::string_view kDescAvenidaDeLasFlores =
    "Una avenida bordeada de flores, abierta tras la muralla derribada.";
// Reads as if the second wall had been knocked down already. The cat of room10 says how: with the
// green stone.
const std::string_view kCrossAvenidaDeLasFlores =
    "Usted recorre la avenida de las flores hasta un valle.";

// "Escudo de Aquiles"
const std::string_view kDescEscudoDeAquiles =
    "El escudo de Aquiles, forjado por Vulcano. Ninguna flecha puede atravesarlo.";
}  // namespace room36

namespace room37 {
// "Avenida de las flores"
const std::string_view kDescAvenidaDeLasFlores =
    "La avenida de las flores, que vuelve al desierto.";
// The avenue seen from the valley, leading back to the desert of room36.
const std::string_view kCrossAvenidaDeLasFlores = "Usted vuelve al desierto.";

// "Montañas"
const std::string_view kDescMontanas = "Unas montañas nevadas. La más alta es el Pico Negro.";
// Names the peak as the goal, so that room42's slope can refer to the same summit as "la cima del
// Pico Negro".
const std::string_view kCrossMontanas = "Usted escala las montañas hasta la cima del Pico Negro.";

// "Camello"
const std::string_view kDescCamello = "Un camello de mirada burlona que rumia sin parar.";
// Hints at drink through the camel's look. The bottle of wine in room06 is the match, as the
// hiccup in the advice confirms.
const std::string_view kRequestCamello =
    "\"¡Más! ¡Quiero más!\" El camello le mira como si usted le debiera algo de beber.";
// Gives the name of the sorcerer's bride, Irma Dovi. It is one step in the riddle of room44: the
// hooded prisoner of room48 says that the daughter bears her mother's surname, so Nelu and Dovi
// make Nelu Dovi. The surname here and the signature in room45 must stay alike.
const std::string_view kAdviceCamello =
    "\"¡Hip! ¡Qué buen vino! En pago, un secreto: yo llevé en mi joroba a la novia del Hechicero "
    "el día de su boda. Se llamaba Irma Dovi.\"";

// "Bolsa de semillas"
const std::string_view kDescBolsaDeSemillas =
    "Una bolsa de semillas de trigo, lista para la siembra.";
}  // namespace room37

namespace room38 {
// "Montañas"
const std::string_view kDescMontanas = "Las montañas por las que se baja al valle.";
// Down to the valley where the camel is. The other two ways down, the cliff and the slope, lead
// elsewhere.
const std::string_view kCrossMontanas = "Usted baja de la montaña hasta el valle.";

// "Precipicio"
const std::string_view kDescPrecipicio =
    "Un precipicio vertical. Muy abajo se adivinan los tejados de una ciudad. Saltar sin algo que "
    "amortigüe la caída sería la muerte.";
// Survival is put down to the spring of the pogo stick from room20. The room below has no text for
// climbing back, so the jump is one way and the return goes by the tunnel or the stair of room40.
const std::string_view kCrossPrecipicio =
    "Usted salta. El resorte del saltador amortigua la caída y usted aterriza sano y salvo en una "
    "ciudad.";

// "Ladera"
const std::string_view kDescLadera = "Una ladera suave que baja hacia unos campos.";
// A gentle way down, without a condition, to the tilled field of room42.
const std::string_view kCrossLadera = "Usted baja por la ladera hasta un campo cultivado.";

// "Puerta de Madera"
const std::string_view kDescPuertaDeMadera = "La puerta de una choza. Dentro se oye rezar.";
// The prayer heard through the door points to the monk inside, whose request concerns a broken
// rosary.
const std::string_view kCrossPuertaDeMadera = "Usted entra en la choza de un monje.";
}  // namespace room38

namespace room39 {
// "Puerta de Madera"
const std::string_view kDescPuertaDeMadera = "La puerta de madera que da a la cima.";
// Comes out on the snowy summit, with the cliff that the monk's advice is about.
const std::string_view kCrossPuertaDeMadera = "Usted sale a la cima nevada.";

// "Monje"
const std::string_view kDescMonje =
    "Un monje de hábito pardo, con las rodillas gastadas de tanto rezar.";
// His own rosary is broken, so a whole one is wanted: the wooden one in the cathedral of room35.
const std::string_view kRequestMonje =
    "\"Perdone, estoy ocupado. Se me rompió el rosario y tengo que recoger las cuentas.\"";
// Says that something must soften the fall but not what. The description of the pogo stick in
// room20 completes the clue by saying that one can drop from very high with it.
const std::string_view kAdviceMonje =
    "\"Gracias, hermano. Si quiere bajar por el precipicio, lleve algo que amortigüe la caída.\"";
}  // namespace room39

namespace room40 {
// "Inscripción"
const std::string_view kDescInscripcion =
    "Grabado en un pedestal: \"Solo quienes construyeron la Morvandia conocen la salida.\"";

// "Túnel"
const std::string_view kDescTunel = "Un túnel que sale de la ciudad por el norte.";
// One way: the ruins of room21 have no text for a tunnel to the city. It is a long road home for a
// player who jumped off the cliff.
const std::string_view kCrossTunel = "Usted recorre un túnel larguísimo y sale a las ruinas.";

// "Escalera"
const std::string_view kDescEscalera = "Una escalera interminable que baja de la ciudad.";
// Also one way, since room37 has no text for a stair going up. To see the city again the player
// has to take the cliff once more.
const std::string_view kCrossEscalera = "Usted baja por la escalera hasta un valle.";

// "Puerta de Hierro"
const std::string_view kDescPuertaDeHierro = "Una puerta de hierro oxidada, la de una choza.";
// Names the owner as the Sabio, whose skeletons and paper ring are described in room41.
const std::string_view kCrossPuertaDeHierro = "Usted entra en la choza del Sabio.";

// "Estatua de Cristal"
const std::string_view kDescEstatuaDeCristal =
    "La estatua de cristal de un joven que se sujeta la pierna derecha con gesto de dolor. Parece "
    "que respira. Habría que cortar el cristal para liberarlo.";

// "Horante"
const std::string_view kDescHorante =
    "Un hombre joven, libre ya del cristal, que cojea de la pierna derecha.";
// The pain in the right leg is the clue. The rag doll of room15 has a pin in its right leg, and
// the statue that held him clutches the same leg. If one of the three texts changed legs, the link
// would be lost.
const std::string_view kRequestHorante =
    "\"¡Ay, mi pierna derecha! El dolor no me deja hablar...\"";
// Explains how to use the two halves of the manuscript: in a mirror, line by line, side by side.
// The tablet of room44 has eight lines below its heading and the chalice of room46 has eight
// within its quotes, so the first goes with the first and so on. A line added, dropped or moved in
// one breaks the pairs.
const std::string_view kAdviceHorante =
    "\"Gracias, ya no me duele. Busque las dos mitades del manuscrito y léalas en un espejo, "
    "renglón a renglón, una junto a la otra. Haga lo que dicen y la Morvandia le dejará salir.\"";
}  // namespace room40

namespace room41 {
// "Puerta de Hierro"
const std::string_view kDescPuertaDeHierro = "La puerta de hierro que da a la ciudad.";
// The city is called abandoned here, yet Horante stands in it once the crystal is cut.
const std::string_view kCrossPuertaDeHierro = "Usted sale a la ciudad abandonada.";

// "Sabio"
const std::string_view kDescSabio =
    "Un anciano de barba larga, rodeado de esqueletos, que da vueltas entre los dedos a un anillo "
    "de papel retorcido.";
// The request tells of the ring but not of what he would take for it. His description shows the
// answer: he sits among skeletons, and a complete one of a bat lies in room28.
const std::string_view kRequestSabio =
    "\"No me distraiga. Estoy muy ocupado con este anillo de papel retorcido.\"";
// Settles which ring to keep. "El único anillo sin revés" is the strip described below, and the
// lintel of room52 asks for the ring that has no reverse side in nearly the same words.
const std::string_view kAdviceSabio =
    "\"¡Un murciélago para mi colección! Sepa que nada me fascina tanto como la cinta de Moebius: "
    "su interior se convierte en su exterior. Es el único anillo sin revés.\"";

// "Cinta de Moebius"
const std::string_view kDescCintaDeMoebius =
    "Una cinta de papel con media vuelta, pegada por los extremos: un anillo con una sola cara.";

// "Péndulo"
const std::string_view kDescPendulo = "El péndulo de latón de un gran reloj de pared.";
}  // namespace room41

namespace room42 {
// "Ladera"
const std::string_view kDescLadera = "La ladera que sube a la cima del Pico Negro.";
// Climbs back to the summit, from where the cliff, the valley and the monk's hut can be reached
// again.
const std::string_view kCrossLadera = "Usted sube por la ladera hasta la cima del Pico Negro.";

// "Río"
const std::string_view kDescRio =
    "Un río de corriente furiosa. En la otra orilla hay un árbol donde se podría enganchar un "
    "garfio. Sin una cuerda, el río se lo llevaría.";
// The rope does the crossing: its hook, told of in room25, catches on the tree that the
// description places on the far bank.
const std::string_view kCrossRio =
    "Usted lanza la cuerda, el garfio se engancha y usted cruza el río hasta el pie de una torre "
    "de cristal.";

// "Tenazas"
const std::string_view kDescTenazas =
    "Unas tenazas de herrero capaces de cortar el alambre más grueso.";

// "Labrador"
const std::string_view kDescLabrador = "Un labrador agotado, apoyado en su azada.";
// Asks for seed as openly as a request can without naming the thing. The bag of wheat seed is in
// the valley of room37.
const std::string_view kRequestLabrador =
    "\"Demasiada tierra para un hombre solo... y ni una semilla que sembrar.\"";
// A general caution that names no object or place. It agrees with the ending, where the girl who
// begs for help turns out to be the serpent and her father not the enemy.
const std::string_view kAdviceLabrador =
    "\"Gracias. Un consejo de labrador: las cosas no son lo que parecen. No cierre su mente.\"";
}  // namespace room42

namespace room43 {
// "Río"
const std::string_view kDescRio =
    "El río furioso que separa la torre del campo. Sin una cuerda no se puede cruzar.";
// The rope is needed on this bank as well, as the description says, so leaving it behind at the
// tower would cut off the return.
const std::string_view kCrossRio =
    "Usted cruza el río colgado de la cuerda y llega al campo cultivado.";

// "Ebano"
const std::string_view kDescEbano =
    "Un bloque de ébano, duro como ninguna otra cosa. Nada podrá romperlo.";

// "Puerta de Hierro"
const std::string_view kDescPuertaDeHierro =
    "Una puerta de hierro en la base de la torre. De ella llegan lamentos.";
// Goes down, although the door is at the tower's foot: the cells of room47 lie under it, and the
// text there for the way back goes up.
const std::string_view kCrossPuertaDeHierro = "Usted baja a unos calabozos.";

// "Escalera de Caracol"
const std::string_view kDescEscaleraDeCaracol =
    "Una escalera de caracol de cristal que sube por dentro de la torre.";
// The way up to the tip of the tower, where the first half of the manuscript and the riddle door
// are.
const std::string_view kCrossEscaleraDeCaracol =
    "Usted sube en espiral hasta la punta de la torre.";
}  // namespace room43

namespace room44 {
// "Escalera de Caracol"
const std::string_view kDescEscaleraDeCaracol =
    "La escalera de caracol que baja al pie de la torre.";
// The way back from the tip. The river and the cells are both reached from the foot of the tower.
const std::string_view kCrossEscaleraDeCaracol = "Usted baja en espiral hasta el pie de la torre.";

// "Esfera"
const std::string_view kDescEsfera =
    "Una esfera de acero pulido, sin una sola juntura. Solo una espada legendaria podría partirla.";

// "Tablilla de Madera"
const std::string_view kDescTablillaDeMadera =
    "Primera mitad del manuscrito. Léase ante un espejo:\r"
    "AHCROTNA AL\r"
    "OLUDNEP LE\r"
    "OJEPSE LE\r"
    "ETOB LE\r"
    "ETNAMAID ASOR AL\r"
    "SELIUQA ED ODUCSE LE\r"
    "SUIBEOM ED ATNIC AL\r"
    "AJIH AL ATREUM";

// "Puerta de Cristal"
const std::string_view kDescPuertaDeCristal =
    "Una puerta de cristal con una inscripción: \"Solo entra quien conoce mi nombre completo.\"";
// The paintings may hide nothing, but the letter in this room does: the secret door is behind it.
const std::string_view kCrossPuertaDeCristal =
    "Usted entra en una alcoba cómoda, llena de cuadros.";
// Asks for the full name, where the blue door of room02 was content with the first. It is put
// together from three places: Nelu from the griffin or her letter, Dovi from the camel of room37,
// and the rule that she bears her mother's surname from the prisoner of room48. Her letter signed
// in full lies past this door, too late to help.
const std::string_view kQuestionPuertaDeCristal =
    "¿Cuál es el nombre completo de la hija del Hechicero?";
}  // namespace room44

namespace room45 {
// "Puerta de Cristal"
const std::string_view kDescPuertaDeCristal = "La puerta de cristal que da a la punta de la torre.";
// Leaving brings the player back to the tip of the tower, where the riddle is written on the outer
// side.
const std::string_view kCrossPuertaDeCristal = "Usted sale a la punta de la torre.";

// "Carta"
const std::string_view kDescCarta =
    "\"Si ha llegado hasta aquí, es usted digno. Mate a mi padre, el Hechicero, con Marmidosa, y "
    "la Morvandia le dejará salir. Se lo ruega su amiga Nelu Dovi.\" El papel es tan frágil que "
    "se rompería con solo tocarlo.";

// "Puerta Secreta"
const std::string_view kDescPuertaSecreta =
    "Una puerta secreta, oculta hasta ahora tras la carta. En el centro tiene un hueco con forma "
    "de triángulo.";
// Takes the canvas of room23 as the key, matching the triangle to the hollow in the door. The door
// is told of as hidden until the letter is gone, and the Hechicero's advice in room55 is to break
// that letter.
const std::string_view kCrossPuertaSecreta =
    "El triángulo del lienzo encaja en el hueco y usted entra en una alcoba secreta.";

// "Espejo"
const std::string_view kDescEspejo =
    "Un espejo de mano con marco de plata, sacado de algún tocador. En él las letras se leen al "
    "revés.";
}  // namespace room45

namespace room46 {
// "Puerta Secreta"
const std::string_view kDescPuertaSecreta =
    "La puerta secreta que da a la alcoba de la hija del Hechicero.";
// Says whose bedroom it is, which the text for entering room45 didn't.
const std::string_view kCrossPuertaSecreta = "Usted vuelve a la alcoba de la hija del Hechicero.";

// "Hija del Hechicero"
const std::string_view kDescHijaDelHechicero =
    "Una serpiente enorme de tres cabezas, las tres con la cara de la niña de los retratos. "
    "Sisea: \"Nadie sale de aquí.\"";
// Her death is meant for the needle: the guardian of room53 tells of a giant serpent killed with
// one, and room15 describes a needle that would slip between the scales of any beast. Her last
// words set a new goal, to kill those who lied to the player, and so cast doubt on advice heard
// earlier.
const std::string_view kDeathHijaDelHechicero =
    "Una de las tres cabezas grita antes de morir: \"¡Para salir, tendrá que matar a todos los "
    "que le mintieron!\"";

// "Cáliz"
const std::string_view kDescCaliz =
    "Tiene grabadas las siguientes palabras:\r"
    "\r"
    "\"SEDEPSEUH SOL NOC\r"
    "AMUF ES EDNOD\r"
    "AJIH AL ED OTRAUC LE NE\r"
    "ALBEIN NOC ALLIRO AL NE\r"
    "OGAL LED ODNOF LE NE\r"
    "ADANODNABA DADUIC AL NE\r"
    "ERROT AL ED EIP LA\r"
    "OURTSNOM LE AREUM\"";
}  // namespace room46

namespace room47 {
// "Puerta de Hierro"
const std::string_view kDescPuertaDeHierro = "La puerta de hierro que sube al pie de la torre.";
// Up to the foot of the tower, the opposite of room43's way down.
const std::string_view kCrossPuertaDeHierro = "Usted sube al pie de la torre.";

// "Reja"
const std::string_view kDescReja =
    "La reja de una celda. Una placa dice: \"Solo obedezco a mi carcelero cuando dice su nombre.\"";
// The grating obeys the jailer's name. He gives it, Tobal, as he dies in this same corridor. The
// blades on the floor are there so that the prisoner described in room48 can sit on them unmoved.
const std::string_view kCrossReja =
    "Usted entra en una celda cuyo suelo está erizado de cuchillas.";

// "Puerta Gris"
const std::string_view kDescPuertaGris = "Una puerta gris, al fondo del pasillo de celdas.";
// The round room with red windows is the one that the tunnel of room14 reaches as "una sala
// circular" and that room50 calls the antechamber.
const std::string_view kCrossPuertaGris = "Usted entra en una sala circular de vidrieras rojas.";

// "Carcelero"
const std::string_view kDescCarcelero =
    "Un carcelero gigantesco de piel de piedra, con un manojo de llaves al cinto. Las armas "
    "corrientes se rompen contra él.";
// Names Marmidosa as the weapon, so it would read wrong after a death by another. The description
// prepares this by saying that common arms break on him. His name is the clue for the grating,
// which has the same plate on both sides.
const std::string_view kDeathCarcelero =
    "Marmidosa parte en dos al carcelero, que gime con su último aliento: \"Yo, Tobal... el único "
    "que abría la reja... diciendo mi nombre...\"";
}  // namespace room47

namespace room48 {
// "Reja"
const std::string_view kDescReja =
    "La reja de la celda. Por este lado tiene la misma placa: \"Solo obedezco a mi carcelero "
    "cuando dice su nombre.\"";
// The way out needs the name as well, since the plate is repeated on the inside. A player who got
// in knows it already.
const std::string_view kCrossReja = "Usted sale a los calabozos.";

// "Encapuchado"
const std::string_view kDescEncapuchado =
    "Un prisionero encapuchado, sentado sin moverse sobre las cuchillas.";
// The stolen recipe is the one in the kitchen of room07, signed by the cook of the house. The two
// texts together tell who the prisoner is.
const std::string_view kRequestEncapuchado =
    "\"Me quitaron lo único que tenía: una receta de cocina escrita de mi puño y letra. ¿La ha "
    "visto usted?\"";
// Gives the rule that turns the camel's Irma Dovi into the daughter's surname. Without it a player
// would look for the father's name, which the door of room44 doesn't want.
const std::string_view kAdviceEncapuchado =
    "\"¡Mi receta! Le diré algo que sé de esta casa: la hija del Hechicero no lleva el apellido "
    "de su padre, sino el de su madre.\"";
}  // namespace room48

namespace room49 {
// "Puerta Gris"
const std::string_view kDescPuertaGris = "La puerta gris que da a los calabozos.";
// Back to the cells, before the trial of the rings described on the floor has begun.
const std::string_view kCrossPuertaGris = "Usted sale a los calabozos.";

// "Inscripción"
const std::string_view kDescInscripcion =
    "En el suelo, en letras de bronce: \"Aquí comienza la prueba de los anillos. Siga con el "
    "anillo elegido y deje los demás.\"";

// "Arco"
const std::string_view kDescArco =
    "Un arco de caza, de madera flexible, con una flecha ya preparada.";

// "Túnel"
const std::string_view kDescTunel =
    "Un túnel con forma de arco. Sobre la entrada hay tallado un arco de caza y una leyenda: "
    "\"Sin él, nadie pase.\"";
// The bow is in this room, so the tunnel can be taken from this end first. It comes out in the
// dining hall of room14.
const std::string_view kCrossTunel =
    "Usted recorre el túnel con el arco en la mano y sale a un comedor enorme.";

// "Puerta Verde"
const std::string_view kDescPuertaVerde =
    "Una puerta verde. En el marco tiene tallado un anillo de oro partido en dos.";
// The first of three doors in a row that show a broken ring: gold here, silver in room50 and
// bronze in room51. Each rules out one metal ring, which leaves the paper one for the triangular
// door.
const std::string_view kCrossPuertaVerde = "Usted entra en una sala vacía.";
}  // namespace room49

namespace room50 {
// "Puerta Verde"
const std::string_view kDescPuertaVerde = "La puerta verde, con su anillo de oro partido en dos.";
// Goes back out of the trial. The description repeats the broken gold ring so that both sides of
// the door give the same hint.
const std::string_view kCrossPuertaVerde = "Usted vuelve a la antesala de vidrieras rojas.";

// "Puerta Azul"
const std::string_view kDescPuertaAzul =
    "Una puerta azul. En el marco tiene tallado un anillo de plata partido en dos.";
// "Idéntica a la anterior" is said because the rooms of the trial differ just in the ring on the
// next door, so the carving is what the player must look at.
const std::string_view kCrossPuertaAzul = "Usted entra en otra sala vacía, idéntica a la anterior.";
}  // namespace room50

namespace room51 {
// "Puerta Azul"
const std::string_view kDescPuertaAzul = "La puerta azul, con su anillo de plata partido en dos.";
// The same sentence serves the white door of room52, one room further on. There it means the
// silver door's room or the bronze one's according to where the player stands.
const std::string_view kCrossPuertaAzul = "Usted vuelve a la sala anterior.";

// "Puerta Blanca"
const std::string_view kDescPuertaBlanca =
    "Una puerta blanca. En el marco tiene tallado un anillo de bronce partido en dos.";
// Counts the rooms for the player: this is the third and last of the empty ones, with the
// triangular door in it.
const std::string_view kCrossPuertaBlanca =
    "Usted entra en una tercera sala, idéntica a las otras dos.";
}  // namespace room51

namespace room52 {
// "Puerta Blanca"
const std::string_view kDescPuertaBlanca =
    "La puerta blanca, con su anillo de bronce partido en dos.";
// Steps back one room within the trial, with the broken bronze ring shown on this side too.
const std::string_view kCrossPuertaBlanca = "Usted vuelve a la sala anterior.";

// "Puerta triangular"
const std::string_view kDescPuertaTriangular =
    "Una puerta triangular. En el dintel se lee: \"Solo pasa quien lleva el anillo que no tiene "
    "revés.\"";
// The lintel's riddle is answered by the Sabio's advice in room41: the ring with no reverse side
// is the Moebius strip. The door asks for that ring; the warning about the others comes from the
// gardener and from the floor of room49.
const std::string_view kCrossPuertaTriangular =
    "Usted cruza la puerta triangular y llega ante una muralla altísima.";
}  // namespace room52

namespace room53 {
// "Puerta triangular"
const std::string_view kDescPuertaTriangular =
    "La puerta triangular. Sin el anillo que no tiene revés, no la cruce.";
// The ring is required on the way back as well, according to the description, so it can't be
// dropped after the first crossing.
const std::string_view kCrossPuertaTriangular = "Usted vuelve a la última sala de la prueba.";

// "Puente"
const std::string_view kDescPuente =
    "Un puente tan delgado que parece dibujado en el aire. Solo sostiene a quien ya se ha visto a "
    "sí mismo cruzándolo.";
// Goes with the engraving of room23, which shows the player on a bridge with that engraving under
// the arm. The description says the bridge holds up whoever has already seen themselves crossing
// it, so the picture has to be carried.
const std::string_view kCrossPuente =
    "Usted cruza el puente sin mirar abajo y llega ante una pirámide enorme.";

// "Muralla"
const std::string_view kDescMuralla =
    "La tercera muralla, lisa como un espejo. Detrás se oye cantar a los pájaros. Nada en el "
    "mundo podrá romperla.";

// "Guardián"
const std::string_view kDescGuardian = "Un guardián con armadura que suda a chorros bajo el sol.";
// He suffers from the sun, and the straw hat of room16 is described as good against it. The
// request gives the need and leaves the thing unsaid.
const std::string_view kRequestGuardian =
    "\"¡Qué calor! Este sol me está cociendo dentro de la armadura.\"";
// Told as an old story, but it points at the serpent of room46 and the needle of room15. It is the
// place where the weapon for her is hinted at most openly.
const std::string_view kAdviceGuardian =
    "\"Gracias. Le contaré una historia: hubo una vez un héroe que mató a una serpiente gigante "
    "con una simple aguja.\"";
}  // namespace room53

namespace room54 {
// "Puente"
const std::string_view kDescPuente = "El puente que parece dibujado en el aire.";
// The way back over the bridge. "Los límites de la Morvandia" is the side where the third wall
// stands.
const std::string_view kCrossPuente =
    "Usted cruza el puente y vuelve a los límites de la Morvandia.";

// "Columna de Hielo"
const std::string_view kDescColumnaDeHielo =
    "Una columna de hielo azul, dura como el diamante. Dentro se adivina una puerta de roble. "
    "Solo el fuego podría con ella.";

// "Puerta de Roble"
const std::string_view kDescPuertaDeRoble =
    "Una puerta de roble con un reloj de arena tallado, puesto del revés.";
// The oak door appears when the ice column is gone, and fire is what the column fears: the torch
// of room27 is said to melt the hardest ice.
const std::string_view kCrossPuertaDeRoble = "Usted entra en las habitaciones del Hechicero.";
// The answer was given long before, in Caronte's request of room11: the dwarf Ek turned the clock.
// The upside-down hourglass carved on the door recalls that story. The question and the request
// have to agree on whose clock it is.
const std::string_view kQuestionPuertaDeRoble = "¿Quién invirtió el reloj de Caronte?";
}  // namespace room54

namespace room55 {
// "Puerta de Roble"
const std::string_view kDescPuertaDeRoble = "La puerta de roble que da a la pirámide.";
// Leads back to the pyramid, from where the bridge is the way to the third wall.
const std::string_view kCrossPuertaDeRoble = "Usted sale a la pirámide.";

// "Hechicero"
const std::string_view kDescHechicero =
    "Un anciano de túnica estrellada y mirada triste, que le observa sin miedo.";
// The same refusal as the dragon's in room18, with no inner quotes. It gives no hint of what he
// lacks; the sword Marmidosa shows up in the thanks that follow.
const std::string_view kRequestHechicero = "No desea hablar con usted.";
// Turns the story round. He is handed the sword that the monster and the daughter's letter want
// used against him, and blames her instead. Breaking her letter in room45 uncovers the secret
// door, so this advice leads on to the serpent and the second half of the manuscript.
const std::string_view kAdviceHechicero =
    "\"Gracias por devolverme mi espada. Yo no soy su enemigo: todo fue obra de mi hija. Rompa la "
    "carta que ella dejó en la Torre de Cristal y sabrá la verdad.\"";
}  // namespace room55

}  // namespace content::world_texts
