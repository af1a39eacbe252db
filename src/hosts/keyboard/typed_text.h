// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <deque>
#include <string_view>

#include "platform/keys.h"

namespace hosts {

// Appends the keys of text typed as UTF-8 (composed letters, dead keys
// already applied) in code page 437. Letters the code page lacks are not
// typed; nor are its graphic forms of the control codes, which would act as
// keys. Text that is not UTF-8 ends where it stops being so.
void AppendTypedText(std::string_view utf8, std::deque<platform::Key>& keys);

}  // namespace hosts
