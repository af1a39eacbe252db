// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "world/thing.h"

namespace world {

// A thing that, broken with the right tool, gives way to what it hides.
// Too heavy to carry. It owns the hidden thing until it is broken.
class Breakable : public Thing {
 public:
  Breakable(Names name, std::string description, Names tool, std::unique_ptr<Thing> hidden)
      : Thing(std::move(name), std::move(description), kTooHeavyToCarry, Kind::Breakable),
        tool_(std::move(tool)),
        hidden_(std::move(hidden)) {}

  // The tool is named in the line's language. An empty tool means that
  // anything, or nothing, breaks it.
  bool CanBreakWith(const std::string& tool) const {
    const std::string& own = tool_.In(LineLanguage);
    return own.empty() || SameText(tool, own);
  }
  Thing* HiddenThing() const { return hidden_.get(); }
  // Gives up the hidden thing; the breakable hides nothing afterwards.
  std::unique_ptr<Thing> TakeHidden() { return std::move(hidden_); }

 private:
  Names tool_;
  std::unique_ptr<Thing> hidden_;
};

}  // namespace world
