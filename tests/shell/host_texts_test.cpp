// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/host_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "edition_chosen.h"

namespace {

// Asks for each text three times: in Spanish, in English while an EditionChosen lives, and in
// Spanish again.
TEST(HostTextsTest, EachHostGetsItsTextsInTheEditionsLanguage) {
  struct Case {
    // A function and not a string, because the language is looked up when the text is asked for. A
    // string stored here would keep the language in force when the table was built, and the
    // English check would fail.
    std::function<std::string()> text;
    const char* spanish;
    const char* english;
  };
  // Marks such as {1} are compared as they stand, since the tables hold the texts before a host
  // fills them in.
  const Case cases[] = {
      {[] { return shell::PlainHostTexts().any_key; }, "(Pulse una tecla para seguir.)",
       "(Press a key to go on.)"},
      {[] { return shell::TerminalHostTexts().no_terminal; }, "hace falta un terminal (o la opción --plain).",
       "a terminal is needed (or the --plain option)."},
      {[] { return shell::TerminalHostTexts().unusable; }, "no se puede usar el terminal.",
       "the terminal cannot be used."},
      {[] { return shell::TerminalHostTexts().unknown_terminal; }, "no se conoce el terminal \"{1}\"",
       "the terminal \"{1}\" is unknown"},
      {[] { return shell::TerminalHostTexts().cannot_place_cursor; },
       "el terminal \"{1}\" no puede situar el cursor", "the terminal \"{1}\" cannot place the cursor"},
      {[] { return shell::TerminalHostTexts().plain_advice; },
       "; con la opción --plain se juega sin terminal.", "; the --plain option plays without a terminal."},
      {[] { return shell::TerminalHostTexts().too_small; },
       "La ventana es demasiado pequeña: hacen falta 80x25 caracteres. Agrándela, por favor.",
       "The window is too small: it takes 80x25 characters. Please enlarge it."},
      {[] { return shell::WindowHostTexts().cannot_open; }, "no se puede abrir la ventana: {1}",
       "cannot open the window: {1}"},
      {[] { return shell::WindowHostTexts().no_display; }, "no hay pantalla donde mostrarla",
       "there is no display to show it on"},
      {[] { return shell::WindowHostTexts().screenshot_unwritten; }, "no se puede escribir la captura en {1}",
       "cannot write the screenshot to {1}"},
  };
  // Every text of the tables is handed to a host.
  ASSERT_EQ(std::size(cases), shell::kHostTextCount);
  // The edition is Spanish at the start of each round, which the first check relies on.
  for (const Case& c : cases) {
    EXPECT_EQ(c.text(), c.spanish);
    {
      // The inner block bounds the life of this object: its end brings Spanish back, as the check
      // after the block confirms. Without the block the last check would still read English.
      const testing_support::EditionChosen english(console::Language::English);
      EXPECT_EQ(c.text(), c.english);
    }
    EXPECT_EQ(c.text(), c.spanish);
  }
}

}  // namespace
