#include "content/build_world.h"

namespace content {

void BuildWorld(const RoomArray&) {}

}  // namespace content
