// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/room_catalogue_english.h"

#include <array>
#include <string_view>

#include "world/thing.h"

namespace content::english {
namespace {

// The three halls of the test of the rings look alike; the last one adds that
// it is the last.
#define MORVANDIA_TEST_HALL                                                                  \
  "An empty, silent hall. Floor, walls and ceiling are smooth, without the least ornament, " \
  "and the air seems to hold its breath."

// The rooms in the order of the Spanish catalogue, with the same numbers.
constexpr std::array<RoomEntry, kRoomCount> kEnglishCatalogue = {{
    // 1
    {"in a guest room",
     "The darkness is so thick that you can barely make out your own hands. Groping about, you "
     "find an unmade bed and, on the wall, an iron ring for holding a torch. A thread of light "
     "traces the edge of a door."},
    // 2
    {"in the corridor",
     "A long corridor of white marble, so polished that it reflects every step you take. Six "
     "doors open along both sides, each unlike the others, and the echo repeats the faintest "
     "whisper."},
    // 3
    {"in the Smoking Room",
     "Sixty-six chairs stand in a circle, and from the back of each sprout tentacles that smoke "
     "like pipes. A wall clock stands silent, without its pendulum."},
    // 4
    {"in the Wizard's daughter's room",
     "Hundreds of portraits of little girls cover the walls from floor to ceiling, and every one "
     "of them follows you with the same icy stare. On the dressing table there is room for a "
     "hand mirror."},
    // 5
    {"in the dollhouse",
     "Everything here is tiny: little chairs, little tables and toy beds. At the far end rests a "
     "red trunk with a curved lid."},
    // 6
    {"in the Woodcutter's room",
     "The walls, the floor and the ceiling are of rough wood, and everywhere thorns as long as "
     "needles stick out."},
    // 7
    {"in the Kitchen",
     "Less a kitchen than a slaughterhouse: raw meat on hooks, bloody cleavers and a cauldron "
     "boiling by itself. The stench is dizzying and clings to your clothes. On the wall someone "
     "has written: \"Whoever forgets their handkerchief here will be the next dish.\""},
    // 8
    {"on the Terraces",
     "The terraces are upside down: the gardens hang above your head and the fountains spray "
     "their water upward. In the distance you hear a river running."},
    // 9
    {"in the Monster's dungeon",
     "The walls are of damp mud and the floor is covered with gnawed bones. Some chains move by "
     "themselves, though not a breath of air is stirring."},
    // 10
    {"inside the trunk",
     "Inside, the trunk is far larger than the dollhouse that holds it. Its wooden walls smell "
     "of camphor and the ceiling is lost in the dark."},
    // 11
    {"on one bank of the Black River",
     "The waters of the Black River flow slow and silent. The far bank cannot be seen from "
     "here."},
    // 12
    {"on the far bank of the Black River", "Fog covers everything. A mooring post rises out of the water."},
    // 13
    {"in the Wizard's Gardens",
     "The trees repeat themselves into infinity, all identical, as if a single one were "
     "reflected in a thousand mirrors. Among them stand five different doors."},
    // 14
    {"in the Dining Room",
     "The table is so high that you cannot see what is on top of it. From up there someone is "
     "moaning faintly."},
    // 15
    {"in the Tailor's Shop", "There are threads everywhere, as in the lair of a giant spider."},
    // 16
    {"in the gardener's room",
     "A modest room with a narrow bed. On the table lie molds, sandpaper and sheets of glass: "
     "the tools for making mirrors."},
    // 17
    {"in the treasure room",
     "The walls are of platinum and shine so brightly that they hurt your eyes. Open chests "
     "overflow with jewels, though nearly all of them crumble to dust as soon as you touch "
     "them."},
    // 18
    {"in the hall of candles",
     "Thousands upon thousands of burning candles. In the middle of the hall lies an empty "
     "circle."},
    // 19
    {"in the Immortal's room",
     "This is the oldest room in Morvandia. Blackened portraits, yellowed letters and the "
     "banners of kingdoms long forgotten cover the walls, and the dust is centuries old."},
    // 20
    {"in the toy room",
     "Countless toys are piled up to the ceiling: dolls, hoops, drums, hobbyhorses and spinning "
     "tops."},
    // 21
    {"in the Ruins",
     "Broken columns and fallen walls mark a crossroads. To the south the desert stretches as "
     "far as the eye can see; to the west rises the Ogre's house, and among the rubble a "
     "staircase leads down under the ground."},
    // 22
    {"in the Reception Hall",
     "A filthy hall: the remains of rotten feasts cover the carpets and a stench of carrion "
     "hangs over everything. Here the Ogre received his guests before eating them."},
    // 23
    {"in a painter's room", "Half-finished paintings lean against the walls of the room."},
    // 24
    {"in the Inner Courtyard",
     "Giant trees without a single leaf spread their bare branches. Here winter never ends and "
     "frost covers the ground."},
    // 25
    {"in the Minstrel's rooms",
     "Gloomy rooms, with threadbare curtains and hanging masks that smile without any joy in the "
     "half-light."},
    // 26
    {"in the Ogre's bedchamber",
     "The air here is unbreathable. Heaps of bones, half-tanned hides and scraps of food rot in "
     "the corners. You have never seen a place as revolting as this one."},
    // 27
    {"in the Underground Galleries",
     "Low, damp galleries wind away under the ground. Water drips without rest and the walls "
     "ooze mold."},
    // 28
    {"in the Catacombs",
     "Thousands upon thousands of skeletons rest in niches cut into the living rock. Only one "
     "niche is empty, and above it is a recent inscription: \"Reserved for the visitor who reads "
     "this.\" The ink is still wet."},
    // 29
    {"at the brink of some enormous falls",
     "The waters plunge into a bottomless abyss. The roar is tremendous and, as you lean over "
     "the edge, a dizziness comes over you that makes your knees buckle."},
    // 30
    {"at the foot of the falls",
     "At the foot of the falls the roar of the water is deafening. A very fine mist soaks the "
     "rock, and no path leads into or out of this place."},
    // 31
    {"at the bottom of the Lake",
     "You are at the bottom of a deep lake and yet you breathe quite naturally. Silvery weeds "
     "sway around you and blind fish brush past you. In the middle, on a bed of shells, rises a "
     "crystal stem made for a rose."},
    // 32
    {"in the Crystal Cave",
     "The crystal walls gleam with a thousand reflections. The water here is so dense that "
     "every movement costs you a great effort."},
    // 33
    {"on the shore of the Lake", "The waters of the lake are very clear and lie perfectly calm."},
    // 34
    {"in an Oasis",
     "A few palm trees shade a pool of murky, greenish water. The desert surrounds it on every "
     "side."},
    // 35
    {"in the Cathedral",
     "An immense cathedral of gray stone. The columns rise so high that the vaults are lost in "
     "the darkness, and the stained-glass windows show saints you have never seen. There is not "
     "a single pew: the faithful, if there ever were any, prayed standing."},
    // 36
    {"in the Desert again",
     "The desert once more. The heat is stifling, the air shimmers over the dunes and the sand "
     "burns through your boots."},
    // 37
    {"in a wide valley",
     "An immense valley, covered with fruit trees that tend themselves. The branches are pruned "
     "without shears, the ripe fruit falls into baskets that nobody put there, and the furrows "
     "are watered with no farmer in sight."},
    // 38
    {"on the summit of the Black Peak",
     "Snow covers the summit of the Black Peak and the wind whistles among the rocks. Below you "
     "see the valley, the fields and, at the foot of a precipice, a city."},
    // 39
    {"in a monk's hut",
     "A poor hut, but a very clean one. Dozens of dark wooden beads lie on the floor, as if a "
     "necklace had broken."},
    // 40
    {"in the Abandoned City",
     "An ancient city, intact, but without a soul. The streets seem to change places when you "
     "are not looking at them, and the fountains show things that do not exist. In "
     "the square, a bronze warrior raises his arm as if holding a shield he does not have."},
    // 41
    {"in the Sage's hut",
     "Open books, broken flasks and papers lie on the floor: chaos reigns here. Only one thing "
     "is in order: a collection of skeletons hanging on the wall, each one with its label."},
    // 42
    {"in a cultivated field",
     "Neglected fields of crops. Weeds choke the furrows, the ears of grain rot with no one to "
     "reap them and a crooked scarecrow keeps watch over nothing."},
    // 43
    {"outside the Crystal Tower",
     "At the foot of the Crystal Tower stands a pedestal made to look like a twisted strip."},
    // 44
    {"at the top of the Crystal Tower",
     "The top of the tower has not a single window. Though the walls are of crystal, they do "
     "not let you see outside."},
    // 45
    {"in the bedchamber of the Wizard's daughter",
     "A comfortable bedchamber, with a canopy bed and soft rugs. The walls are covered with "
     "paintings of landscapes you do not know."},
    // 46
    {"in the Secret Bedchamber",
     "A hidden bedchamber without a single piece of furniture. The walls are covered with shed "
     "scales and the air smells of snake."},
    // 47
    {"in the Dungeons",
     "Corridors upon corridors of dark cells. From some come laments; others are always silent."},
    // 48
    {"in a cell",
     "A narrow cell whose floor bristles with blades. You move forward very carefully, for one "
     "false step would cost you your feet. There is neither a bed nor a window."},
    // 49
    {"in the Antechamber of the Test",
     "A round hall. The light comes in red through very high stained-glass windows. Here the "
     "test of the rings begins."},
    // 50
    {"in the Green Hall", MORVANDIA_TEST_HALL},
    // 51
    {"in the Blue Hall", MORVANDIA_TEST_HALL},
    // 52
    {"in the White Hall", MORVANDIA_TEST_HALL " This, at last, is the final hall."},
    // 53
    {"at the edge of Morvandia",
     "Here Morvandia ends. Before you rises the third wall, smooth as a mirror and so high that "
     "you cannot see its top. From the other side come birdsong and the murmur of the wind in "
     "the trees: there lies the world you left behind."},
    // 54
    {"in the Wizard's Pyramid",
     "A gigantic pyramid lit by hundreds of torches that never burn down. Its stone walls are "
     "covered with signs that change shape every time you look at them."},
    // 55
    {"in the Wizard's Chambers",
     "Here the Wizard lives and works. Books of magic, astrolabes and smoking flasks fill every "
     "table, and on the ceiling shine stars that belong to no sky."},
}};

#undef MORVANDIA_TEST_HALL

// The texts are plain ASCII, so each takes as many code page 437 bytes as it
// has characters, and the world keeps no text over world::kMaxText of them.
constexpr bool EveryEntryFits() {
  // The compiler walks the whole array, whose size is kRoomCount and not the number of rows
  // written. With 54 rows the last entry would be filled with empty views, and the test for empty
  // text below would catch it; a 56th row would not compile at all. A room's number is simply its
  // position plus one, and the numbers beside the rows are only comments. Two swapped rows would
  // pass every test here, so the order has to be kept by hand: element 0 is the guest room, which
  // RoomCatalogue returns for number 1.
  for (const RoomEntry& entry : kEnglishCatalogue) {
    // The name and the description are held to the same rules, so one loop body serves both. The
    // braces make a short list of two views; copying a view copies a pointer and a length, not the
    // characters, so taking them by value costs nothing. The list is written out by hand: a
    // further text field added to RoomEntry would have to be named here too, or its contents would
    // go into the catalogue without being tested.
    for (std::string_view text : {entry.name, entry.description}) {
      // The empty test has to stand on its own, because an empty text is within the limit and
      // gives the character loop below nothing to reject. A text of exactly kMaxText bytes passes
      // and one byte more fails. The size counts UTF-8 bytes: "in the corridor" is 15 bytes and 15
      // characters, but an accented letter would count as two here and as one in code page 437.
      // The length test therefore gives the exact converted size only together with the character
      // test that follows it.
      if (text.empty() || text.size() > world::kMaxText) return false;
      // The view covers the joined literals without the closing null, so each byte seen here
      // belongs to the text. An escaped quote, as in the kitchen's inscription, is one ordinary
      // character and passes. The seams between literals can't be seen any more: if the blank
      // after "Groping about, you" were lost, the text would read "youfind" and still pass, so
      // those blanks need care when a paragraph is wrapped anew. In the White Hall the added
      // sentence brings its own leading blank for the same reason, since the macro ends at the
      // full stop.
      for (char ch : text) {
        // Both ends of the range are allowed, from the blank, 32, to the tilde, 126. A tab, 9, or
        // a line break, 10, falls below it, which upholds the rule that a description is one
        // paragraph without breaks. No cast is needed for bytes above 127: where char is signed
        // they are negative and fail the first comparison, and where it is unsigned they fail the
        // second. The two bytes of "é" are -61 and -87 in the one case, 195 and 169 in the other.
        // A curly apostrophe pasted into "Wizard's" is refused in the same way.
        if (ch < ' ' || ch > '~') return false;
      }
    }
  }
  // Reached only when both texts of all 55 rooms, 110 in all, have passed, since the first bad one
  // returns at once. The result speaks of length and characters, not of wording. A name must also
  // complete the sentence "You are " + name + ".": "in the corridor" gives "You are in the
  // corridor.", while "the corridor" would pass these tests and tell the player "You are the
  // corridor."
  return true;
}
// The check runs while compiling and costs nothing when the game starts. For that the catalogue
// and the function must both stay constexpr, and the function must be defined above this line. The
// message names the three possible reasons but not the room, so after a failure look first at the
// rows last changed. Lowering world::kMaxText can also stop the build here, although no text was
// touched; the longest descriptions are then the ones to shorten. Only the English catalogue is
// covered, as it is the one the function reads.
static_assert(EveryEntryFits(), "a room's text is empty, too long or not plain ASCII");

}  // namespace

// `number` must lie in 1 to kRoomCount; it is not checked.
const RoomEntry& RoomCatalogue(int number) { return kEnglishCatalogue[number - 1]; }

}  // namespace content::english
