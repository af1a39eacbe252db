// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "console/edition.h"

namespace testing_support {

// The English edition for as long as it lives, the Spanish one again after.
class EnglishEdition {
 public:
  EnglishEdition() { console::ChooseEdition(console::Language::English); }
  ~EnglishEdition() { console::ChooseEdition(console::Language::Spanish); }
  EnglishEdition(const EnglishEdition&) = delete;
  EnglishEdition& operator=(const EnglishEdition&) = delete;
};

}  // namespace testing_support
