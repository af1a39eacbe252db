#pragma once

namespace console {

// The two help texts in the full-screen pager.
void ShowIntroduction();
void ShowAdvice();

}  // namespace console
