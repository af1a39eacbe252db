#include "content/world_game.h"

namespace content {

bool WorldGame::Won() { return false; }

}  // namespace content
