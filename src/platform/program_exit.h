// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace platform {

// Thrown to end the program from wherever it is, as the PC's "terminate
// with exit code" service does; the entry point catches it, lets the host
// restore the real terminal, prints the message if there is one, and
// returns the code.
struct ProgramExit {
  int exit_code;
  std::string message;
};

[[noreturn]] inline void EndProgram(int exit_code) { throw ProgramExit{exit_code, {}}; }

// Run-time errors: the heap running out, and programming errors that no
// command reaches.
inline constexpr int kErrorOutOfMemory = 203;
inline constexpr int kErrorAbstractCall = 211;
inline constexpr int kErrorIndexRange = 213;
inline constexpr int kErrorListFull = 214;

// The run time stops the program with the error's number as its exit code.
inline ProgramExit RunTimeErrorExit(int number) {
  return ProgramExit{number, "Runtime error " + std::to_string(number)};
}
[[noreturn]] inline void RunTimeError(int number) { throw RunTimeErrorExit(number); }

}  // namespace platform
