// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "console/edition.h"

namespace testing_support {

// The edition chosen for this object's lifetime, as the program chooses it
// at start-up; the Spanish one again afterwards.
class EditionChosen {
 public:
  explicit EditionChosen(console::Language language) { console::ChooseEdition(language); }
  ~EditionChosen() { console::ChooseEdition(console::Language::Spanish); }
  EditionChosen(const EditionChosen&) = delete;
  EditionChosen& operator=(const EditionChosen&) = delete;
};

}  // namespace testing_support
