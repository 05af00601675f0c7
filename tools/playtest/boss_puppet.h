#pragma once

#include <string_view>

#include "playtest/driver.h"

namespace tf {

/// Puts a boss on a quiet field and plays out its entrance. It then starts no action by itself, and the hero's weapons
/// do not aim at it.
SceneObject& PlacePuppetBoss(Driver& game, std::string_view path, Vec2 position);

}  // namespace tf
