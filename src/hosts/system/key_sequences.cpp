// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/system/key_sequences.h"

#include <array>

#include "platform/keys.h"

namespace hosts {
namespace {

using namespace std::string_view_literals;

// Keeps the escape sequences in one constant table and lends it out as a view, with several
// spellings leading to the same scan code. The array length is explicit: a new entry needs a
// larger count, and a count that is too large would add entries with empty bytes.
constexpr std::array<KeySequence, 20> kSequences = {{
    {"\x1b[A"sv, platform::kScanUp},      {"\x1bOA"sv, platform::kScanUp},
    {"\x1b[B"sv, platform::kScanDown},    {"\x1bOB"sv, platform::kScanDown},
    {"\x1b[C"sv, platform::kScanRight},   {"\x1bOC"sv, platform::kScanRight},
    {"\x1b[D"sv, platform::kScanLeft},    {"\x1bOD"sv, platform::kScanLeft},
    {"\x1b[H"sv, platform::kScanHome},    {"\x1bOH"sv, platform::kScanHome},
    {"\x1b[1~"sv, platform::kScanHome},   {"\x1b[7~"sv, platform::kScanHome},
    {"\x1b[F"sv, platform::kScanEnd},     {"\x1bOF"sv, platform::kScanEnd},
    {"\x1b[4~"sv, platform::kScanEnd},    {"\x1b[8~"sv, platform::kScanEnd},
    {"\x1b[2~"sv, platform::kScanInsert}, {"\x1b[3~"sv, platform::kScanDelete},
    {"\x1b[5~"sv, platform::kScanPageUp}, {"\x1b[6~"sv, platform::kScanPageDown},
}};

}  // namespace

// The view stays valid for the whole run because the table has static storage.
std::span<const KeySequence> KeySequences() { return kSequences; }

}  // namespace hosts
