// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

// The texts of the doors, passages, things and beings of the world, in UTF-8,
// one constant per text, written here once and used by name in the world's
// tables. They are grouped by the room where each object starts (a hidden
// object with the room of the thing that hides it), in the order in which the
// objects are placed there. Per object:
//   kDesc<Name>      its description
//   kCross<Name>     what a door or passage says to the player who goes through
//   kQuestion<Name>  what a riddle door asks
//   kRequest<Name>   what a trader says until it is given what it wants
//   kAdvice<Name>    what a trader says once it has it
//   kDeath<Name>     what a creature says when it dies by its weapon
// No text holds a line break except the two halves of the manuscript, the
// "Tablilla de Madera" and the "Cáliz", whose lines are split by carriage returns.
namespace content::world_texts {

namespace room01 {
// "Puerta": door to room 2.
inline constexpr std::string_view kDescPuerta =
    "Una puerta de roble sin cerradura. Por la rendija de abajo se cuela un hilo de luz.";
inline constexpr std::string_view kCrossPuerta = "Usted sale a un pasillo deslumbrante de mármol blanco.";
}  // namespace room01

namespace room02 {
// "Puerta": door to room 1.
inline constexpr std::string_view kDescPuerta = "La puerta de la habitación oscura donde usted despertó.";
inline constexpr std::string_view kCrossPuerta =
    "Usted vuelve a la habitación para huéspedes. Todo está oscuro otra vez.";

// "Puerta de espinos": door to room 6.
inline constexpr std::string_view kDescPuertaDeEspinos =
    "Una puerta hecha de ramas espinosas entrelazadas. Huele a resina.";
inline constexpr std::string_view kCrossPuertaDeEspinos =
    "Usted pasa entre las espinas y entra en el cuarto del Leñador.";

// "Puerta de metal": protected door to room 7, safe only carrying "Pañuelo".
inline constexpr std::string_view kDescPuertaDeMetal =
    "Una puerta de metal oxidado. Por debajo se escapa un hedor tan espeso que nadie la cruzaría "
    "sin taparse la nariz con un pañuelo.";
inline constexpr std::string_view kCrossPuertaDeMetal =
    "Usted pasa con el pañuelo sobre la nariz. El hedor de la cocina es insoportable.";

// "Puerta Negra": door to room 3.
inline constexpr std::string_view kDescPuertaNegra =
    "Una puerta lacada en negro. Por sus bordes escapan hilos de humo.";
inline constexpr std::string_view kCrossPuertaNegra = "Usted entra en una sala cargada de humo.";

// "Puerta Azul": riddle door to room 4.
inline constexpr std::string_view kDescPuertaAzul =
    "Una puerta azul con el rostro de una niña tallado en el centro. Sus labios de madera parecen "
    "esperar que alguien pronuncie un nombre.";
inline constexpr std::string_view kCrossPuertaAzul = "Usted entra en un cuarto lleno de retratos.";
inline constexpr std::string_view kQuestionPuertaAzul = "¿Cuál es el nombre de la hija del Hechicero?";

// "Puerta de oro": door to room 8.
inline constexpr std::string_view kDescPuertaDeOro =
    "Una puerta de oro macizo, fría al tacto. Detrás se oye correr el agua.";
inline constexpr std::string_view kCrossPuertaDeOro = "Usted sale a unas terrazas muy extrañas.";

// "Grifo": creature killed only by "Daga".
inline constexpr std::string_view kDescGrifo =
    "Un grifo, mitad águila y mitad león, guarda el pasillo. Sus garras son de acero, pero en el "
    "pecho no tiene plumas y la piel parece blanda: una hoja corta se hundiría en ella.";
inline constexpr std::string_view kDeathGrifo =
    "El grifo se retuerce y chilla: \"¡Perdóneme, Nelu! ¡Ya no podré guardar su puerta azul!\" "
    "Luego queda inmóvil.";
}  // namespace room02

namespace room03 {
// "Puerta Negra": door to room 2.
inline constexpr std::string_view kDescPuertaNegra = "La puerta negra por la que usted entró.";
inline constexpr std::string_view kCrossPuertaNegra = "Usted sale al pasillo, tosiendo.";

// "Balanza": thing.
inline constexpr std::string_view kDescBalanza =
    "Una pequeña balanza de platillos. Mientras la lleve consigo, podrá pesar cualquier cosa que "
    "se pueda cargar.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "Escrita con mano temblorosa: \"Muero a manos de quien me encerró aquí. Usted, que lee esto, "
    "será sin saberlo el instrumento de mi venganza.\"";
}  // namespace room03

namespace room04 {
// "Puerta Azul": door to room 2.
inline constexpr std::string_view kDescPuertaAzul = "La puerta azul que da al pasillo.";
inline constexpr std::string_view kCrossPuertaAzul = "Usted sale al pasillo.";

// "Pañuelo": thing.
inline constexpr std::string_view kDescPanuelo =
    "Un pañuelo de seda, todavía perfumado. En una esquina lleva bordadas dos iniciales: N. D.";

// "Carta": thing.
inline constexpr std::string_view kDescCarta =
    "\"A quien encuentre esta carta: mi padre, el Hechicero, me tiene encerrada en la Torre de "
    "Cristal, más allá del segundo río. Solo yo conozco la salida de la Morvandia. Venga a "
    "buscarme. Nelu.\"";

// "Agujero": passage to room 5.
inline constexpr std::string_view kDescAgujero =
    "Un agujero en la pared, a ras del suelo. Apenas cabe una persona a gatas.";
inline constexpr std::string_view kCrossAgujero =
    "Usted se arrastra por el agujero y, al salir, todo le parece de juguete.";
}  // namespace room04

namespace room05 {
// "Agujero": passage to room 4.
inline constexpr std::string_view kDescAgujero = "El agujero por el que usted llegó, a ras del suelo.";
inline constexpr std::string_view kCrossAgujero = "Usted se arrastra de vuelta al cuarto de los retratos.";

// "Ventana": breakable, broken by "Corta-cristales".
inline constexpr std::string_view kDescVentana =
    "Una ventanita de cristal grueso, sin bisagras ni pestillo. Detrás se adivinan árboles. No se "
    "abre: habría que cortar el cristal.";

// "Pasadizo": passage to room 13, hidden in "Ventana".
inline constexpr std::string_view kDescPasadizo =
    "Un pasadizo estrecho que se abre tras el cristal cortado. Baja en pendiente y no parece "
    "tener vuelta.";
inline constexpr std::string_view kCrossPasadizo =
    "Usted se desliza por el pasadizo y cae en unos jardines. Al volverse, el pasadizo ya no está.";

// "Puerta del baúl": door to room 10, opened by a password.
inline constexpr std::string_view kDescPuertaDelBaul =
    "La tapa del baúl hace de puerta. Lleva pintada una boca enorme con la garganta a la vista, "
    "como si estuviera a punto de tragar algo.";
inline constexpr std::string_view kCrossPuertaDelBaul =
    "Usted se mete en el baúl. Por dentro es mucho más grande que por fuera.";
}  // namespace room05

namespace room06 {
// "Puerta de espinos": door to room 2.
inline constexpr std::string_view kDescPuertaDeEspinos = "La puerta de espinos que da al pasillo.";
inline constexpr std::string_view kCrossPuertaDeEspinos = "Usted sale al pasillo con algún rasguño.";

// "Daga": thing.
inline constexpr std::string_view kDescDaga =
    "Una daga corta de hoja muy afilada. En la empuñadura tiene grabado un dragón.";

// "Botella de vino": thing.
inline constexpr std::string_view kDescBotellaDeVino =
    "Una botella de vino añejo, todavía llena. Algún sediento la agradecería.";

// "Hacha": thing.
inline constexpr std::string_view kDescHacha =
    "Un hacha de leñador, pesada y bien afilada. Con ella se puede derribar cualquier árbol.";
}  // namespace room06

namespace room07 {
// "Puerta de metal": protected door to room 2, safe only carrying "Pañuelo".
inline constexpr std::string_view kDescPuertaDeMetal =
    "La puerta de metal que da al pasillo. Sin el pañuelo sobre la nariz, usted no daría un paso "
    "en este aire.";
inline constexpr std::string_view kCrossPuertaDeMetal =
    "Usted sale al pasillo y respira por fin un aire limpio.";

// "Receta": thing.
inline constexpr std::string_view kDescReceta =
    "Una receta escrita con letra pulcra: \"Sopa de prisionero. Se toma un prisionero tierno, "
    "tres cebollas y sal. Cuézase a fuego lento hasta que deje de gritar.\" La firma el cocinero "
    "de la casa.";

// "Muslo de carnero": thing.
inline constexpr std::string_view kDescMusloDeCarnero =
    "Un muslo de carnero asado, enorme y todavía grasiento. Bastaría para saciar a una fiera.";

// "Pescado": thing.
inline constexpr std::string_view kDescPescado =
    "Un pescado fresco. A cualquier gato se le haría la boca agua.";
}  // namespace room07

namespace room08 {
// "Puerta de oro": door to room 2.
inline constexpr std::string_view kDescPuertaDeOro = "La puerta de oro que lleva al pasillo.";
inline constexpr std::string_view kCrossPuertaDeOro = "Usted vuelve al pasillo de mármol.";

// "Escalera de caracol": passage to room 11.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "Una escalera de caracol que baja hacia el rumor del río.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "Usted baja y baja en espiral hasta la orilla de un río oscuro.";

// "Reloj de arena": thing.
inline constexpr std::string_view kDescRelojDeArena =
    "Un reloj de arena de cristal antiguo. Quien lo tenga sabrá siempre cuándo se le acaba el "
    "tiempo.";

// "Silla": thing.
inline constexpr std::string_view kDescSilla =
    "Una silla de madera, sólida y cómoda. Cualquier cansado se la agradecería.";
}  // namespace room08

namespace room09 {
// "Escalera de caracol": passage to room 8.
inline constexpr std::string_view kDescEscaleraDeCaracol = "Una escalera de caracol que sube.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "Usted sube por la escalera de caracol y, sin saber cómo, sale a las terrazas.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "Garabateado en el barro: \"No alimente al monstruo. Acabe con él: no tiene más defensa "
    "que su hambre.\"";

// "Monstruo": trader who wants "Muslo de carnero".
inline constexpr std::string_view kDescMonstruo =
    "Una mole peluda encadenada al muro, con colmillos largos como puñales. Sus ojos amarillos "
    "siguen cada uno de sus movimientos.";
inline constexpr std::string_view kRequestMonstruo = "\"Grrrrr... Hambre... ¡Grrrrr!\"";
inline constexpr std::string_view kAdviceMonstruo =
    "\"Usted cuidar Hechicero. Hechicero malo, malo. Usted buscar espada Marmidosa. Con Marmidosa "
    "clavar todo. ¡Todo, todo!\"";
}  // namespace room09

namespace room10 {
// "Puerta del baúl": door to room 5.
inline constexpr std::string_view kDescPuertaDelBaul = "La tapa del baúl, vista desde dentro.";
inline constexpr std::string_view kCrossPuertaDelBaul = "Usted sale del baúl a la casa de muñecas.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "Grabado en la madera: \"No todo dragón merece la muerte. Algunos prefieren un regalo.\"";

// "Piedra verde": thing.
inline constexpr std::string_view kDescPiedraVerde =
    "Una piedra verde, pesada y dura como el diamante. Parece hecha para derribar muros.";

// "Gato": trader who wants "Pescado".
inline constexpr std::string_view kDescGato =
    "Un gato negro enorme, echado sobre un cojín. Le mira con desdén y se relame.";
inline constexpr std::string_view kRequestGato =
    "El gato bufa: \"No me moleste. A un gato solo se le habla con un pescado en la mano.\"";
inline constexpr std::string_view kAdviceGato =
    "El gato ronronea: \"Gracias, humano. Le diré un secreto: la piedra verde derribará la "
    "segunda muralla.\"";
}  // namespace room10

namespace room11 {
// "Escalera de caracol": passage to room 9.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "Una escalera de caracol que sube en la oscuridad. No es la misma por la que usted bajó: "
    "de lo alto llegan gruñidos y un olor a fiera.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "Usted sube en espiral hasta un calabozo. El aire huele a fiera.";

// "Caronte": trader who wants "Reloj de arena".
inline constexpr std::string_view kDescCaronte =
    "Un barquero viejo y encorvado, apoyado en su pértiga. Mira el agua negra como si esperara "
    "algo.";
inline constexpr std::string_view kRequestCaronte =
    "\"Desde que el enano Ek invirtió mi reloj de arena, no sé cuándo zarpar. Tráigame otro reloj "
    "y le diré algo que le conviene.\"";
inline constexpr std::string_view kAdviceCaronte =
    "\"Gracias. Ahora sé cuándo zarpar. Escuche: la llave de la muralla está dentro de lo "
    "blanco.\"";

// "Bote": thing.
inline constexpr std::string_view kDescBote =
    "Un bote de madera negra, pesadísimo. Su sitio está en la orilla envuelta en niebla.";

// "Río Negro": passage to room 12.
inline constexpr std::string_view kDescRioNegro =
    "Un río de aguas negras y lentas. No se ve la otra orilla, pero no parece hondo.";
inline constexpr std::string_view kCrossRioNegro =
    "Usted vadea el río, con el agua negra hasta el pecho, y llega a una orilla envuelta en "
    "niebla.";
}  // namespace room11

namespace room12 {
// "Río Negro": passage to room 11.
inline constexpr std::string_view kDescRioNegro = "El Río Negro. La otra orilla queda detrás de la niebla.";
inline constexpr std::string_view kCrossRioNegro = "Usted vadea otra vez el río y llega a la primera orilla.";

// "Arbol de marfil": breakable, broken by "Hacha".
inline constexpr std::string_view kDescArbolDeMarfil =
    "Un árbol blanco como el marfil, de tronco grueso. Al golpearlo suena hueco, como si guardara "
    "algo dentro. Solo un hacha podría con él.";

// "Maza": thing, hidden in "Arbol de marfil".
inline constexpr std::string_view kDescMaza =
    "Una maza de hierro enorme y pesadísima. Con ella se podría derribar una muralla.";

// "Muralla": breakable, broken by "Maza".
inline constexpr std::string_view kDescMuralla =
    "La primera muralla de la Morvandia, de piedra maciza. Ninguna herramienta corriente le hace "
    "mella: haría falta algo muy pesado.";

// "Avenida de hierro": passage to room 13, hidden in "Muralla".
inline constexpr std::string_view kDescAvenidaDeHierro =
    "Una avenida pavimentada con planchas de hierro, abierta tras la muralla derribada.";
inline constexpr std::string_view kCrossAvenidaDeHierro =
    "Usted recorre la avenida de hierro y llega a unos jardines.";
}  // namespace room12

namespace room13 {
// "Avenida de hierro": passage to room 12.
inline constexpr std::string_view kDescAvenidaDeHierro = "La avenida de hierro que lleva al río.";
inline constexpr std::string_view kCrossAvenidaDeHierro =
    "Usted recorre la avenida de hierro hasta la orilla envuelta en niebla.";

// "Puerta de madera": door to room 14.
inline constexpr std::string_view kDescPuertaDeMadera =
    "Una puerta de madera sencilla, con un dibujo de platos y cubiertos.";
inline constexpr std::string_view kCrossPuertaDeMadera = "Usted entra en un comedor enorme.";

// "Puerta amarilla": door to room 17, opened by a password.
inline constexpr std::string_view kDescPuertaAmarilla =
    "Una puerta amarilla reforzada con platino. Lleva una placa: \"Solo me abre el nombre de "
    "quien construyó la Morvandia.\"";
inline constexpr std::string_view kCrossPuertaAmarilla = "Usted entra en una habitación deslumbrante.";

// "Puerta de tela": door to room 15.
inline constexpr std::string_view kDescPuertaDeTela = "Una puerta de tela cosida con mil hilos.";
inline constexpr std::string_view kCrossPuertaDeTela = "Usted aparta la tela y entra en una sastrería.";

// "Puerta verde": door to room 16.
inline constexpr std::string_view kDescPuertaVerde = "Una humilde puerta verde, con la pintura desconchada.";
inline constexpr std::string_view kCrossPuertaVerde = "Usted entra en el cuarto del jardinero.";

// "Puerta roja": door to room 18.
inline constexpr std::string_view kDescPuertaRoja =
    "Una puerta roja, tibia al tacto. Por debajo asoma una luz temblorosa.";
inline constexpr std::string_view kCrossPuertaRoja = "Usted entra en un salón lleno de velas encendidas.";

// "Piedra": thing.
inline constexpr std::string_view kDescPiedra =
    "Una piedra redonda del tamaño de un puño. Serviría para romper algo duro, como una cáscara.";

// "Jardinero": trader who wants "Hacha".
inline constexpr std::string_view kDescJardinero =
    "Un jardinero de barba verde, al pie de un abeto gigantesco.";
inline constexpr std::string_view kRequestJardinero =
    "\"¿No ve que estoy ocupado? Con este cuchillo tardaré años en talar el abeto.\"";
inline constexpr std::string_view kAdviceJardinero =
    "\"¡Por fin un hacha! Escuche: de los anillos que encuentre en el camino, quédese solo con el "
    "que le convenga. Los demás traen peligro y muerte.\"";
}  // namespace room13

namespace room14 {
// "Puerta de Madera": door to room 13.
inline constexpr std::string_view kDescPuertaDeMadera = "La puerta de madera que da a los jardines.";
inline constexpr std::string_view kCrossPuertaDeMadera = "Usted sale a los jardines.";

// "Túnel": protected door to room 49, safe only carrying "Arco".
inline constexpr std::string_view kDescTunel =
    "La boca de un túnel con forma de arco. Encima hay tallado un arco de caza y una leyenda: "
    "\"Sin él, nadie pase.\"";
inline constexpr std::string_view kCrossTunel =
    "Usted recorre el túnel con el arco en la mano y llega a una sala circular.";

// "Huevo": breakable, broken by "Piedra".
inline constexpr std::string_view kDescHuevo =
    "Un huevo enorme en lo alto de la mesa. Algo se mueve dentro y gime. La cáscara es dura, pero "
    "una buena pedrada la rompería.";

// "Dinosaurio": trader who wants "Sonajero", hidden in "Huevo".
inline constexpr std::string_view kDescDinosaurio =
    "Un dinosaurio recién nacido, con trozos de cáscara todavía pegados a la cabeza.";
inline constexpr std::string_view kRequestDinosaurio =
    "\"¡Buaaa! ¡Buaaa!\" El pequeño dinosaurio llora sin consuelo. ¿Qué podría calmarlo?";
inline constexpr std::string_view kAdviceDinosaurio =
    "\"Glup. Cuando algo me asusta digo GLUP. El baúl de la casa de muñecas es tan miedoso como "
    "yo: solo se abre si alguien le dice lo mismo.\"";
}  // namespace room14

namespace room15 {
// "Puerta de Tela": door to room 13.
inline constexpr std::string_view kDescPuertaDeTela = "La puerta de tela que da a los jardines.";
inline constexpr std::string_view kCrossPuertaDeTela =
    "Usted sale a los jardines, quitándose hilos de encima.";

// "Muñeco diabólico": thing.
inline constexpr std::string_view kDescMunecoDiabolico =
    "Un muñeco de trapo con la figura de un hombre joven. Tiene un alfiler clavado en la pierna "
    "derecha.";

// "Aguja": thing.
inline constexpr std::string_view kDescAguja =
    "Una aguja de plata, larga y tan fina que pasaría entre las escamas de cualquier bestia.";
}  // namespace room15

namespace room16 {
// "Puerta verde": door to room 13.
inline constexpr std::string_view kDescPuertaVerde = "La puerta verde que da a los jardines.";
inline constexpr std::string_view kCrossPuertaVerde = "Usted sale a los jardines.";

// "Corta-cristales": thing.
inline constexpr std::string_view kDescCortaCristales =
    "Una herramienta con punta de diamante para cortar el cristal.";

// "Sombrero": thing.
inline constexpr std::string_view kDescSombrero =
    "Un sombrero de paja de ala ancha. Protege muy bien del sol.";
}  // namespace room16

namespace room17 {
// "Puerta amarilla": door to room 13.
inline constexpr std::string_view kDescPuertaAmarilla = "La puerta amarilla que da a los jardines.";
inline constexpr std::string_view kCrossPuertaAmarilla = "Usted sale a los jardines.";

// "Rosa diamante": thing.
inline constexpr std::string_view kDescRosaDiamante =
    "Una rosa tallada en un solo diamante. Dicen que nació en el fondo de un lago y que solo allí "
    "brilla de verdad.";

// "Anillo de oro": thing.
inline constexpr std::string_view kDescAnilloDeOro =
    "Un anillo de oro, reluciente y frío. Parece demasiado hermoso para ser de fiar.";

// "Arpa": thing.
inline constexpr std::string_view kDescArpa =
    "Un arpa pequeña de cuerdas doradas. Un músico daría cualquier cosa por ella.";

// "Bolsa": thing.
inline constexpr std::string_view kDescBolsa = "Una bolsa de cuero llena de monedas de oro.";
}  // namespace room17

namespace room18 {
// "Puerta roja": door to room 13.
inline constexpr std::string_view kDescPuertaRoja = "La puerta roja que da a los jardines.";
inline constexpr std::string_view kCrossPuertaRoja = "Usted sale a los jardines.";

// "Puerta blanca": door to room 20.
inline constexpr std::string_view kDescPuertaBlanca = "Una puerta blanca, pintada con soldaditos y muñecas.";
inline constexpr std::string_view kCrossPuertaBlanca = "Usted entra en un cuarto repleto de juguetes.";

// "Escalera": passage to room 19.
inline constexpr std::string_view kDescEscalera =
    "Una escalera de piedra gastada que sube hacia la oscuridad.";
inline constexpr std::string_view kCrossEscalera = "Usted sube por la escalera hasta un cuarto muy antiguo.";

// "Dragon": trader who wants "Daga".
inline constexpr std::string_view kDescDragon =
    "Un dragón viejo, de escamas grises, enroscado junto a las velas. Lleva al cuello una vaina a "
    "la medida de una daga y no le quita el ojo de encima.";
inline constexpr std::string_view kRequestDragon = "No desea hablar con usted.";
inline constexpr std::string_view kAdviceDragon =
    "\"Gracias. Es la daga que perdí. Le diré un secreto: la Morvandia la construyó Ferandu "
    "Olvesk, y la puerta amarilla de los jardines se abre con su nombre.\"";
}  // namespace room18

namespace room19 {
// "Escalera": passage to room 18.
inline constexpr std::string_view kDescEscalera = "La escalera que baja al salón de las velas.";
inline constexpr std::string_view kCrossEscalera = "Usted baja al salón de las velas.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "En letras desvaídas, casi borradas: \"¿Quién quiere vivir para siempre?\"";

// "Inmortal": creature killed only by "Arco".
inline constexpr std::string_view kDescInmortal =
    "Un anciano de piel como el pergamino, que lleva siglos aquí y suplica con la mirada que "
    "alguien acabe con él. A sus pies hay una aljaba llena de flechas, pero ningún arco.";
inline constexpr std::string_view kDeathInmortal =
    "La flecha atraviesa al Inmortal, que sonríe: \"Gracias. Al fin descanso. Escuche: la tercera "
    "barrera que debe romper no está en la tercera muralla, sino en usted.\"";
}  // namespace room19

namespace room20 {
// "Puerta blanca": door to room 18.
inline constexpr std::string_view kDescPuertaBlanca = "La puerta blanca que da al salón de las velas.";
inline constexpr std::string_view kCrossPuertaBlanca = "Usted vuelve al salón de las velas.";

// "Puerta de piedra": door to room 21.
inline constexpr std::string_view kDescPuertaDePiedra = "Una puerta de piedra, pesada y cubierta de musgo.";
inline constexpr std::string_view kCrossPuertaDePiedra =
    "Usted empuja la puerta de piedra y sale a unas ruinas.";

// "Saltador": thing.
inline constexpr std::string_view kDescSaltador =
    "Un saltador de juguete: un palo con un gran resorte en la punta. Con él se puede caer desde "
    "muy alto sin hacerse daño.";

// "Sonajero": thing.
inline constexpr std::string_view kDescSonajero = "Un sonajero de plata para bebés. Calmaría al más llorón.";

// "Talismán de Nieve": thing.
inline constexpr std::string_view kDescTalismanDeNieve =
    "Un talismán de cristal que guarda un copo de nieve que nunca se derrite. Está siempre helado: "
    "ni el agua hirviendo lograría entibiarlo.";
}  // namespace room20

namespace room21 {
// "Puerta de piedra": door to room 20.
inline constexpr std::string_view kDescPuertaDePiedra = "La puerta de piedra que da al cuarto de juguetes.";
inline constexpr std::string_view kCrossPuertaDePiedra = "Usted vuelve al cuarto de juguetes.";

// "Puerta de hierro": door to room 22.
inline constexpr std::string_view kDescPuertaDeHierro =
    "Una puerta de hierro abollada: la de la casa del Ogro. Por detrás sale olor a carroña.";
inline constexpr std::string_view kCrossPuertaDeHierro =
    "Usted entra en un salón mugriento. El olor a carroña le revuelve el estómago.";

// "Escalera": passage to room 27.
inline constexpr std::string_view kDescEscalera = "Una escalera que baja entre los escombros.";
inline constexpr std::string_view kCrossEscalera = "Usted baja a unos subterráneos húmedos.";

// "Desierto": passage to room 34.
inline constexpr std::string_view kDescDesierto = "Al sur, el desierto se extiende hasta perderse de vista.";
inline constexpr std::string_view kCrossDesierto =
    "Usted camina durante horas por el desierto hasta llegar a un oasis.";
}  // namespace room21

namespace room22 {
// "Puerta de hierro": door to room 21.
inline constexpr std::string_view kDescPuertaDeHierro = "La puerta de hierro que da a las ruinas.";
inline constexpr std::string_view kCrossPuertaDeHierro = "Usted sale a las ruinas.";

// "Puerta gris": door to room 24.
inline constexpr std::string_view kDescPuertaGris = "Una puerta gris cubierta de escarcha.";
inline constexpr std::string_view kCrossPuertaGris = "Usted sale a un patio helado.";

// "Anillo de bronce": thing.
inline constexpr std::string_view kDescAnilloDeBronce =
    "Un anillo de bronce, algo mellado. Alguien lo perdió aquí hace tiempo.";
}  // namespace room22

namespace room23 {
// "Puerta azul": door to room 24.
inline constexpr std::string_view kDescPuertaAzul = "La puerta azul que da al patio.";
inline constexpr std::string_view kCrossPuertaAzul = "Usted sale al patio.";

// "Lienzo": thing.
inline constexpr std::string_view kDescLienzo =
    "Un lienzo en el que solo hay pintadas tres líneas que se cortan unas a otras y forman un "
    "triángulo.";

// "Grabado": thing.
inline constexpr std::string_view kDescGrabado =
    "Un grabado en el que aparece usted mismo cruzando un puente, con este mismo grabado bajo el "
    "brazo.";
}  // namespace room23

namespace room24 {
// "Puerta gris": door to room 22.
inline constexpr std::string_view kDescPuertaGris = "La puerta gris que da al salón de recepciones.";
inline constexpr std::string_view kCrossPuertaGris = "Usted entra en el salón de recepciones.";

// "Puerta azul": door to room 23.
inline constexpr std::string_view kDescPuertaAzul =
    "Una puerta azul manchada de pintura de todos los colores.";
inline constexpr std::string_view kCrossPuertaAzul = "Usted entra en el cuarto de un pintor.";

// "Puerta verde": door to room 25.
inline constexpr std::string_view kDescPuertaVerde =
    "Una puerta verde decorada con cascabeles que no suenan.";
inline constexpr std::string_view kCrossPuertaVerde = "Usted entra en las habitaciones del Juglar.";

// "Puerta negra": door to room 26.
inline constexpr std::string_view kDescPuertaNegra =
    "Una puerta negra, cubierta de arañazos enormes y de huellas de unas manos gigantescas.";
inline constexpr std::string_view kCrossPuertaNegra =
    "Usted entra en la alcoba del Ogro. El aire es irrespirable.";
}  // namespace room24

namespace room25 {
// "Puerta verde": door to room 24.
inline constexpr std::string_view kDescPuertaVerde = "La puerta verde que da al patio.";
inline constexpr std::string_view kCrossPuertaVerde = "Usted sale al patio.";

// "Escalera": protected door to room 28, safe only carrying "Escudo de Aquiles".
inline constexpr std::string_view kDescEscalera =
    "Una escalera que se hunde en la tierra. Del fondo llegan silbidos de flechas: nadie baja "
    "vivo por ella sin un buen escudo.";
inline constexpr std::string_view kCrossEscalera =
    "Usted baja cubriéndose con el escudo. Las flechas rebotan en él hasta que llega a las "
    "catacumbas.";

// "Cuerda": thing.
inline constexpr std::string_view kDescCuerda =
    "Una cuerda larga y fuerte, con un garfio en un extremo. Serviría para cruzar un río.";

// "Juglar": trader who wants "Arpa".
inline constexpr std::string_view kDescJuglar =
    "Un juglar flaco, vestido de colores desvaídos, sentado en un baúl.";
inline constexpr std::string_view kRequestJuglar =
    "\"¡Qué aburrimiento! Sin un instrumento no puedo tocar ni una canción.\"";
inline constexpr std::string_view kAdviceJuglar =
    "\"¡Un arpa! En pago, un consejo: si quiere bajar a las catacumbas, lleve consigo algo salido "
    "de la fragua de Vulcano.\"";
}  // namespace room25

namespace room26 {
// "Puerta negra": door to room 24.
inline constexpr std::string_view kDescPuertaNegra = "La puerta negra que da al patio.";
inline constexpr std::string_view kCrossPuertaNegra = "Usted sale al patio, respirando hondo.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "En la pared, con letras enormes: \"¡Fuera de aquí, o le como vivo!\"";

// "Ogro": creature killed only by "Cubo de agua".
inline constexpr std::string_view kDescOgro =
    "Un ogro gigantesco duerme roncando sobre un montón de huesos. No se ha bañado en años: la "
    "mugre lo cubre como una costra.";
inline constexpr std::string_view kDeathOgro =
    "El agua cae sobre el Ogro, que se deshace como el barro mientras grita: \"¡Nunca saldrá del "
    "lago con Marmidosa tan fácilmente!\" El cubo vuelve a llenarse solo.";
}  // namespace room26

namespace room27 {
// "Escalera": passage to room 21.
inline constexpr std::string_view kDescEscalera = "La escalera que sube a las ruinas.";
inline constexpr std::string_view kCrossEscalera = "Usted sube a las ruinas.";

// "Túnel": protected door to room 28, safe only carrying "Escudo de Aquiles".
inline constexpr std::string_view kDescTunel =
    "Un túnel que baja hacia las catacumbas. Sus paredes están erizadas de flechas: nadie lo "
    "cruza vivo sin un escudo.";
inline constexpr std::string_view kCrossTunel =
    "Usted avanza tras el escudo, que detiene una lluvia de flechas, y llega a las catacumbas.";

// "Antorcha": thing.
inline constexpr std::string_view kDescAntorcha =
    "Una antorcha que arde sin consumirse. Su calor derretiría el hielo más duro.";
}  // namespace room27

namespace room28 {
// "Túnel": protected door to room 27, safe only carrying "Escudo de Aquiles".
inline constexpr std::string_view kDescTunel =
    "El túnel que sube a los subterráneos, erizado de flechas. Sin un escudo, no lo intente.";
inline constexpr std::string_view kCrossTunel =
    "Usted sube por el túnel tras el escudo y llega a los subterráneos.";

// "Escalera": protected door to room 25, safe only carrying "Escudo de Aquiles".
inline constexpr std::string_view kDescEscalera =
    "La escalera que sube a las habitaciones del Juglar. Las flechas la barren de arriba abajo.";
inline constexpr std::string_view kCrossEscalera = "Usted sube la escalera protegido por el escudo.";

// "Pasadizo": passage to room 29.
inline constexpr std::string_view kDescPasadizo = "Un pasadizo del que llega un rugido de agua.";
inline constexpr std::string_view kCrossPasadizo =
    "Usted sigue el pasadizo hasta el borde de unas cataratas enormes.";

// "Esqueleto de Murciélago": thing.
inline constexpr std::string_view kDescEsqueletoDeMurcielago =
    "El esqueleto completo de un murciélago gigante, sin que le falte un hueso. Un coleccionista "
    "pagaría bien por él.";
}  // namespace room28

namespace room29 {
// "Pasadizo": passage to room 28.
inline constexpr std::string_view kDescPasadizo = "El pasadizo que vuelve a las catacumbas.";
inline constexpr std::string_view kCrossPasadizo = "Usted vuelve a las catacumbas.";

// "Anillo de plata": thing.
inline constexpr std::string_view kDescAnilloDePlata =
    "Un anillo de plata fina, brillante a pesar de la humedad.";

// "Catarata": passage to room 31.
inline constexpr std::string_view kDescCatarata =
    "Las aguas se desploman en el abismo. Quien se lance por aquí no podrá volver por el mismo "
    "camino.";
inline constexpr std::string_view kCrossCatarata =
    "Usted se lanza a la catarata. Cae y cae hasta hundirse en un lago profundo y, para su "
    "asombro, puede respirar bajo el agua.";
}  // namespace room29

namespace room31 {
// "Grieta": protected door to room 32, safe only carrying "Talismán de Nieve".
inline constexpr std::string_view kDescGrieta =
    "Una grieta en la roca de la que brota agua hirviendo. Solo algo muy frío le protegería al "
    "cruzarla.";
inline constexpr std::string_view kCrossGrieta =
    "El talismán le envuelve en un frío suave y usted cruza la grieta sin quemarse.";

// "Reja": breakable, broken by "Tenazas".
inline constexpr std::string_view kDescReja =
    "Una reja de alambre grueso tapa un hueco en la roca, por el que se ve una escalera que sube. "
    "El alambre solo cedería ante unas buenas tenazas.";

// "Escalera": passage to room 35, hidden in "Reja".
inline constexpr std::string_view kDescEscalera =
    "La escalera que sube tras la reja cortada hacia la superficie. Por ella no parece haber "
    "vuelta.";
inline constexpr std::string_view kCrossEscalera =
    "Usted sube y sube por la escalera hasta salir al suelo de una catedral.";

// "Sendero dorado": barred door to room 33, fatal carrying "Marmidosa".
inline constexpr std::string_view kDescSenderoDorado =
    "Un sendero de arena dorada que sube hacia la orilla. A sus lados yacen espadas fundidas: "
    "ninguna espada ha logrado pasar por él.";
inline constexpr std::string_view kCrossSenderoDorado =
    "Usted sigue el sendero dorado y sale a la orilla del lago.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "Grabado en una roca: \"Detrás de la grieta duerme Marmidosa, la espada.\"";

// "Doncella del Lago": trader who wants "Talismán de Nieve".
inline constexpr std::string_view kDescDoncellaDelLago =
    "Una doncella de cabellos de algas, pálida como la luna, flota sobre el fondo del lago.";
inline constexpr std::string_view kRequestDoncellaDelLago =
    "\"Toda mi vida he soñado con entrar una vez en la Cueva de Cristal, pero el agua de la "
    "grieta me quemaría.\"";
inline constexpr std::string_view kAdviceDoncellaDelLago =
    "\"¡Gracias! Sepa que las dos mitades del manuscrito están en la Torre de Cristal. Para "
    "llegar a la segunda, lleve consigo el triángulo.\"";
}  // namespace room31

namespace room32 {
// "Grieta": passage to room 31.
inline constexpr std::string_view kDescGrieta = "La grieta por la que usted entró.";
inline constexpr std::string_view kCrossGrieta = "Usted vuelve a cruzar la grieta y sale al fondo del lago.";

// "Marmidosa": thing.
inline constexpr std::string_view kDescMarmidosa =
    "Marmidosa, la espada legendaria. Su hoja parte el acero como si fuera manteca y hiere lo que "
    "ninguna arma corriente puede herir.";
}  // namespace room32

namespace room33 {
// "Sendero dorado": barred door to room 31, fatal carrying "Marmidosa".
inline constexpr std::string_view kDescSenderoDorado =
    "El sendero dorado que baja al fondo del lago. Ninguna espada puede pasar por él.";
inline constexpr std::string_view kCrossSenderoDorado =
    "Usted baja por el sendero dorado hasta el fondo del lago.";

// "Camino": passage to room 36.
inline constexpr std::string_view kDescCamino = "Un camino que se aleja hacia el desierto.";
inline constexpr std::string_view kCrossCamino = "Usted camina bajo un sol de fuego hasta el desierto.";
}  // namespace room33

namespace room34 {
// "Desierto": passage to room 21.
inline constexpr std::string_view kDescDesierto = "El desierto, que se extiende hacia el norte.";
inline constexpr std::string_view kCrossDesierto = "Usted atraviesa el desierto y llega a las ruinas.";

// "Ruta de los camellos": passage to room 35.
inline constexpr std::string_view kDescRutaDeLosCamellos = "Una ruta marcada por huellas de camello.";
inline constexpr std::string_view kCrossRutaDeLosCamellos =
    "Usted sigue la ruta de los camellos hasta una catedral altísima.";

// "Cubo de agua": thing.
inline constexpr std::string_view kDescCuboDeAgua =
    "Un cubo lleno de agua del estanque. Está turbia, pero sirve para lavar a cualquiera.";

// "Pordiosero": trader who wants "Bolsa".
inline constexpr std::string_view kDescPordiosero =
    "Un pordiosero andrajoso, sentado a la sombra de una palmera.";
inline constexpr std::string_view kRequestPordiosero =
    "El pordiosero no dice nada. Solo extiende la mano, pidiendo una limosna.";
inline constexpr std::string_view kAdvicePordiosero =
    "\"Dios se lo pague. Le daré un consejo: el Ogro morirá el día que se bañe.\"";
}  // namespace room34

namespace room35 {
// "Ruta de los camellos": passage to room 34.
inline constexpr std::string_view kDescRutaDeLosCamellos = "La ruta de los camellos, que vuelve al oasis.";
inline constexpr std::string_view kCrossRutaDeLosCamellos =
    "Usted sigue la ruta de los camellos hasta el oasis.";

// "Puerta": door to room 36.
inline constexpr std::string_view kDescPuerta = "Una puerta lateral de la catedral.";
inline constexpr std::string_view kCrossPuerta = "Usted sale a un desierto abrasador.";

// "Rosario": thing.
inline constexpr std::string_view kDescRosario = "Un rosario de cuentas de madera, gastado por el uso.";

// "Obispo": trader who wants "Silla".
inline constexpr std::string_view kDescObispo =
    "Un obispo anciano, apoyado en su báculo, con el rostro marcado por el cansancio.";
inline constexpr std::string_view kRequestObispo =
    "\"Estoy demasiado cansado para hablar... y en esta catedral no hay dónde sentarse.\"";
inline constexpr std::string_view kAdviceObispo =
    "\"Bendito sea. Sepa que solo con el Talismán de Nieve podrá llegar hasta Marmidosa.\"";
}  // namespace room35

namespace room36 {
// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "Grabado en una roca: \"No cruce el camino en esta dirección llevando el objeto que recomienda "
    "el obispo: quien lo lleve por aquí no llegará vivo al lago.\"";

// "Camino": barred door to room 33, fatal carrying "Talismán de Nieve".
inline constexpr std::string_view kDescCamino = "Un camino que lleva hacia un lago.";
inline constexpr std::string_view kCrossCamino = "Usted recorre el camino hasta la orilla de un lago.";

// "Puerta": door to room 35.
inline constexpr std::string_view kDescPuerta = "La puerta lateral de la catedral.";
inline constexpr std::string_view kCrossPuerta = "Usted entra en la catedral.";

// "Muralla": breakable, broken by "Piedra verde".
inline constexpr std::string_view kDescMuralla =
    "La segunda muralla de la Morvandia, de piedra veteada de verde. Del otro lado llega olor a "
    "flores.";

// "Avenida de las flores": passage to room 37, hidden in "Muralla".
inline constexpr std::string_view kDescAvenidaDeLasFlores =
    "Una avenida bordeada de flores, abierta tras la muralla derribada.";
inline constexpr std::string_view kCrossAvenidaDeLasFlores =
    "Usted recorre la avenida de las flores hasta un valle.";

// "Escudo de Aquiles": thing.
inline constexpr std::string_view kDescEscudoDeAquiles =
    "El escudo de Aquiles, forjado por Vulcano. Ninguna flecha puede atravesarlo.";
}  // namespace room36

namespace room37 {
// "Avenida de las flores": passage to room 36.
inline constexpr std::string_view kDescAvenidaDeLasFlores =
    "La avenida de las flores, que vuelve al desierto.";
inline constexpr std::string_view kCrossAvenidaDeLasFlores = "Usted vuelve al desierto.";

// "Montañas": passage to room 38.
inline constexpr std::string_view kDescMontanas = "Unas montañas nevadas. La más alta es el Pico Negro.";
inline constexpr std::string_view kCrossMontanas = "Usted escala las montañas hasta la cima del Pico Negro.";

// "Camello": trader who wants "Botella de vino".
inline constexpr std::string_view kDescCamello = "Un camello de mirada burlona que rumia sin parar.";
inline constexpr std::string_view kRequestCamello =
    "\"¡Más! ¡Quiero más!\" El camello le mira como si usted le debiera algo de beber.";
inline constexpr std::string_view kAdviceCamello =
    "\"¡Hip! ¡Qué buen vino! En pago, un secreto: yo llevé en mi joroba a la novia del Hechicero "
    "el día de su boda. Se llamaba Irma Dovi.\"";

// "Bolsa de semillas": thing.
inline constexpr std::string_view kDescBolsaDeSemillas =
    "Una bolsa de semillas de trigo, lista para la siembra.";
}  // namespace room37

namespace room38 {
// "Montañas": passage to room 37.
inline constexpr std::string_view kDescMontanas = "Las montañas por las que se baja al valle.";
inline constexpr std::string_view kCrossMontanas = "Usted baja de la montaña hasta el valle.";

// "Precipicio": protected door to room 40, safe only carrying "Saltador".
inline constexpr std::string_view kDescPrecipicio =
    "Un precipicio vertical. Muy abajo se adivinan los tejados de una ciudad. Saltar sin algo que "
    "amortigüe la caída sería la muerte.";
inline constexpr std::string_view kCrossPrecipicio =
    "Usted salta. El resorte del saltador amortigua la caída y usted aterriza sano y salvo en una "
    "ciudad.";

// "Ladera": passage to room 42.
inline constexpr std::string_view kDescLadera = "Una ladera suave que baja hacia unos campos.";
inline constexpr std::string_view kCrossLadera = "Usted baja por la ladera hasta un campo cultivado.";

// "Puerta de Madera": door to room 39.
inline constexpr std::string_view kDescPuertaDeMadera = "La puerta de una choza. Dentro se oye rezar.";
inline constexpr std::string_view kCrossPuertaDeMadera = "Usted entra en la choza de un monje.";
}  // namespace room38

namespace room39 {
// "Puerta de Madera": door to room 38.
inline constexpr std::string_view kDescPuertaDeMadera = "La puerta de madera que da a la cima.";
inline constexpr std::string_view kCrossPuertaDeMadera = "Usted sale a la cima nevada.";

// "Monje": trader who wants "Rosario".
inline constexpr std::string_view kDescMonje =
    "Un monje de hábito pardo, con las rodillas gastadas de tanto rezar.";
inline constexpr std::string_view kRequestMonje =
    "\"Perdone, estoy ocupado. Se me rompió el rosario y tengo que recoger las cuentas.\"";
inline constexpr std::string_view kAdviceMonje =
    "\"Gracias, hermano. Si quiere bajar por el precipicio, lleve algo que amortigüe la caída.\"";
}  // namespace room39

namespace room40 {
// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "Grabado en un pedestal: \"Solo quienes construyeron la Morvandia conocen la salida.\"";

// "Túnel": passage to room 21.
inline constexpr std::string_view kDescTunel = "Un túnel que sale de la ciudad por el norte.";
inline constexpr std::string_view kCrossTunel = "Usted recorre un túnel larguísimo y sale a las ruinas.";

// "Escalera": passage to room 37.
inline constexpr std::string_view kDescEscalera = "Una escalera interminable que baja de la ciudad.";
inline constexpr std::string_view kCrossEscalera = "Usted baja por la escalera hasta un valle.";

// "Puerta de Hierro": door to room 41.
inline constexpr std::string_view kDescPuertaDeHierro = "Una puerta de hierro oxidada, la de una choza.";
inline constexpr std::string_view kCrossPuertaDeHierro = "Usted entra en la choza del Sabio.";

// "Estatua de Cristal": breakable, broken by "Corta-Cristales".
inline constexpr std::string_view kDescEstatuaDeCristal =
    "La estatua de cristal de un joven que se sujeta la pierna derecha con gesto de dolor. Parece "
    "que respira. Habría que cortar el cristal para liberarlo.";

// "Horante": trader who wants "Muñeco diabólico", hidden in "Estatua de Cristal".
inline constexpr std::string_view kDescHorante =
    "Un hombre joven, libre ya del cristal, que cojea de la pierna derecha.";
inline constexpr std::string_view kRequestHorante =
    "\"¡Ay, mi pierna derecha! El dolor no me deja hablar...\"";
inline constexpr std::string_view kAdviceHorante =
    "\"Gracias, ya no me duele. Busque las dos mitades del manuscrito y léalas en un espejo, "
    "renglón a renglón, una junto a la otra. Haga lo que dicen y la Morvandia le dejará salir.\"";
}  // namespace room40

namespace room41 {
// "Puerta de Hierro": door to room 40.
inline constexpr std::string_view kDescPuertaDeHierro = "La puerta de hierro que da a la ciudad.";
inline constexpr std::string_view kCrossPuertaDeHierro = "Usted sale a la ciudad abandonada.";

// "Sabio": trader who wants "Esqueleto de Murciélago".
inline constexpr std::string_view kDescSabio =
    "Un anciano de barba larga, rodeado de esqueletos, que da vueltas entre los dedos a un anillo "
    "de papel retorcido.";
inline constexpr std::string_view kRequestSabio =
    "\"No me distraiga. Estoy muy ocupado con este anillo de papel retorcido.\"";
inline constexpr std::string_view kAdviceSabio =
    "\"¡Un murciélago para mi colección! Sepa que nada me fascina tanto como la cinta de Moebius: "
    "su interior se convierte en su exterior. Es el único anillo sin revés.\"";

// "Cinta de Moebius": thing.
inline constexpr std::string_view kDescCintaDeMoebius =
    "Una cinta de papel con media vuelta, pegada por los extremos: un anillo con una sola cara.";

// "Péndulo": thing.
inline constexpr std::string_view kDescPendulo = "El péndulo de latón de un gran reloj de pared.";
}  // namespace room41

namespace room42 {
// "Ladera": passage to room 38.
inline constexpr std::string_view kDescLadera = "La ladera que sube a la cima del Pico Negro.";
inline constexpr std::string_view kCrossLadera = "Usted sube por la ladera hasta la cima del Pico Negro.";

// "Río": protected door to room 43, safe only carrying "Cuerda".
inline constexpr std::string_view kDescRio =
    "Un río de corriente furiosa. En la otra orilla hay un árbol donde se podría enganchar un "
    "garfio. Sin una cuerda, el río se lo llevaría.";
inline constexpr std::string_view kCrossRio =
    "Usted lanza la cuerda, el garfio se engancha y usted cruza el río hasta el pie de una torre "
    "de cristal.";

// "Tenazas": thing.
inline constexpr std::string_view kDescTenazas =
    "Unas tenazas de herrero capaces de cortar el alambre más grueso.";

// "Labrador": trader who wants "Bolsa de semillas".
inline constexpr std::string_view kDescLabrador = "Un labrador agotado, apoyado en su azada.";
inline constexpr std::string_view kRequestLabrador =
    "\"Demasiada tierra para un hombre solo... y ni una semilla que sembrar.\"";
inline constexpr std::string_view kAdviceLabrador =
    "\"Gracias. Un consejo de labrador: las cosas no son lo que parecen. No cierre su mente.\"";
}  // namespace room42

namespace room43 {
// "Río": protected door to room 42, safe only carrying "Cuerda".
inline constexpr std::string_view kDescRio =
    "El río furioso que separa la torre del campo. Sin una cuerda no se puede cruzar.";
inline constexpr std::string_view kCrossRio =
    "Usted cruza el río colgado de la cuerda y llega al campo cultivado.";

// "Ebano": breakable, broken by "NADA".
inline constexpr std::string_view kDescEbano =
    "Un bloque de ébano, duro como ninguna otra cosa. Nada podrá romperlo.";

// "Puerta de Hierro": door to room 47.
inline constexpr std::string_view kDescPuertaDeHierro =
    "Una puerta de hierro en la base de la torre. De ella llegan lamentos.";
inline constexpr std::string_view kCrossPuertaDeHierro = "Usted baja a unos calabozos.";

// "Escalera de Caracol": passage to room 44.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "Una escalera de caracol de cristal que sube por dentro de la torre.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "Usted sube en espiral hasta la punta de la torre.";
}  // namespace room43

namespace room44 {
// "Escalera de Caracol": passage to room 43.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "La escalera de caracol que baja al pie de la torre.";
inline constexpr std::string_view kCrossEscaleraDeCaracol = "Usted baja en espiral hasta el pie de la torre.";

// "Esfera": breakable, broken by "Marmidosa".
inline constexpr std::string_view kDescEsfera =
    "Una esfera de acero pulido, sin una sola juntura. Solo una espada legendaria podría partirla.";

// "Tablilla de Madera": thing, hidden in "Esfera".
inline constexpr std::string_view kDescTablillaDeMadera =
    "Primera mitad del manuscrito. Léase ante un espejo:\r"
    "AHCROTNA AL\r"
    "OLUDNEP LE\r"
    "OJEPSE LE\r"
    "ETOB LE\r"
    "ETNAMAID ASOR AL\r"
    "SELIUQA ED ODUCSE LE\r"
    "SUIBEOM ED ATNIC AL\r"
    "AJIH AL ATREUM";

// "Puerta de Cristal": riddle door to room 45.
inline constexpr std::string_view kDescPuertaDeCristal =
    "Una puerta de cristal con una inscripción: \"Solo entra quien conoce mi nombre completo.\"";
inline constexpr std::string_view kCrossPuertaDeCristal =
    "Usted entra en una alcoba cómoda, llena de cuadros.";
inline constexpr std::string_view kQuestionPuertaDeCristal =
    "¿Cuál es el nombre completo de la hija del Hechicero?";
}  // namespace room44

namespace room45 {
// "Puerta de Cristal": door to room 44.
inline constexpr std::string_view kDescPuertaDeCristal =
    "La puerta de cristal que da a la punta de la torre.";
inline constexpr std::string_view kCrossPuertaDeCristal = "Usted sale a la punta de la torre.";

// "Carta": breakable, broken by anything.
inline constexpr std::string_view kDescCarta =
    "\"Si ha llegado hasta aquí, es usted digno. Mate a mi padre, el Hechicero, con Marmidosa, y "
    "la Morvandia le dejará salir. Se lo ruega su amiga Nelu Dovi.\" El papel es tan frágil que "
    "se rompería con solo tocarlo.";

// "Puerta Secreta": protected door to room 46, safe only carrying "Lienzo", hidden in
// "Carta".
inline constexpr std::string_view kDescPuertaSecreta =
    "Una puerta secreta, oculta hasta ahora tras la carta. En el centro tiene un hueco con forma "
    "de triángulo.";
inline constexpr std::string_view kCrossPuertaSecreta =
    "El triángulo del lienzo encaja en el hueco y usted entra en una alcoba secreta.";

// "Espejo": thing.
inline constexpr std::string_view kDescEspejo =
    "Un espejo de mano con marco de plata, sacado de algún tocador. En él las letras se leen al "
    "revés.";
}  // namespace room45

namespace room46 {
// "Puerta Secreta": door to room 45.
inline constexpr std::string_view kDescPuertaSecreta =
    "La puerta secreta que da a la alcoba de la hija del Hechicero.";
inline constexpr std::string_view kCrossPuertaSecreta = "Usted vuelve a la alcoba de la hija del Hechicero.";

// "Hija del Hechicero": serpent killed only by "Aguja".
inline constexpr std::string_view kDescHijaDelHechicero =
    "Una serpiente enorme de tres cabezas, las tres con la cara de la niña de los retratos. "
    "Sisea: \"Nadie sale de aquí.\"";
inline constexpr std::string_view kDeathHijaDelHechicero =
    "Una de las tres cabezas grita antes de morir: \"¡Para salir, tendrá que matar a todos los "
    "que le mintieron!\"";

// "Cáliz": thing that appears when the "Hija del Hechicero" dies.
inline constexpr std::string_view kDescCaliz =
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
// "Puerta de Hierro": door to room 43.
inline constexpr std::string_view kDescPuertaDeHierro = "La puerta de hierro que sube al pie de la torre.";
inline constexpr std::string_view kCrossPuertaDeHierro = "Usted sube al pie de la torre.";

// "Reja": door to room 48, opened by a password.
inline constexpr std::string_view kDescReja =
    "La reja de una celda. Una placa dice: \"Solo obedezco a mi carcelero cuando dice su nombre.\"";
inline constexpr std::string_view kCrossReja =
    "Usted entra en una celda cuyo suelo está erizado de cuchillas.";

// "Puerta Gris": door to room 49.
inline constexpr std::string_view kDescPuertaGris = "Una puerta gris, al fondo del pasillo de celdas.";
inline constexpr std::string_view kCrossPuertaGris = "Usted entra en una sala circular de vidrieras rojas.";

// "Carcelero": creature killed only by "Marmidosa".
inline constexpr std::string_view kDescCarcelero =
    "Un carcelero gigantesco de piel de piedra, con un manojo de llaves al cinto. Las armas "
    "corrientes se rompen contra él.";
inline constexpr std::string_view kDeathCarcelero =
    "Marmidosa parte en dos al carcelero, que gime con su último aliento: \"Yo, Tobal... el único "
    "que abría la reja... diciendo mi nombre...\"";
}  // namespace room47

namespace room48 {
// "Reja": door to room 47, opened by a password.
inline constexpr std::string_view kDescReja =
    "La reja de la celda. Por este lado tiene la misma placa: \"Solo obedezco a mi carcelero "
    "cuando dice su nombre.\"";
inline constexpr std::string_view kCrossReja = "Usted sale a los calabozos.";

// "Encapuchado": trader who wants "Receta".
inline constexpr std::string_view kDescEncapuchado =
    "Un prisionero encapuchado, sentado sin moverse sobre las cuchillas.";
inline constexpr std::string_view kRequestEncapuchado =
    "\"Me quitaron lo único que tenía: una receta de cocina escrita de mi puño y letra. ¿La ha "
    "visto usted?\"";
inline constexpr std::string_view kAdviceEncapuchado =
    "\"¡Mi receta! Le diré algo que sé de esta casa: la hija del Hechicero no lleva el apellido "
    "de su padre, sino el de su madre.\"";
}  // namespace room48

namespace room49 {
// "Puerta Gris": door to room 47.
inline constexpr std::string_view kDescPuertaGris = "La puerta gris que da a los calabozos.";
inline constexpr std::string_view kCrossPuertaGris = "Usted sale a los calabozos.";

// "Inscripción": thing.
inline constexpr std::string_view kDescInscripcion =
    "En el suelo, en letras de bronce: \"Aquí comienza la prueba de los anillos. Siga con el "
    "anillo elegido y deje los demás.\"";

// "Arco": thing.
inline constexpr std::string_view kDescArco =
    "Un arco de caza, de madera flexible, con una flecha ya preparada.";

// "Túnel": protected door to room 14, safe only carrying "Arco".
inline constexpr std::string_view kDescTunel =
    "Un túnel con forma de arco. Sobre la entrada hay tallado un arco de caza y una leyenda: "
    "\"Sin él, nadie pase.\"";
inline constexpr std::string_view kCrossTunel =
    "Usted recorre el túnel con el arco en la mano y sale a un comedor enorme.";

// "Puerta Verde": barred door to room 50, fatal carrying "Anillo de oro".
inline constexpr std::string_view kDescPuertaVerde =
    "Una puerta verde. En el marco tiene tallado un anillo de oro partido en dos.";
inline constexpr std::string_view kCrossPuertaVerde = "Usted entra en una sala vacía.";
}  // namespace room49

namespace room50 {
// "Puerta Verde": barred door to room 49, fatal carrying "Anillo de oro".
inline constexpr std::string_view kDescPuertaVerde = "La puerta verde, con su anillo de oro partido en dos.";
inline constexpr std::string_view kCrossPuertaVerde = "Usted vuelve a la antesala de vidrieras rojas.";

// "Puerta Azul": barred door to room 51, fatal carrying "Anillo de plata".
inline constexpr std::string_view kDescPuertaAzul =
    "Una puerta azul. En el marco tiene tallado un anillo de plata partido en dos.";
inline constexpr std::string_view kCrossPuertaAzul =
    "Usted entra en otra sala vacía, idéntica a la anterior.";
}  // namespace room50

namespace room51 {
// "Puerta Azul": barred door to room 50, fatal carrying "Anillo de plata".
inline constexpr std::string_view kDescPuertaAzul = "La puerta azul, con su anillo de plata partido en dos.";
inline constexpr std::string_view kCrossPuertaAzul = "Usted vuelve a la sala anterior.";

// "Puerta Blanca": barred door to room 52, fatal carrying "Anillo de bronce".
inline constexpr std::string_view kDescPuertaBlanca =
    "Una puerta blanca. En el marco tiene tallado un anillo de bronce partido en dos.";
inline constexpr std::string_view kCrossPuertaBlanca =
    "Usted entra en una tercera sala, idéntica a las otras dos.";
}  // namespace room51

namespace room52 {
// "Puerta Blanca": barred door to room 51, fatal carrying "Anillo de bronce".
inline constexpr std::string_view kDescPuertaBlanca =
    "La puerta blanca, con su anillo de bronce partido en dos.";
inline constexpr std::string_view kCrossPuertaBlanca = "Usted vuelve a la sala anterior.";

// "Puerta triangular": protected door to room 53, safe only carrying "Cinta de Moebius".
inline constexpr std::string_view kDescPuertaTriangular =
    "Una puerta triangular. En el dintel se lee: \"Solo pasa quien lleva el anillo que no tiene "
    "revés.\"";
inline constexpr std::string_view kCrossPuertaTriangular =
    "Usted cruza la puerta triangular y llega ante una muralla altísima.";
}  // namespace room52

namespace room53 {
// "Puerta triangular": protected door to room 52, safe only carrying "Cinta de Moebius".
inline constexpr std::string_view kDescPuertaTriangular =
    "La puerta triangular. Sin el anillo que no tiene revés, no la cruce.";
inline constexpr std::string_view kCrossPuertaTriangular = "Usted vuelve a la última sala de la prueba.";

// "Puente": protected door to room 54, safe only carrying "Grabado".
inline constexpr std::string_view kDescPuente =
    "Un puente tan delgado que parece dibujado en el aire. Solo sostiene a quien ya se ha visto a "
    "sí mismo cruzándolo.";
inline constexpr std::string_view kCrossPuente =
    "Usted cruza el puente sin mirar abajo y llega ante una pirámide enorme.";

// "Muralla": breakable, broken by "NADA".
inline constexpr std::string_view kDescMuralla =
    "La tercera muralla, lisa como un espejo. Detrás se oye cantar a los pájaros. Nada en el "
    "mundo podrá romperla.";

// "Guardián": trader who wants "Sombrero".
inline constexpr std::string_view kDescGuardian = "Un guardián con armadura que suda a chorros bajo el sol.";
inline constexpr std::string_view kRequestGuardian =
    "\"¡Qué calor! Este sol me está cociendo dentro de la armadura.\"";
inline constexpr std::string_view kAdviceGuardian =
    "\"Gracias. Le contaré una historia: hubo una vez un héroe que mató a una serpiente gigante "
    "con una simple aguja.\"";
}  // namespace room53

namespace room54 {
// "Puente": protected door to room 53, safe only carrying "Grabado".
inline constexpr std::string_view kDescPuente = "El puente que parece dibujado en el aire.";
inline constexpr std::string_view kCrossPuente =
    "Usted cruza el puente y vuelve a los límites de la Morvandia.";

// "Columna de Hielo": breakable, broken by "Antorcha".
inline constexpr std::string_view kDescColumnaDeHielo =
    "Una columna de hielo azul, dura como el diamante. Dentro se adivina una puerta de roble. "
    "Solo el fuego podría con ella.";

// "Puerta de Roble": riddle door to room 55, hidden in "Columna de Hielo".
inline constexpr std::string_view kDescPuertaDeRoble =
    "Una puerta de roble con un reloj de arena tallado, puesto del revés.";
inline constexpr std::string_view kCrossPuertaDeRoble = "Usted entra en las habitaciones del Hechicero.";
inline constexpr std::string_view kQuestionPuertaDeRoble = "¿Quién invirtió el reloj de Caronte?";
}  // namespace room54

namespace room55 {
// "Puerta de Roble": door to room 54.
inline constexpr std::string_view kDescPuertaDeRoble = "La puerta de roble que da a la pirámide.";
inline constexpr std::string_view kCrossPuertaDeRoble = "Usted sale a la pirámide.";

// "Hechicero": trader who wants "Marmidosa".
inline constexpr std::string_view kDescHechicero =
    "Un anciano de túnica estrellada y mirada triste, que le observa sin miedo.";
inline constexpr std::string_view kRequestHechicero = "No desea hablar con usted.";
inline constexpr std::string_view kAdviceHechicero =
    "\"Gracias por devolverme mi espada. Yo no soy su enemigo: todo fue obra de mi hija. Rompa la "
    "carta que ella dejó en la Torre de Cristal y sabrá la verdad.\"";
}  // namespace room55

}  // namespace content::world_texts
