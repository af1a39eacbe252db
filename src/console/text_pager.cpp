#include "console/text_pager.h"

namespace console {

void ShowIntroduction() {}

void ShowAdvice() {}

}  // namespace console
