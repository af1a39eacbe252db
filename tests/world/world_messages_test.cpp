// SPDX-License-Identifier: GPL-2.0-or-later
#include "world/world_messages.h"

#include <algorithm>
#include <functional>
#include <set>

#include "edition_chosen.h"
#include "world_fixture.h"

namespace {

using console::Language;
using Lines = std::vector<std::string>;
using world::WorldMessage;

// The marks {1} to {9} that a text holds.
std::set<std::string_view> Marks(std::string_view text) {
  // A set ignores order and repetition, so a translation may move a mark or use it twice. The
  // views point into the text passed in, which must outlive the set.
  std::set<std::string_view> marks;
  // The search goes on one character after each brace, so in "{{1}" the first brace is passed over
  // and {1} is still found.
  for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    // The length is tested first so that a text ending in "{1" is not read past its end. Only one
    // digit fits between the braces: {10} and {0} are not marks.
    if (at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}') {
      marks.insert(text.substr(at, 3));
    }
  }
  return marks;
}

// Each message says something in both languages, with the same marks, and
// in characters that code page 437 has.
TEST(WorldMessagesTest, BothLanguagesFillInTheSameMarksInCodePage437) {
  // The same index stands for the same message in both tables, so an entry out of place in one of
  // them shows up here when its marks differ.
  for (size_t i = 0; i < world::kWorldMessageCount; ++i) {
    const std::string_view spanish = world::kSpanishWorldMessages[i].utf8;
    const std::string_view english = world::kEnglishWorldMessages[i].utf8;
    // The Spanish text is printed because an empty English one could not tell which message
    // failed.
    EXPECT_FALSE(english.empty()) << spanish;
    EXPECT_EQ(Marks(english), Marks(spanish)) << english;
    // A character code page 437 lacks becomes a question mark.
    const std::string cp437 = platform::Cp437FromUtf8(english);
    // Counts are compared because a message may hold question marks of its own: "Look at what?"
    // has one before and one after conversion, while a lost character would make it two.
    EXPECT_EQ(std::count(cp437.begin(), cp437.end(), '?'), std::count(english.begin(), english.end(), '?'))
        << english;
  }
}

// Plays actions in the small world with English chosen and compares whole messages, so that the
// expected texts need not follow the wrapping at 75 columns.
class EnglishWorldMessagesTest : public WorldTest {
 protected:
  // One action and everything it should say, in order; the first member only labels a failure.
  struct Step {
    const char* what;
    std::function<void()> act;
    Lines said;
  };

  // The texts said since the last call, each one whole again where Say
  // wrapped it (a wrapped line ends in its blank).
  Lines Texts() {
    Lines texts;
    // Starts false, so the first line always opens a text and back() is not called on an empty
    // list.
    bool wrapped = false;
    for (const std::string& line : Said()) {
      if (wrapped) {
        texts.back() += line;
      } else {
        texts.push_back(line);
      }
      // Say leaves the blank on the line it breaks. The serpent's 94-character message comes as 73
      // characters ending in a blank and 21 more, which are joined again here. A word cut hard at
      // 75 leaves no blank and would stay in two pieces, and a message that itself ended in a
      // blank would swallow the next.
      wrapped = !line.empty() && line.back() == ' ';
    }
    return texts;
  }

  // The steps act on one world, each starting from what the earlier ones left. A mismatch does not
  // stop the run, so one wrong step can make later ones fail too.
  void Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      step.act();
      // Reading the texts also clears them for the next step. Nothing is cleared before the first
      // step, so anything said before Play would count as part of its answer.
      EXPECT_EQ(Texts(), step.said) << step.what;
    }
  }

  // A member of the derived class is built after its base, so the rooms and the player already
  // exist when English is chosen.
  const testing_support::EditionChosen english{Language::English};
};

const char* const kIncomplete = "Complete the sentence. Do not be ambiguous.";
// Opens the answer whenever words are spoken at a door; the words follow on a line of their own
// with three exclamation marks.
const char* const kKneel = "You kneel, raise your arms and say:";

