// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <vector>

#include "hosts/headless/headless_host.h"
#include "platform/text_screen.h"

namespace testing_support {

// The headless host keeping every screen it is shown. The console shows one
// before each key it reads, so after ReadLine the last holds the line as it
// stood at Enter.
class ShowingHost : public hosts::HeadlessHost {
 public:
  std::vector<platform::TextScreen> shown;
  const platform::TextScreen& LastShown() const { return shown.back(); }
  void Present(const platform::TextScreen& screen) override {
    shown.push_back(screen);
    HeadlessHost::Present(screen);
  }
};

}  // namespace testing_support
