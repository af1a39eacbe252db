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
// "Wooden Tablet" and the "Chalice", whose lines are split by carriage returns.
namespace content::world_texts_english {

namespace room01 {
// "Door": door to room 2.
inline constexpr std::string_view kDescPuerta =
    "An oak door with no lock. A thread of light slips in through the crack beneath it.";
inline constexpr std::string_view kCrossPuerta = "You step out into a dazzling corridor of white marble.";
}  // namespace room01

namespace room02 {
// "Door": door to room 1.
inline constexpr std::string_view kDescPuerta = "The door of the dark room where you woke.";
inline constexpr std::string_view kCrossPuerta = "You go back into the guest room. Everything is dark again.";

// "Thorn Door": door to room 6.
inline constexpr std::string_view kDescPuertaDeEspinos =
    "A door made of interwoven thorny branches. It smells of resin.";
inline constexpr std::string_view kCrossPuertaDeEspinos =
    "You slip between the thorns and enter the Woodcutter's room.";

// "Metal Door": protected door to room 7, safe only carrying "Handkerchief".
inline constexpr std::string_view kDescPuertaDeMetal =
    "A door of rusted metal. From under it seeps a stench so thick that no one would go through "
    "without covering their nose with a handkerchief.";
inline constexpr std::string_view kCrossPuertaDeMetal =
    "You go through with the handkerchief over your nose. The stench of the kitchen is unbearable.";

// "Black Door": door to room 3.
inline constexpr std::string_view kDescPuertaNegra =
    "A door lacquered in black. Wisps of smoke escape around its edges.";
inline constexpr std::string_view kCrossPuertaNegra = "You enter a room heavy with smoke.";

// "Blue Door": riddle door to room 4.
inline constexpr std::string_view kDescPuertaAzul =
    "A blue door with a girl's face carved in its center. Her wooden lips seem to be waiting for "
    "someone to speak a name.";
inline constexpr std::string_view kCrossPuertaAzul = "You enter a room full of portraits.";
inline constexpr std::string_view kQuestionPuertaAzul = "What is the name of the Wizard's daughter?";

// "Golden Door": door to room 8.
inline constexpr std::string_view kDescPuertaDeOro =
    "A door of solid gold, cold to the touch. Behind it you hear running water.";
inline constexpr std::string_view kCrossPuertaDeOro = "You step out onto some very strange terraces.";

// "Griffin": creature killed only by "Dagger".
inline constexpr std::string_view kDescGrifo =
    "A griffin, half eagle and half lion, guards the corridor. Its claws are of steel, but its "
    "breast has no feathers and the skin looks soft: a short blade would sink into it.";
inline constexpr std::string_view kDeathGrifo =
    "The griffin writhes and shrieks: \"Forgive me, Nelu! I can no longer guard your blue door!\" "
    "Then it lies still.";
}  // namespace room02

namespace room03 {
// "Black Door": door to room 2.
inline constexpr std::string_view kDescPuertaNegra = "The black door you came in by.";
inline constexpr std::string_view kCrossPuertaNegra = "You step out into the corridor, coughing.";

// "Scales": thing.
inline constexpr std::string_view kDescBalanza =
    "A small pair of pan scales. As long as you carry them, you can weigh anything that can be "
    "carried.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "Written in a trembling hand: \"I die at the hands of the one who shut me in here. You who "
    "read this will be, without knowing it, the instrument of my revenge.\"";
}  // namespace room03

namespace room04 {
// "Blue Door": door to room 2.
inline constexpr std::string_view kDescPuertaAzul = "The blue door that leads to the corridor.";
inline constexpr std::string_view kCrossPuertaAzul = "You step out into the corridor.";

// "Handkerchief": thing.
inline constexpr std::string_view kDescPanuelo =
    "A silk handkerchief, still perfumed. Two initials are embroidered in one corner: N. D.";

// "Letter": thing.
inline constexpr std::string_view kDescCarta =
    "\"To whoever finds this letter: my father, the Wizard, keeps me shut in the Crystal Tower, "
    "beyond the second river. Only I know the way out of Morvandia. Come and find me. Nelu.\"";

// "Hole": passage to room 5.
inline constexpr std::string_view kDescAgujero =
    "A hole in the wall, level with the floor. A person could barely squeeze through on all fours.";
inline constexpr std::string_view kCrossAgujero =
    "You crawl through the hole and, as you come out, everything looks like a toy.";
}  // namespace room04

namespace room05 {
// "Hole": passage to room 4.
inline constexpr std::string_view kDescAgujero = "The hole you came through, level with the floor.";
inline constexpr std::string_view kCrossAgujero = "You crawl back to the room of portraits.";

// "Window": breakable, broken by "Glass Cutter".
inline constexpr std::string_view kDescVentana =
    "A small window of thick glass, with neither hinges nor latch. Beyond it you glimpse trees. It "
    "does not open: the glass would have to be cut.";

// "Passage": passage to room 13, hidden in "Window".
inline constexpr std::string_view kDescPasadizo =
    "A narrow passage that opens behind the cut glass. It slopes downward and seems to have no "
    "way back.";
inline constexpr std::string_view kCrossPasadizo =
    "You slide down the passage and land in some gardens. When you turn around, the passage is "
    "gone.";

// "Trunk Door": door to room 10, opened by a password.
inline constexpr std::string_view kDescPuertaDelBaul =
    "The lid of the trunk serves as a door. A huge mouth is painted on it, its throat in full "
    "view, as if it were about to swallow something.";
inline constexpr std::string_view kCrossPuertaDelBaul =
    "You climb into the trunk. It is much bigger inside than outside.";
}  // namespace room05

namespace room06 {
// "Thorn Door": door to room 2.
inline constexpr std::string_view kDescPuertaDeEspinos = "The thorn door that leads to the corridor.";
inline constexpr std::string_view kCrossPuertaDeEspinos =
    "You step out into the corridor, a little scratched.";

// "Dagger": thing.
inline constexpr std::string_view kDescDaga =
    "A short dagger with a very sharp blade. A dragon is engraved on its hilt.";

// "Bottle of Wine": thing.
inline constexpr std::string_view kDescBotellaDeVino =
    "A bottle of old wine, still full. Someone thirsty would be grateful for it.";

// "Axe": thing.
inline constexpr std::string_view kDescHacha =
    "A woodcutter's axe, heavy and well sharpened. With it you could fell any tree.";
}  // namespace room06

namespace room07 {
// "Metal Door": protected door to room 2, safe only carrying "Handkerchief".
inline constexpr std::string_view kDescPuertaDeMetal =
    "The metal door that leads to the corridor. Without the handkerchief over your nose, you "
    "would not take one step in this air.";
inline constexpr std::string_view kCrossPuertaDeMetal =
    "You step out into the corridor and at last breathe clean air.";

// "Recipe": thing.
inline constexpr std::string_view kDescReceta =
    "A recipe in a neat hand: \"Prisoner soup. Take one tender prisoner, three onions and salt. "
    "Simmer over a low fire until it stops screaming.\" It is signed by the cook of the house.";

// "Leg of Mutton": thing.
inline constexpr std::string_view kDescMusloDeCarnero =
    "A roast leg of mutton, huge and still greasy. It would be enough to sate a wild beast.";

// "Fish": thing.
inline constexpr std::string_view kDescPescado = "A fresh fish. It would make any cat's mouth water.";
}  // namespace room07

namespace room08 {
// "Golden Door": door to room 2.
inline constexpr std::string_view kDescPuertaDeOro = "The golden door that leads to the corridor.";
inline constexpr std::string_view kCrossPuertaDeOro = "You go back to the marble corridor.";

// "Spiral Stairs": passage to room 11.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "A spiral staircase that goes down toward the murmur of the river.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "You go down and down in a spiral to the bank of a dark river.";

// "Hourglass": thing.
inline constexpr std::string_view kDescRelojDeArena =
    "An hourglass of ancient glass. Whoever has it will always know when their time is running "
    "out.";

// "Chair": thing.
inline constexpr std::string_view kDescSilla =
    "A wooden chair, sturdy and comfortable. Anyone weary would be grateful for it.";
}  // namespace room08

namespace room09 {
// "Spiral Stairs": passage to room 8.
inline constexpr std::string_view kDescEscaleraDeCaracol = "A spiral staircase going up.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "You climb the spiral stairs and, without knowing how, come out onto the terraces.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "Scrawled in the mud: \"Do not feed the monster. Finish it off: it has no defense but its "
    "hunger.\"";

// "Monster": trader who wants "Leg of Mutton".
inline constexpr std::string_view kDescMonstruo =
    "A hairy hulk chained to the wall, with fangs as long as daggers. Its yellow eyes follow "
    "your every move.";
inline constexpr std::string_view kRequestMonstruo = "\"Grrrrr... Hungry... Grrrrr!\"";
inline constexpr std::string_view kAdviceMonstruo =
    "\"You beware Wizard. Wizard bad, bad. You find sword Marmidosa. With Marmidosa stab all. "
    "All, all!\"";
}  // namespace room09

namespace room10 {
// "Trunk Door": door to room 5.
inline constexpr std::string_view kDescPuertaDelBaul = "The lid of the trunk, seen from inside.";
inline constexpr std::string_view kCrossPuertaDelBaul = "You climb out of the trunk into the dollhouse.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "Carved in the wood: \"Not every dragon deserves death. Some would rather have a gift.\"";

// "Green Stone": thing.
inline constexpr std::string_view kDescPiedraVerde =
    "A green stone, heavy and hard as diamond. It seems made for knocking down walls.";

// "Cat": trader who wants "Fish".
inline constexpr std::string_view kDescGato =
    "A huge black cat, sprawled on a cushion. It looks at you with disdain and licks its lips.";
inline constexpr std::string_view kRequestGato =
    "The cat hisses: \"Do not bother me. One speaks to a cat only with a fish in hand.\"";
inline constexpr std::string_view kAdviceGato =
    "The cat purrs: \"Thank you, human. I will tell you a secret: the green stone will knock down "
    "the second wall.\"";
}  // namespace room10

namespace room11 {
// "Spiral Stairs": passage to room 9.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "A spiral staircase climbing into the darkness. It is not the one you came down: from above "
    "come growls and the smell of a wild beast.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "You climb in a spiral up to a dungeon. The air smells of wild beast.";

// "Caronte": trader who wants "Hourglass".
inline constexpr std::string_view kDescCaronte =
    "An old, stooped ferryman, leaning on his pole. He watches the black water as if waiting for "
    "something.";
inline constexpr std::string_view kRequestCaronte =
    "\"Since the dwarf Ek turned my hourglass upside down, I do not know when to set sail. Bring "
    "me another and I will tell you something worth knowing.\"";
inline constexpr std::string_view kAdviceCaronte =
    "\"Thank you. Now I know when to set sail. Listen: the key to the wall lies inside the "
    "white.\"";

// "Boat": thing.
inline constexpr std::string_view kDescBote =
    "A boat of black wood, enormously heavy. Its place is on the bank wrapped in mist.";

// "Black River": passage to room 12.
inline constexpr std::string_view kDescRioNegro =
    "A river of slow, black water. You cannot see the other bank, but it does not look deep.";
inline constexpr std::string_view kCrossRioNegro =
    "You wade across the river, the black water up to your chest, and reach a bank wrapped in "
    "mist.";
}  // namespace room11

namespace room12 {
// "Black River": passage to room 11.
inline constexpr std::string_view kDescRioNegro = "The Black River. The other bank lies behind the mist.";
inline constexpr std::string_view kCrossRioNegro =
    "You wade across the river again and reach the first bank.";

// "Ivory Tree": breakable, broken by "Axe".
inline constexpr std::string_view kDescArbolDeMarfil =
    "A tree as white as ivory, with a thick trunk. Struck, it sounds hollow, as if it held "
    "something inside. Only an axe could get the better of it.";

// "Mace": thing, hidden in "Ivory Tree".
inline constexpr std::string_view kDescMaza =
    "A huge iron mace, enormously heavy. With it you could knock down a wall.";

// "Wall": breakable, broken by "Mace".
inline constexpr std::string_view kDescMuralla =
    "The first wall of Morvandia, of solid stone. No ordinary tool makes a dent in it: it would "
    "take something very heavy.";

// "Iron Avenue": passage to room 13, hidden in "Wall".
inline constexpr std::string_view kDescAvenidaDeHierro =
    "An avenue paved with iron plates, opened up behind the fallen wall.";
inline constexpr std::string_view kCrossAvenidaDeHierro =
    "You walk along the iron avenue and reach some gardens.";
}  // namespace room12

namespace room13 {
// "Iron Avenue": passage to room 12.
inline constexpr std::string_view kDescAvenidaDeHierro = "The iron avenue that leads to the river.";
inline constexpr std::string_view kCrossAvenidaDeHierro =
    "You walk along the iron avenue to the bank wrapped in mist.";

// "Wooden Door": door to room 14.
inline constexpr std::string_view kDescPuertaDeMadera =
    "A plain wooden door, with a drawing of plates and cutlery.";
inline constexpr std::string_view kCrossPuertaDeMadera = "You enter a huge dining room.";

// "Yellow Door": door to room 17, opened by a password.
inline constexpr std::string_view kDescPuertaAmarilla =
    "A yellow door reinforced with platinum. It bears a plate: \"Only the name of the one who "
    "built Morvandia opens me.\"";
inline constexpr std::string_view kCrossPuertaAmarilla = "You enter a dazzling room.";

// "Cloth Door": door to room 15.
inline constexpr std::string_view kDescPuertaDeTela = "A door of cloth sewn with a thousand threads.";
inline constexpr std::string_view kCrossPuertaDeTela = "You push the cloth aside and enter a tailor's shop.";

// "Green Door": door to room 16.
inline constexpr std::string_view kDescPuertaVerde = "A humble green door, its paint peeling.";
inline constexpr std::string_view kCrossPuertaVerde = "You enter the gardener's room.";

// "Red Door": door to room 18.
inline constexpr std::string_view kDescPuertaRoja =
    "A red door, warm to the touch. A flickering light shows beneath it.";
inline constexpr std::string_view kCrossPuertaRoja = "You enter a hall full of lit candles.";

// "Stone": thing.
inline constexpr std::string_view kDescPiedra =
    "A round stone the size of a fist. It would do to break something hard, such as a shell.";

// "Gardener": trader who wants "Axe".
inline constexpr std::string_view kDescJardinero =
    "A gardener with a green beard, at the foot of a gigantic fir tree.";
inline constexpr std::string_view kRequestJardinero =
    "\"Can you not see I am busy? With this knife it will take me years to fell the fir.\"";
inline constexpr std::string_view kAdviceJardinero =
    "\"An axe at last! Listen: of the rings you find along the way, keep only the one that suits "
    "you. The others bring danger and death.\"";
}  // namespace room13

namespace room14 {
// "Wooden Door": door to room 13.
inline constexpr std::string_view kDescPuertaDeMadera = "The wooden door that leads to the gardens.";
inline constexpr std::string_view kCrossPuertaDeMadera = "You step out into the gardens.";

// "Tunnel": protected door to room 49, safe only carrying "Bow".
inline constexpr std::string_view kDescTunel =
    "The mouth of a tunnel curved like a bow. Above it a hunting bow is carved, with a legend: "
    "\"Without it, let no one pass.\"";
inline constexpr std::string_view kCrossTunel =
    "You walk through the tunnel, bow in hand, and reach a circular room.";

// "Egg": breakable, broken by "Stone".
inline constexpr std::string_view kDescHuevo =
    "A huge egg on top of the table. Something inside moves and whimpers. The shell is hard, but "
    "a good blow with a stone would break it.";

// "Dinosaur": trader who wants "Rattle", hidden in "Egg".
inline constexpr std::string_view kDescDinosaurio =
    "A newborn dinosaur, with bits of shell still stuck to its head.";
inline constexpr std::string_view kRequestDinosaurio =
    "\"Waaah! Waaah!\" The little dinosaur cries and cannot be comforted. What could calm it?";
inline constexpr std::string_view kAdviceDinosaurio =
    "\"Glup. When something scares me I say GLUP. The trunk in the dollhouse is as timid as I "
    "am: it only opens if someone says the same to it.\"";
}  // namespace room14

namespace room15 {
// "Cloth Door": door to room 13.
inline constexpr std::string_view kDescPuertaDeTela = "The cloth door that leads to the gardens.";
inline constexpr std::string_view kCrossPuertaDeTela =
    "You step out into the gardens, brushing threads off yourself.";

// "Devil Doll": thing.
inline constexpr std::string_view kDescMunecoDiabolico =
    "A rag doll in the shape of a young man. A pin is stuck in its right leg.";

// "Needle": thing.
inline constexpr std::string_view kDescAguja =
    "A silver needle, long and so fine that it would slip between the scales of any beast.";
}  // namespace room15

namespace room16 {
// "Green Door": door to room 13.
inline constexpr std::string_view kDescPuertaVerde = "The green door that leads to the gardens.";
inline constexpr std::string_view kCrossPuertaVerde = "You step out into the gardens.";

// "Glass Cutter": thing.
inline constexpr std::string_view kDescCortaCristales = "A diamond-tipped tool for cutting glass.";

// "Hat": thing.
inline constexpr std::string_view kDescSombrero = "A wide-brimmed straw hat. It keeps off the sun very well.";
}  // namespace room16

namespace room17 {
// "Yellow Door": door to room 13.
inline constexpr std::string_view kDescPuertaAmarilla = "The yellow door that leads to the gardens.";
inline constexpr std::string_view kCrossPuertaAmarilla = "You step out into the gardens.";

// "Diamond Rose": thing.
inline constexpr std::string_view kDescRosaDiamante =
    "A rose carved from a single diamond. They say it was born at the bottom of a lake and that "
    "only there does it truly shine.";

// "Gold Ring": thing.
inline constexpr std::string_view kDescAnilloDeOro =
    "A gold ring, gleaming and cold. It looks too beautiful to be trusted.";

// "Harp": thing.
inline constexpr std::string_view kDescArpa =
    "A small harp with golden strings. A musician would give anything for it.";

// "Purse": thing.
inline constexpr std::string_view kDescBolsa = "A leather purse full of gold coins.";
}  // namespace room17

namespace room18 {
// "Red Door": door to room 13.
inline constexpr std::string_view kDescPuertaRoja = "The red door that leads to the gardens.";
inline constexpr std::string_view kCrossPuertaRoja = "You step out into the gardens.";

// "White Door": door to room 20.
inline constexpr std::string_view kDescPuertaBlanca = "A white door, painted with toy soldiers and dolls.";
inline constexpr std::string_view kCrossPuertaBlanca = "You enter a room crammed with toys.";

// "Stairs": passage to room 19.
inline constexpr std::string_view kDescEscalera = "A worn stone staircase climbing into the darkness.";
inline constexpr std::string_view kCrossEscalera = "You climb the stairs to a very ancient room.";

// "Dragon": trader who wants "Dagger".
inline constexpr std::string_view kDescDragon =
    "An old dragon with gray scales, coiled beside the candles. Around its neck hangs a sheath "
    "made to fit a dagger, and it never takes its eye off you.";
inline constexpr std::string_view kRequestDragon = "It does not wish to speak with you.";
inline constexpr std::string_view kAdviceDragon =
    "\"Thank you. It is the dagger I lost. I will tell you a secret: Morvandia was built by "
    "Ferandu Olvesk, and the yellow door of the gardens opens to his name.\"";
}  // namespace room18

namespace room19 {
// "Stairs": passage to room 18.
inline constexpr std::string_view kDescEscalera = "The stairs that go down to the hall of candles.";
inline constexpr std::string_view kCrossEscalera = "You go down to the hall of candles.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "In faded letters, almost worn away: \"Who wants to live forever?\"";

// "Immortal": creature killed only by "Bow".
inline constexpr std::string_view kDescInmortal =
    "An old man with skin like parchment, who has been here for centuries and begs with his eyes "
    "for someone to end his life. At his feet lies a quiver full of arrows, but no bow.";
inline constexpr std::string_view kDeathInmortal =
    "The arrow pierces the Immortal, who smiles: \"Thank you. At last I rest. Listen: the third "
    "barrier you must break is not in the third wall, but in you.\"";
}  // namespace room19

namespace room20 {
// "White Door": door to room 18.
inline constexpr std::string_view kDescPuertaBlanca = "The white door that leads to the hall of candles.";
inline constexpr std::string_view kCrossPuertaBlanca = "You go back to the hall of candles.";

// "Stone Door": door to room 21.
inline constexpr std::string_view kDescPuertaDePiedra = "A stone door, heavy and covered in moss.";
inline constexpr std::string_view kCrossPuertaDePiedra =
    "You push the stone door open and step out into some ruins.";

// "Pogo Stick": thing.
inline constexpr std::string_view kDescSaltador =
    "A toy pogo stick: a pole with a big spring at its end. With it you could drop from a great "
    "height without getting hurt.";

// "Rattle": thing.
inline constexpr std::string_view kDescSonajero = "A silver baby rattle. It would calm the worst crybaby.";

// "Snow Talisman": thing.
inline constexpr std::string_view kDescTalismanDeNieve =
    "A crystal talisman holding a snowflake that never melts. It is always icy: not even boiling "
    "water could warm it.";
}  // namespace room20

namespace room21 {
// "Stone Door": door to room 20.
inline constexpr std::string_view kDescPuertaDePiedra = "The stone door that leads to the toy room.";
inline constexpr std::string_view kCrossPuertaDePiedra = "You go back to the toy room.";

// "Iron Door": door to room 22.
inline constexpr std::string_view kDescPuertaDeHierro =
    "A dented iron door: the door of the Ogre's house. A smell of carrion comes from behind it.";
inline constexpr std::string_view kCrossPuertaDeHierro =
    "You enter a filthy hall. The smell of carrion turns your stomach.";

// "Stairs": passage to room 27.
inline constexpr std::string_view kDescEscalera = "A staircase going down among the rubble.";
inline constexpr std::string_view kCrossEscalera = "You go down into some damp underground galleries.";

// "Desert": passage to room 34.
inline constexpr std::string_view kDescDesierto = "To the south, the desert stretches away out of sight.";
inline constexpr std::string_view kCrossDesierto =
    "You walk for hours through the desert until you reach an oasis.";
}  // namespace room21

namespace room22 {
// "Iron Door": door to room 21.
inline constexpr std::string_view kDescPuertaDeHierro = "The iron door that leads to the ruins.";
inline constexpr std::string_view kCrossPuertaDeHierro = "You step out into the ruins.";

// "Gray Door": door to room 24.
inline constexpr std::string_view kDescPuertaGris = "A gray door covered in frost.";
inline constexpr std::string_view kCrossPuertaGris = "You step out into a frozen courtyard.";

// "Bronze Ring": thing.
inline constexpr std::string_view kDescAnilloDeBronce =
    "A bronze ring, a little dented. Someone lost it here long ago.";
}  // namespace room22

namespace room23 {
// "Blue Door": door to room 24.
inline constexpr std::string_view kDescPuertaAzul = "The blue door that leads to the courtyard.";
inline constexpr std::string_view kCrossPuertaAzul = "You step out into the courtyard.";

// "Canvas": thing.
inline constexpr std::string_view kDescLienzo =
    "A canvas with nothing painted on it but three lines that cross one another and form a "
    "triangle.";

// "Engraving": thing.
inline constexpr std::string_view kDescGrabado =
    "An engraving that shows you yourself crossing a bridge, with this very engraving under your "
    "arm.";
}  // namespace room23

namespace room24 {
// "Gray Door": door to room 22.
inline constexpr std::string_view kDescPuertaGris = "The gray door that leads to the reception hall.";
inline constexpr std::string_view kCrossPuertaGris = "You enter the reception hall.";

// "Blue Door": door to room 23.
inline constexpr std::string_view kDescPuertaAzul = "A blue door smeared with paint of every color.";
inline constexpr std::string_view kCrossPuertaAzul = "You enter a painter's room.";

// "Green Door": door to room 25.
inline constexpr std::string_view kDescPuertaVerde = "A green door hung with bells that make no sound.";
inline constexpr std::string_view kCrossPuertaVerde = "You enter the Minstrel's rooms.";

// "Black Door": door to room 26.
inline constexpr std::string_view kDescPuertaNegra =
    "A black door, covered in huge scratches and the prints of gigantic hands.";
inline constexpr std::string_view kCrossPuertaNegra =
    "You enter the Ogre's bedchamber. The air is unbreathable.";
}  // namespace room24

namespace room25 {
// "Green Door": door to room 24.
inline constexpr std::string_view kDescPuertaVerde = "The green door that leads to the courtyard.";
inline constexpr std::string_view kCrossPuertaVerde = "You step out into the courtyard.";

// "Stairs": protected door to room 28, safe only carrying "Shield of Achilles".
inline constexpr std::string_view kDescEscalera =
    "A staircase sinking into the earth. From its depths comes the whistle of arrows: no one goes "
    "down it alive without a good shield.";
inline constexpr std::string_view kCrossEscalera =
    "You go down behind the shield. The arrows glance off it until you reach the catacombs.";

// "Rope": thing.
inline constexpr std::string_view kDescCuerda =
    "A long, strong rope with a hook at one end. It would do for crossing a river.";

// "Minstrel": trader who wants "Harp".
inline constexpr std::string_view kDescJuglar =
    "A skinny minstrel, dressed in faded colors, sitting on a trunk.";
inline constexpr std::string_view kRequestJuglar =
    "\"How dull! Without an instrument I cannot play a single song.\"";
inline constexpr std::string_view kAdviceJuglar =
    "\"A harp! In payment, some advice: if you want to go down to the catacombs, take with you "
    "something that came out of the forge of Vulcan.\"";
}  // namespace room25

namespace room26 {
// "Black Door": door to room 24.
inline constexpr std::string_view kDescPuertaNegra = "The black door that leads to the courtyard.";
inline constexpr std::string_view kCrossPuertaNegra = "You step out into the courtyard, breathing deeply.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "On the wall, in huge letters: \"Get out of here, or I will eat you alive!\"";

// "Ogre": creature killed only by "Bucket of Water".
inline constexpr std::string_view kDescOgro =
    "A gigantic ogre sleeps snoring on a heap of bones. He has not bathed in years: grime covers "
    "him like a crust.";
inline constexpr std::string_view kDeathOgro =
    "The water pours over the Ogre, who melts away like mud, shouting: \"You will never leave the "
    "lake with Marmidosa so easily!\" The bucket fills up again by itself.";
}  // namespace room26

namespace room27 {
// "Stairs": passage to room 21.
inline constexpr std::string_view kDescEscalera = "The stairs that go up to the ruins.";
inline constexpr std::string_view kCrossEscalera = "You go up to the ruins.";

// "Tunnel": protected door to room 28, safe only carrying "Shield of Achilles".
inline constexpr std::string_view kDescTunel =
    "A tunnel that goes down toward the catacombs. Its walls bristle with arrows: no one gets "
    "through it alive without a shield.";
inline constexpr std::string_view kCrossTunel =
    "You advance behind the shield, which stops a rain of arrows, and reach the catacombs.";

// "Torch": thing.
inline constexpr std::string_view kDescAntorcha =
    "A torch that burns without burning away. Its heat would melt the hardest ice.";
}  // namespace room27

namespace room28 {
// "Tunnel": protected door to room 27, safe only carrying "Shield of Achilles".
inline constexpr std::string_view kDescTunel =
    "The tunnel that goes up to the underground galleries, bristling with arrows. Without a "
    "shield, do not try it.";
inline constexpr std::string_view kCrossTunel =
    "You climb the tunnel behind the shield and reach the underground galleries.";

// "Stairs": protected door to room 25, safe only carrying "Shield of Achilles".
inline constexpr std::string_view kDescEscalera =
    "The stairs that go up to the Minstrel's rooms. Arrows sweep them from top to bottom.";
inline constexpr std::string_view kCrossEscalera = "You climb the stairs, protected by the shield.";

// "Passage": passage to room 29.
inline constexpr std::string_view kDescPasadizo = "A passage from which comes a roar of water.";
inline constexpr std::string_view kCrossPasadizo =
    "You follow the passage to the brink of some enormous falls.";

// "Bat Skeleton": thing.
inline constexpr std::string_view kDescEsqueletoDeMurcielago =
    "The complete skeleton of a giant bat, without a single bone missing. A collector would pay "
    "well for it.";
}  // namespace room28

namespace room29 {
// "Passage": passage to room 28.
inline constexpr std::string_view kDescPasadizo = "The passage that leads back to the catacombs.";
inline constexpr std::string_view kCrossPasadizo = "You go back to the catacombs.";

// "Silver Ring": thing.
inline constexpr std::string_view kDescAnilloDePlata = "A ring of fine silver, shining in spite of the damp.";

// "Waterfall": passage to room 31.
inline constexpr std::string_view kDescCatarata =
    "The waters plunge into the abyss. Whoever leaps in here will not be able to come back the "
    "same way.";
inline constexpr std::string_view kCrossCatarata =
    "You leap into the waterfall. You fall and fall until you sink into a deep lake and, to your "
    "amazement, you can breathe underwater.";
}  // namespace room29

namespace room31 {
// "Crevice": protected door to room 32, safe only carrying "Snow Talisman".
inline constexpr std::string_view kDescGrieta =
    "A crevice in the rock from which boiling water gushes. Only something very cold would "
    "protect you as you cross it.";
inline constexpr std::string_view kCrossGrieta =
    "The talisman wraps you in a gentle cold and you cross the crevice without being scalded.";

// "Grate": breakable, broken by "Pincers".
inline constexpr std::string_view kDescReja =
    "A grate of thick wire covers a hollow in the rock, through which you see a staircase going "
    "up. The wire would give way only to a good pair of pincers.";

// "Stairs": passage to room 35, hidden in "Grate".
inline constexpr std::string_view kDescEscalera =
    "The stairs that climb toward the surface behind the cut grate. There seems to be no way back "
    "by them.";
inline constexpr std::string_view kCrossEscalera =
    "You climb and climb the stairs until you come out on the floor of a cathedral.";

// "Golden Path": barred door to room 33, fatal carrying "Marmidosa".
inline constexpr std::string_view kDescSenderoDorado =
    "A path of golden sand climbing toward the shore. Melted swords lie along its sides: no sword "
    "has ever made it along this path.";
inline constexpr std::string_view kCrossSenderoDorado =
    "You follow the golden path and come out on the shore of the lake.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "Carved in a rock: \"Behind the crevice sleeps Marmidosa, the sword.\"";

// "Lake Maiden": trader who wants "Snow Talisman".
inline constexpr std::string_view kDescDoncellaDelLago =
    "A maiden with hair of waterweed, pale as the moon, floats above the bottom of the lake.";
inline constexpr std::string_view kRequestDoncellaDelLago =
    "\"All my life I have dreamed of entering the Crystal Cave just once, but the water of the "
    "crevice would scald me.\"";
inline constexpr std::string_view kAdviceDoncellaDelLago =
    "\"Thank you! Know that both halves of the manuscript are in the Crystal Tower. To reach the "
    "second, take the triangle with you.\"";
}  // namespace room31

namespace room32 {
// "Crevice": passage to room 31.
inline constexpr std::string_view kDescGrieta = "The crevice you came in by.";
inline constexpr std::string_view kCrossGrieta =
    "You cross the crevice again and come out at the bottom of the lake.";

// "Marmidosa": thing.
inline constexpr std::string_view kDescMarmidosa =
    "Marmidosa, the legendary sword. Its blade cuts steel as if it were butter and wounds what "
    "no ordinary weapon can wound.";
}  // namespace room32

namespace room33 {
// "Golden Path": barred door to room 31, fatal carrying "Marmidosa".
inline constexpr std::string_view kDescSenderoDorado =
    "The golden path that goes down to the bottom of the lake. No sword can pass along it.";
inline constexpr std::string_view kCrossSenderoDorado =
    "You go down the golden path to the bottom of the lake.";

// "Road": passage to room 36.
inline constexpr std::string_view kDescCamino = "A road that leads away toward the desert.";
inline constexpr std::string_view kCrossCamino = "You walk under a blazing sun to the desert.";
}  // namespace room33

namespace room34 {
// "Desert": passage to room 21.
inline constexpr std::string_view kDescDesierto = "The desert, stretching away to the north.";
inline constexpr std::string_view kCrossDesierto = "You cross the desert and reach the ruins.";

// "Camel Route": passage to room 35.
inline constexpr std::string_view kDescRutaDeLosCamellos = "A route marked by camel tracks.";
inline constexpr std::string_view kCrossRutaDeLosCamellos =
    "You follow the camel route to a towering cathedral.";

// "Bucket of Water": thing.
inline constexpr std::string_view kDescCuboDeAgua =
    "A bucket full of water from the pond. It is murky, but good enough to wash anybody.";

// "Beggar": trader who wants "Purse".
inline constexpr std::string_view kDescPordiosero = "A ragged beggar, sitting in the shade of a palm tree.";
inline constexpr std::string_view kRequestPordiosero =
    "The beggar says nothing. He only holds out his hand, asking for alms.";
inline constexpr std::string_view kAdvicePordiosero =
    "\"God reward you. I will give you some advice: the Ogre will die the day he takes a bath.\"";
}  // namespace room34

namespace room35 {
// "Camel Route": passage to room 34.
inline constexpr std::string_view kDescRutaDeLosCamellos = "The camel route, leading back to the oasis.";
inline constexpr std::string_view kCrossRutaDeLosCamellos = "You follow the camel route to the oasis.";

// "Door": door to room 36.
inline constexpr std::string_view kDescPuerta = "A side door of the cathedral.";
inline constexpr std::string_view kCrossPuerta = "You step out into a scorching desert.";

// "Rosary": thing.
inline constexpr std::string_view kDescRosario = "A rosary of wooden beads, worn with use.";

// "Bishop": trader who wants "Chair".
inline constexpr std::string_view kDescObispo =
    "An aged bishop, leaning on his crosier, his face lined with weariness.";
inline constexpr std::string_view kRequestObispo =
    "\"I am too tired to talk... and in this cathedral there is nowhere to sit.\"";
inline constexpr std::string_view kAdviceObispo =
    "\"Bless you. Know that only with the Snow Talisman can you reach Marmidosa.\"";
}  // namespace room35

namespace room36 {
// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "Carved in a rock: \"Do not cross the road in this direction carrying the object the bishop "
    "recommends: whoever carries it this way will not reach the lake alive.\"";

// "Road": barred door to room 33, fatal carrying "Snow Talisman".
inline constexpr std::string_view kDescCamino = "A road that leads toward a lake.";
inline constexpr std::string_view kCrossCamino = "You follow the road to the shore of a lake.";

// "Door": door to room 35.
inline constexpr std::string_view kDescPuerta = "The side door of the cathedral.";
inline constexpr std::string_view kCrossPuerta = "You enter the cathedral.";

// "Wall": breakable, broken by "Green Stone".
inline constexpr std::string_view kDescMuralla =
    "The second wall of Morvandia, of stone veined with green. A scent of flowers comes from the "
    "other side.";

// "Flower Avenue": passage to room 37, hidden in "Wall".
inline constexpr std::string_view kDescAvenidaDeLasFlores =
    "An avenue lined with flowers, opened up behind the fallen wall.";
inline constexpr std::string_view kCrossAvenidaDeLasFlores = "You walk along the flower avenue to a valley.";

// "Shield of Achilles": thing.
inline constexpr std::string_view kDescEscudoDeAquiles =
    "The shield of Achilles, forged by Vulcan. No arrow can pierce it.";
}  // namespace room36

namespace room37 {
// "Flower Avenue": passage to room 36.
inline constexpr std::string_view kDescAvenidaDeLasFlores = "The flower avenue, leading back to the desert.";
inline constexpr std::string_view kCrossAvenidaDeLasFlores = "You go back to the desert.";

// "Mountains": passage to room 38.
inline constexpr std::string_view kDescMontanas = "Snowy mountains. The highest of them is the Black Peak.";
inline constexpr std::string_view kCrossMontanas = "You climb the mountains to the summit of the Black Peak.";

// "Camel": trader who wants "Bottle of Wine".
inline constexpr std::string_view kDescCamello = "A camel with a mocking look, chewing its cud endlessly.";
inline constexpr std::string_view kRequestCamello =
    "\"More! I want more!\" The camel looks at you as if you owed it something to drink.";
inline constexpr std::string_view kAdviceCamello =
    "\"Hic! What good wine! In payment, a secret: I carried the Wizard's bride on my hump on her "
    "wedding day. Her name was Irma Dovi.\"";

// "Bag of Seeds": thing.
inline constexpr std::string_view kDescBolsaDeSemillas = "A bag of wheat seeds, ready for sowing.";
}  // namespace room37

namespace room38 {
// "Mountains": passage to room 37.
inline constexpr std::string_view kDescMontanas = "The mountains that lead down to the valley.";
inline constexpr std::string_view kCrossMontanas = "You come down the mountain to the valley.";

// "Precipice": protected door to room 40, safe only carrying "Pogo Stick".
inline constexpr std::string_view kDescPrecipicio =
    "A sheer precipice. Far below you can make out the rooftops of a city. To jump without "
    "something to cushion the fall would be death.";
inline constexpr std::string_view kCrossPrecipicio =
    "You jump. The spring of the pogo stick cushions the fall and you land safe and sound in a "
    "city.";

// "Hillside": passage to room 42.
inline constexpr std::string_view kDescLadera = "A gentle hillside sloping down toward some fields.";
inline constexpr std::string_view kCrossLadera = "You go down the hillside to a cultivated field.";

// "Wooden Door": door to room 39.
inline constexpr std::string_view kDescPuertaDeMadera =
    "The door of a hut. From inside comes the sound of prayer.";
inline constexpr std::string_view kCrossPuertaDeMadera = "You enter a monk's hut.";
}  // namespace room38

namespace room39 {
// "Wooden Door": door to room 38.
inline constexpr std::string_view kDescPuertaDeMadera = "The wooden door that leads to the summit.";
inline constexpr std::string_view kCrossPuertaDeMadera = "You step out onto the snowy summit.";

// "Monk": trader who wants "Rosary".
inline constexpr std::string_view kDescMonje =
    "A monk in a brown habit, his knees worn from so much praying.";
inline constexpr std::string_view kRequestMonje =
    "\"Forgive me, I am busy. My rosary broke and I have to pick up the beads.\"";
inline constexpr std::string_view kAdviceMonje =
    "\"Thank you, brother. If you want to go down the precipice, carry something to cushion the "
    "fall.\"";
}  // namespace room39

namespace room40 {
// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "Carved on a pedestal: \"Only those who built Morvandia know the way out.\"";

// "Tunnel": passage to room 21.
inline constexpr std::string_view kDescTunel = "A tunnel that leaves the city to the north.";
inline constexpr std::string_view kCrossTunel =
    "You walk through a very long tunnel and come out in the ruins.";

// "Stairs": passage to room 37.
inline constexpr std::string_view kDescEscalera = "An endless staircase going down from the city.";
inline constexpr std::string_view kCrossEscalera = "You go down the stairs to a valley.";

// "Iron Door": door to room 41.
inline constexpr std::string_view kDescPuertaDeHierro = "A rusty iron door, the door of a hut.";
inline constexpr std::string_view kCrossPuertaDeHierro = "You enter the Sage's hut.";

// "Crystal Statue": breakable, broken by "Glass Cutter".
inline constexpr std::string_view kDescEstatuaDeCristal =
    "The crystal statue of a young man clutching his right leg in pain. He seems to be "
    "breathing. The glass would have to be cut to set him free.";

// "Horante": trader who wants "Devil Doll", hidden in "Crystal Statue".
inline constexpr std::string_view kDescHorante =
    "A young man, now free of the glass, who limps on his right leg.";
inline constexpr std::string_view kRequestHorante = "\"Oh, my right leg! The pain will not let me speak...\"";
inline constexpr std::string_view kAdviceHorante =
    "\"Thank you, it no longer hurts. Find the two halves of the manuscript and read them in a "
    "mirror, line by line, one beside the other. Do what they say and Morvandia will let you "
    "go.\"";
}  // namespace room40

namespace room41 {
// "Iron Door": door to room 40.
inline constexpr std::string_view kDescPuertaDeHierro = "The iron door that leads to the city.";
inline constexpr std::string_view kCrossPuertaDeHierro = "You step out into the abandoned city.";

// "Sage": trader who wants "Bat Skeleton".
inline constexpr std::string_view kDescSabio =
    "An old man with a long beard, surrounded by skeletons, turning a twisted ring of paper "
    "between his fingers.";
inline constexpr std::string_view kRequestSabio =
    "\"Do not distract me. I am very busy with this twisted paper ring.\"";
inline constexpr std::string_view kAdviceSabio =
    "\"A bat for my collection! Know that nothing fascinates me like the Moebius strip: its inside "
    "becomes its outside. It is the only ring with no other side.\"";

// "Moebius Strip": thing.
inline constexpr std::string_view kDescCintaDeMoebius =
    "A strip of paper given a half twist and glued at its ends: a ring with only one side.";

// "Pendulum": thing.
inline constexpr std::string_view kDescPendulo = "The brass pendulum of a large wall clock.";
}  // namespace room41

namespace room42 {
// "Hillside": passage to room 38.
inline constexpr std::string_view kDescLadera = "The hillside that climbs to the summit of the Black Peak.";
inline constexpr std::string_view kCrossLadera = "You climb the hillside to the summit of the Black Peak.";

// "River": protected door to room 43, safe only carrying "Rope".
inline constexpr std::string_view kDescRio =
    "A river with a furious current. On the far bank stands a tree where a hook could catch. "
    "Without a rope, the river would sweep you away.";
inline constexpr std::string_view kCrossRio =
    "You throw the rope, the hook catches and you cross the river to the foot of a crystal "
    "tower.";

// "Pincers": thing.
inline constexpr std::string_view kDescTenazas =
    "A blacksmith's pincers, strong enough to cut the thickest wire.";

// "Farmer": trader who wants "Bag of Seeds".
inline constexpr std::string_view kDescLabrador = "An exhausted farmer, leaning on his hoe.";
inline constexpr std::string_view kRequestLabrador =
    "\"Too much land for one man alone... and not a single seed to sow.\"";
inline constexpr std::string_view kAdviceLabrador =
    "\"Thank you. A farmer's advice: things are not what they seem. Do not close your mind.\"";
}  // namespace room42

namespace room43 {
// "River": protected door to room 42, safe only carrying "Rope".
inline constexpr std::string_view kDescRio =
    "The furious river that separates the tower from the field. Without a rope it cannot be "
    "crossed.";
inline constexpr std::string_view kCrossRio =
    "You cross the river hanging from the rope and reach the cultivated field.";

// "Ebony": breakable, broken by "NADA".
inline constexpr std::string_view kDescEbano =
    "A block of ebony, harder than anything else. Nothing will ever break it.";

// "Iron Door": door to room 47.
inline constexpr std::string_view kDescPuertaDeHierro =
    "An iron door at the base of the tower. Moaning comes from beyond it.";
inline constexpr std::string_view kCrossPuertaDeHierro = "You go down into some dungeons.";

// "Spiral Stairs": passage to room 44.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "A spiral staircase of crystal that climbs up inside the tower.";
inline constexpr std::string_view kCrossEscaleraDeCaracol = "You climb in a spiral to the top of the tower.";
}  // namespace room43

namespace room44 {
// "Spiral Stairs": passage to room 43.
inline constexpr std::string_view kDescEscaleraDeCaracol =
    "The spiral staircase that goes down to the foot of the tower.";
inline constexpr std::string_view kCrossEscaleraDeCaracol =
    "You go down in a spiral to the foot of the tower.";

// "Sphere": breakable, broken by "Marmidosa".
inline constexpr std::string_view kDescEsfera =
    "A sphere of polished steel, without a single seam. Only a legendary sword could split it.";

// "Wooden Tablet": thing, hidden in "Sphere".
inline constexpr std::string_view kDescTablillaDeMadera =
    "First half of the manuscript. Read it in a mirror:\r"
    "HCROT\r"
    "MULUDNEP\r"
    "RORRIM\r"
    "TAOB\r"
    "ESOR DNOMAID\r"
    "SELLIHCA FO DLEIHS\r"
    "PIRTS SUIBEOM\r"
    "DAED RETHGUAD";

// "Crystal Door": riddle door to room 45.
inline constexpr std::string_view kDescPuertaDeCristal =
    "A crystal door with an inscription: \"Only one who knows my full name may enter.\"";
inline constexpr std::string_view kCrossPuertaDeCristal =
    "You enter a comfortable bedchamber, full of paintings.";
inline constexpr std::string_view kQuestionPuertaDeCristal =
    "What is the full name of the Wizard's daughter?";
}  // namespace room44

namespace room45 {
// "Crystal Door": door to room 44.
inline constexpr std::string_view kDescPuertaDeCristal =
    "The crystal door that leads to the top of the tower.";
inline constexpr std::string_view kCrossPuertaDeCristal = "You step out to the top of the tower.";

// "Letter": breakable, broken by anything.
inline constexpr std::string_view kDescCarta =
    "\"If you have come this far, you are worthy. Kill my father, the Wizard, with Marmidosa, and "
    "Morvandia will let you go. So begs your friend Nelu Dovi.\" The paper is so fragile that a "
    "mere touch would tear it.";

// "Secret Door": protected door to room 46, safe only carrying "Canvas", hidden in
// "Letter".
inline constexpr std::string_view kDescPuertaSecreta =
    "A secret door, hidden until now behind the letter. In its center is a hollow in the shape of "
    "a triangle.";
inline constexpr std::string_view kCrossPuertaSecreta =
    "The triangle of the canvas fits the hollow and you enter a secret bedchamber.";

// "Mirror": thing.
inline constexpr std::string_view kDescEspejo =
    "A hand mirror with a silver frame, taken from some dressing table. In it, letters read "
    "backward.";
}  // namespace room45

namespace room46 {
// "Secret Door": door to room 45.
inline constexpr std::string_view kDescPuertaSecreta =
    "The secret door that leads to the bedchamber of the Wizard's daughter.";
inline constexpr std::string_view kCrossPuertaSecreta =
    "You go back to the bedchamber of the Wizard's daughter.";

// "Daughter": serpent killed only by "Needle".
inline constexpr std::string_view kDescHijaDelHechicero =
    "A huge three-headed serpent, all three heads with the face of the girl in the portraits. "
    "It hisses: \"No one leaves here.\"";
inline constexpr std::string_view kDeathHijaDelHechicero =
    "One of the three heads screams before dying: \"To get out, you will have to kill all who "
    "lied to you!\"";

// "Chalice": thing that appears when the "Daughter" dies.
inline constexpr std::string_view kDescCaliz =
    "The following words are engraved on it:\r"
    "\r"
    "\"STSEUG EHT HTIW\r"
    "SEKOMS ENO EREHW\r"
    "MOOR S'RETHGUAD EHT NI\r"
    "KNAB YTSIM EHT NO\r"
    "MOTTOB EKAL EHT TA\r"
    "YTIC DENODNABA EHT NI\r"
    "TOOF S'REWOT EHT TA\r"
    "EID RETSNOM EHT TEL\"";
}  // namespace room46

namespace room47 {
// "Iron Door": door to room 43.
inline constexpr std::string_view kDescPuertaDeHierro =
    "The iron door that goes up to the foot of the tower.";
inline constexpr std::string_view kCrossPuertaDeHierro = "You go up to the foot of the tower.";

// "Grate": door to room 48, opened by a password.
inline constexpr std::string_view kDescReja =
    "The grate of a cell. A plate reads: \"I obey my jailer only when he says his name.\"";
inline constexpr std::string_view kCrossReja = "You enter a cell whose floor bristles with blades.";

// "Gray Door": door to room 49.
inline constexpr std::string_view kDescPuertaGris = "A gray door, at the end of the corridor of cells.";
inline constexpr std::string_view kCrossPuertaGris =
    "You enter a circular room with red stained-glass windows.";

// "Jailer": creature killed only by "Marmidosa".
inline constexpr std::string_view kDescCarcelero =
    "A gigantic jailer with skin of stone and a bunch of keys at his belt. Ordinary weapons "
    "shatter against him.";
inline constexpr std::string_view kDeathCarcelero =
    "Marmidosa cleaves the jailer in two. With his last breath he moans: \"I, Tobal... the only "
    "one who opened the grate... by saying my name...\"";
}  // namespace room47

namespace room48 {
// "Grate": door to room 47, opened by a password.
inline constexpr std::string_view kDescReja =
    "The grate of the cell. On this side it bears the same plate: \"I obey my jailer only when "
    "he says his name.\"";
inline constexpr std::string_view kCrossReja = "You step out into the dungeons.";

// "Hooded Man": trader who wants "Recipe".
inline constexpr std::string_view kDescEncapuchado = "A hooded prisoner, sitting motionless on the blades.";
inline constexpr std::string_view kRequestEncapuchado =
    "\"They took the only thing I had: a cooking recipe written in my own hand. Have you seen "
    "it?\"";
inline constexpr std::string_view kAdviceEncapuchado =
    "\"My recipe! I will tell you something I know about this house: the Wizard's daughter does "
    "not bear her father's surname, but her mother's.\"";
}  // namespace room48

namespace room49 {
// "Gray Door": door to room 47.
inline constexpr std::string_view kDescPuertaGris = "The gray door that leads to the dungeons.";
inline constexpr std::string_view kCrossPuertaGris = "You step out into the dungeons.";

// "Inscription": thing.
inline constexpr std::string_view kDescInscripcion =
    "On the floor, in bronze letters: \"Here begins the test of the rings. Go on with the chosen "
    "ring and leave the others.\"";

// "Bow": thing.
inline constexpr std::string_view kDescArco = "A hunting bow of supple wood, with an arrow already nocked.";

// "Tunnel": protected door to room 14, safe only carrying "Bow".
inline constexpr std::string_view kDescTunel =
    "A tunnel curved like a bow. Above the entrance a hunting bow is carved, with a legend: "
    "\"Without it, let no one pass.\"";
inline constexpr std::string_view kCrossTunel =
    "You walk through the tunnel, bow in hand, and come out in a huge dining room.";

// "Green Door": barred door to room 50, fatal carrying "Gold Ring".
inline constexpr std::string_view kDescPuertaVerde =
    "A green door. On its frame is carved a gold ring split in two.";
inline constexpr std::string_view kCrossPuertaVerde = "You enter an empty room.";
}  // namespace room49

namespace room50 {
// "Green Door": barred door to room 49, fatal carrying "Gold Ring".
inline constexpr std::string_view kDescPuertaVerde = "The green door, with its gold ring split in two.";
inline constexpr std::string_view kCrossPuertaVerde = "You go back to the antechamber of red stained glass.";

// "Blue Door": barred door to room 51, fatal carrying "Silver Ring".
inline constexpr std::string_view kDescPuertaAzul =
    "A blue door. On its frame is carved a silver ring split in two.";
inline constexpr std::string_view kCrossPuertaAzul =
    "You enter another empty room, identical to the one before.";
}  // namespace room50

namespace room51 {
// "Blue Door": barred door to room 50, fatal carrying "Silver Ring".
inline constexpr std::string_view kDescPuertaAzul = "The blue door, with its silver ring split in two.";
inline constexpr std::string_view kCrossPuertaAzul = "You go back to the room before.";

// "White Door": barred door to room 52, fatal carrying "Bronze Ring".
inline constexpr std::string_view kDescPuertaBlanca =
    "A white door. On its frame is carved a bronze ring split in two.";
inline constexpr std::string_view kCrossPuertaBlanca = "You enter a third room, identical to the other two.";
}  // namespace room51

namespace room52 {
// "White Door": barred door to room 51, fatal carrying "Bronze Ring".
inline constexpr std::string_view kDescPuertaBlanca = "The white door, with its bronze ring split in two.";
inline constexpr std::string_view kCrossPuertaBlanca = "You go back to the room before.";

// "Triangular Door": protected door to room 53, safe only carrying "Moebius Strip".
inline constexpr std::string_view kDescPuertaTriangular =
    "A triangular door. On the lintel you read: \"Only one who carries the ring with no other "
    "side may pass.\"";
inline constexpr std::string_view kCrossPuertaTriangular =
    "You go through the triangular door and come before a towering wall.";
}  // namespace room52

namespace room53 {
// "Triangular Door": protected door to room 52, safe only carrying "Moebius Strip".
inline constexpr std::string_view kDescPuertaTriangular =
    "The triangular door. Without the ring with no other side, do not go through it.";
inline constexpr std::string_view kCrossPuertaTriangular = "You go back to the last room of the test.";

// "Bridge": protected door to room 54, safe only carrying "Engraving".
inline constexpr std::string_view kDescPuente =
    "A bridge so thin it seems drawn on the air. It holds up only those who have already seen "
    "themselves crossing it.";
inline constexpr std::string_view kCrossPuente =
    "You cross the bridge without looking down and come before an enormous pyramid.";

// "Wall": breakable, broken by "NADA".
inline constexpr std::string_view kDescMuralla =
    "The third wall, smooth as a mirror. Behind it you hear birds singing. Nothing in the world "
    "will ever break it.";

// "Guardian": trader who wants "Hat".
inline constexpr std::string_view kDescGuardian = "A guardian in armor, sweating buckets under the sun.";
inline constexpr std::string_view kRequestGuardian = "\"What heat! This sun is cooking me inside my armor.\"";
inline constexpr std::string_view kAdviceGuardian =
    "\"Thank you. I will tell you a story: once there was a hero who killed a giant serpent with "
    "a simple needle.\"";
}  // namespace room53

namespace room54 {
// "Bridge": protected door to room 53, safe only carrying "Engraving".
inline constexpr std::string_view kDescPuente = "The bridge that seems drawn on the air.";
inline constexpr std::string_view kCrossPuente = "You cross the bridge and go back to the edge of Morvandia.";

// "Ice Column": breakable, broken by "Torch".
inline constexpr std::string_view kDescColumnaDeHielo =
    "A column of blue ice, hard as diamond. Inside it you can make out an oak door. Only fire "
    "could get the better of it.";

// "Oak Door": riddle door to room 55, hidden in "Ice Column".
inline constexpr std::string_view kDescPuertaDeRoble =
    "An oak door with a carved hourglass, set upside down.";
inline constexpr std::string_view kCrossPuertaDeRoble = "You enter the Wizard's chambers.";
inline constexpr std::string_view kQuestionPuertaDeRoble = "Who turned Caronte's hourglass upside down?";
}  // namespace room54

namespace room55 {
// "Oak Door": door to room 54.
inline constexpr std::string_view kDescPuertaDeRoble = "The oak door that leads to the pyramid.";
inline constexpr std::string_view kCrossPuertaDeRoble = "You step out into the pyramid.";

// "Wizard": trader who wants "Marmidosa".
inline constexpr std::string_view kDescHechicero =
    "An old man in a starry robe, with sad eyes, who watches you without fear.";
inline constexpr std::string_view kRequestHechicero = "He does not wish to speak with you.";
inline constexpr std::string_view kAdviceHechicero =
    "\"Thank you for giving me back my sword. I am not your enemy: it was all my daughter's "
    "doing. Break the letter she left in the Crystal Tower and you will learn the truth.\"";
}  // namespace room55

}  // namespace content::world_texts_english
