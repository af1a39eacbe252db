/*
 * Gives every caller the same constant Epilogue, created on the first call.
 */
#include "content/epilogue.h"

namespace content {

const Epilogue& TheEpilogue() {
  static const Epilogue epilogue{};
  return epilogue;
}

}  // namespace content
