// Placeholder until the ncurses host lands: behaves as the plain host would
// without input, so that the program links.
#include "hosts/terminal/terminal_host.h"

#include "hosts/system/system_facts.h"

namespace hosts {

struct TerminalHost::State {};

TerminalHost::TerminalHost(const TerminalOptions&) : state_(std::make_unique<State>()) {}
TerminalHost::~TerminalHost() = default;
void TerminalHost::Present(const platform::TextScreen&) {}
platform::KeyEvent TerminalHost::ReadKey() { return {platform::KeyEvent::Kind::EndOfInput, {}}; }
bool TerminalHost::KeyWaiting() { return false; }
bool TerminalHost::BreakPending() { return false; }
void TerminalHost::WaitMs(uint32_t) {}
uint64_t TerminalHost::NowUs() { return 0; }
void TerminalHost::ToneOn(uint16_t) {}
void TerminalHost::ToneOff() {}
platform::TimeOfDay TerminalHost::LocalTime() { return SystemLocalTime(); }
uint64_t TerminalHost::FreeMemoryBytes() { return SystemFreeMemoryBytes(); }
platform::DisplayFacts TerminalHost::Display() { return {}; }

}  // namespace hosts
