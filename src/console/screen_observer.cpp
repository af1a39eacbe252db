// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/screen_observer.h"

#include <vector>

namespace console {
namespace {

// Holds the one list of observers, created on first use, so it can be filled even during static
// initialisation. The pointers are not owned: remove an observer before destroying it.
std::vector<ScreenObserver*>& Observers() {
  static std::vector<ScreenObserver*> observers;
  return observers;
}

}  // namespace

void AddScreenObserver(ScreenObserver* observer) { Observers().push_back(observer); }

// Drops every entry of an observer that was added more than once.
void RemoveScreenObserver(ScreenObserver* observer) { std::erase(Observers(), observer); }

const std::vector<ScreenObserver*>& ScreenObservers() { return Observers(); }

void TellLineShown(const std::string& cp437) {
  for (ScreenObserver* observer : Observers()) observer->LineShown(cp437);
}

}  // namespace console
