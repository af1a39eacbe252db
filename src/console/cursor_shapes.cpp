// SPDX-License-Identifier: GPL-2.0-or-later
#include "console/cursor_shapes.h"

#include "platform/machine.h"

namespace console {

// Each function hands one fixed shape to the platform and remembers no earlier one, so callers
// restore a shape by naming it.
void UnderlineCursor() { platform::SetCursorShape(platform::CursorShape::Underline); }
void BlockCursor() { platform::SetCursorShape(platform::CursorShape::Block); }
void HideCursor() { platform::SetCursorShape(platform::CursorShape::Hidden); }

}  // namespace console
