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

}  // namespace content::world_texts_english
