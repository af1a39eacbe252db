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

// Run-time errors: programming errors, never a player's.
inline constexpr int kErrorAbstractCall = 211;
inline constexpr int kErrorIndexRange = 213;
inline constexpr int kErrorListFull = 214;

// A programming error that no command reaches: the run time stops the
// program with the error's number as its exit code.
[[noreturn]] inline void RunTimeError(int number) {
  throw ProgramExit{number, "Runtime error " + std::to_string(number)};
}

}  // namespace platform