// The order of the steps matters. The anvil weighs 40 and leaves room for nothing, so it is
// dropped before the scales (2) and the hammer (4) are taken, which leaves 40 - 6 = 34 bags. The
// scales must be carried before anything can be weighed, the hammer breaks the chest before the
// rose is taken, and the merchant gets his gifts before he is killed.
TEST_F(EnglishWorldMessagesTest, ActionsAnswerInEnglish) {
  // The cellar and its needle have a name in each language, so the look around shows the English
  // ones. Things such as the anvil appear under their Spanish names even in English. The cellar is
  // local to this test, and later steps move the player on to rooms 3 and 2.
  world::Room cellar({"el sótano", "in the cellar"}, "A damp cellar.");
  cellar.Append(std::make_unique<world::Thing>(world::Names("Aguja", "Needle"), "", 1));
  world::Character& p = player;
  Play({
      {"take nothing", [&] { p.Take(""); }, {kIncomplete}},
      {"take absent", [&] { p.Take("NADA"); }, {"There is no \"NADA\" in this place."}},
      {"examine nothing", [&] { p.Examine(""); }, {"Look at what?"}},
      {"examine absent",
       [&] { p.Examine("NADA"); },
       {"There is no \"NADA\" in this place. Nor among your belongings."}},
      {"drop uncarried", [&] { p.Drop("ESPEJO"); }, {"\"ESPEJO\" is not among your belongings."}},
      {"drop all of nothing", [&] { p.DropAll(); }, {"You are not carrying anything."}},
      {"ask absent", [&] { p.Ask("NADIE"); }, {"\"NADIE\" is not here."}},
      {"ask a thing", [&] { p.Ask("ESPEJO"); }, {"Talking to yourself?"}},
      {"ask a creature", [&] { p.Ask("DRAGON"); }, {"It does not wish to speak with you."}},
      {"kill a thing", [&] { p.Kill("ESPEJO", ""); }, {"You cannot kill something that was never alive."}},
      {"kill bare-handed",
       [&] { p.Kill("DRAGON", ""); },
       {"All your efforts are in vain. You are probably not using the right object."}},
      {"cross a thing", [&] { p.Cross("ESPEJO"); }, {"Impossible to open."}},
      {"cross closed",
       [&] { p.Cross("PUERTA"); },
       {"OUCH! You have bumped your nose.", "Try opening it first."}},
      {"open absent",
       [&] { p.Open("NADA", ""); },
       {"You cannot do that. There is no \"NADA\" in this place."}},
      {"open a thing", [&] { p.Open("ESPEJO", ""); }, {"You cannot do that."}},
      {"open an open way", [&] { p.Open("PASADIZO", ""); }, {"There is no need."}},
      {"open without words",
       [&] { p.Open("VERJA", ""); },
       {"You try to open it, but you cannot manage it.", "You need some magic words."}},
      {"open with wrong words",
       [&] { p.Open("VERJA", "HOLA"); },
       {kKneel, "HOLA!!!", "You try to open it, but you cannot manage it.", "\"HOLA\" is not the password."}},
      {"break unbreakable", [&] { p.Break("ESPEJO", ""); }, {"You cannot break that."}},
      {"break in vain", [&] { p.Break("URNA", ""); }, {"You try, but you do not succeed."}},
      {"weigh without scales", [&] { p.Weigh("ESPEJO"); }, {"You are not carrying the scales."}},
      {"take alone too heavy", [&] { p.Take("PUERTA"); }, {"You cannot carry that."}},
      {"take the anvil", [&] { p.Take("YUNQUE"); }, {"Ok."}},
      {"too heavy together", [&] { p.Take("PANUELO"); }, {"That would be too much weight."}},
      {"full belongings",
       [&] { p.ShowBelongings(); },
       {"Your belongings are:", "Yunque (40)", "You could not carry a single atom more."}},
      {"drop the anvil", [&] { p.Drop("YUNQUE"); }, {"Ok."}},
      {"take the scales", [&] { p.Take("BALANZA"); }, {"Ok."}},
      {"take the hammer", [&] { p.Take("MARTILLO"); }, {"Ok."}},
      {"belongings",
       [&] { p.ShowBelongings(); },
       {"Your belongings are:", "Balanza (2)", "Martillo (4)", "You could carry 34 more bags."}},
      {"weigh absent",
       [&] { p.Weigh("NADA"); },
       {"There is no \"NADA\" in this place. Nor among your belongings."}},
      {"weigh a door", [&] { p.Weigh("PUERTA"); }, {"You have gone mad! How are you going to weigh that?"}},
      {"weigh the scales", [&] { p.Weigh("BALANZA"); }, {"You try in vain to put the scales on themselves."}},
      {"weigh bags",
       [&] { p.Weigh("ESPEJO"); },
       {"You put the object on the pan of the scales.", "The needle points to 3 bags."}},
      {"weigh a bag",
       [&] { p.Weigh("PANUELO"); },
       {"You put the object on the pan of the scales.", "The needle points to 1 bag."}},
      {"give to nobody",
       [&] { p.Give("BALANZA", ""); },
       {"And who is it for? Or is it a present from you to yourself?"}},
      {"give to a creature", [&] { p.Give("BALANZA", "DRAGON"); }, {"Your gift is not accepted."}},
      {"break", [&] { p.Break("COFRE", "MARTILLO"); }, {"CRASSSHHH!!!", "You have discovered something!"}},
      {"take the rose", [&] { p.Take("ROSA"); }, {"Ok."}},
      {"give what is wanted",
       [&] { p.Give("ROSA", "MERCADER"); },
       {"Thank you very much. I have been waiting for this for a long time."}},
      {"give anything else", [&] { p.Give("MARTILLO", "MERCADER"); }, {"How kind! Thank you..."}},
      {"kill a trader", [&] { p.Kill("MERCADER", ""); }, {"AAAAARRRGGGGG!!!"}},
      {"drop all", [&] { p.DropAll(); }, {"You leave all your belongings on the ground."}},
      {"look around",
       [&] {
         p.EnterRoom(cellar);
         p.LookAround();
       },
       {"You are in the cellar.", "A damp cellar.", "You see:", "Needle"}},
      {"one-way door",
       [&] {
         // Entering a room says nothing by itself, so the answer is the trapdoor's alone: the
         // warning first, then the Ok.
         p.EnterRoom(Room(3));
         p.Open("TRAMPILLA", "");
       },
       {"Be careful. You can get in this way, but you cannot get out.", "Ok."}},
      {"riddle unanswered",
       [&] {
         // The player stays in room 2 for the two steps that follow. The riddle is Spanish because
         // it belongs to the small world and not to the messages; a wrong answer asks it again and
         // leaves the door to be opened by the next step.
         p.EnterRoom(Room(2));
         p.Open("PORTON", "");
       },
       {"You must solve this riddle:", "¿Quién responde sin boca?"}},
      {"riddle answered wrongly",
       [&] { p.Open("PORTON", "VIENTO"); },
       {kKneel, "VIENTO!!!", "That is not the answer.", "¿Quién responde sin boca?"}},
      {"riddle solved",
       [&] { p.Open("PORTON", "ECO"); },
       {kKneel, "ECO!!!", "You have solved the riddle correctly.", "Ok."}},
  });
}

