// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

#include "console/screen_observer.h"
#include "platform/machine.h"

namespace testing_support {

// Records what the title, the menu and the pager announce, each with the
// screen as it stood at that moment, for as long as it lives.
class ScreenRecorder : public console::ScreenObserver {
 public:
  struct Menu {
    std::vector<std::string> entries;
    console::MenuChoice selected;
    platform::TextScreen screen;
  };

  ScreenRecorder() { console::AddScreenObserver(this); }
  ~ScreenRecorder() override { console::RemoveScreenObserver(this); }
  ScreenRecorder(const ScreenRecorder&) = delete;
  ScreenRecorder& operator=(const ScreenRecorder&) = delete;

  void LineShown(const std::string& cp437) override { lines.push_back(cp437); }
  void MenuShown(const std::vector<std::string>& entries, console::MenuChoice selected) override {
    menus.push_back({entries, selected, platform::Screen()});
  }
  void PageShown(const console::ShownPage& page) override { pages.push_back(page); }

  std::vector<std::string> lines;
  std::vector<Menu> menus;
  std::vector<console::ShownPage> pages;
};

}  // namespace testing_support
