// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// The program under test, which ctest names in MORVANDIA_BINARY; none, and
// a failure, where it is not set.
inline std::string ProgramBinary() {
  const char* binary = std::getenv("MORVANDIA_BINARY");
  EXPECT_NE(binary, nullptr) << "MORVANDIA_BINARY names the program under test";
  return binary ? binary : "";
}

}  // namespace testing_support