TEST_F(EnglishWorldMessagesTest, DeathsAreToldInEnglish) {
  const char* const dead = "I regret to inform you that you are dead.";
  // The things named in carried are taken in room 1, and act then runs in room 2 with the player
  // handed to it.
  struct Death {
    const char* what;
    std::vector<const char*> carried;
    std::function<void(world::Character&)> act;
    Lines said;
  };
  const Death deaths[] = {
      {"unprotected",
       {},
       [](world::Character& p) { p.Cross("ARCO"); },
       {"You should not have crossed unprotected.", dead}},
      {"barred",
       {"ESPADA"},
       [](world::Character& p) { p.Cross("REJA"); },
       {"You were carrying an object that kept you from crossing.", dead}},
      {"serpent",
       {},
       [](world::Character& p) { p.Kill("SERPIENTE", ""); },
       {"You fail in your attempt. The enormous serpent lunges at you and devours you in a few seconds.",
        dead}},
  };
  // The cases share one set of rooms, and only the second takes anything from them.
  for (const Death& d : deaths) {
    // The case before ended in death, so the player has to start again before being able to act,
    // and goes back to room 1 where the things to carry lie.
    player.StartAgain();
    player.EnterRoom(Room(1));
    for (const char* name : d.carried) player.Take(name);
    player.EnterRoom(Room(2));
    // Drops the answers to the takes, so that only the fatal action is compared.
    Said();
    d.act(player);
    EXPECT_EQ(Texts(), d.said) << d.what;
  }
}

}  // namespace
