// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hosts/headless/headless_host.h"
#include "platform/machine.h"
#include "row_text.h"

namespace testing_support {

// A fresh emulated PC on the headless host for every test.
class HeadlessMachine : public ::testing::Test {
 protected:
  hosts::HeadlessHost host;
  platform::PowerOn machine{host};

  // The characters of one screen row (1-based), as UTF-8.
  static std::string RowText(int row) { return testing_support::RowText(platform::Screen(), row); }

  // A screen cell, 1-based, whole screen.
  static platform::Cell CellAt(int column, int row) { return platform::Screen().At(column - 1, row - 1); }
};

}  // namespace testing_support
