#pragma once

#include <string_view>

#include "play/combat/base_data.h"
#include "playtest/driver.h"

namespace tf {

/// On a quiet field: stops the hero's weapons and makes it too tough to fall. Gives its hit points.
Base_Data& MakeHeroASparringPartner(Driver& game);

/// Closes the barrier round the origin and puts a boss in it, which finishes its entrance and then does nothing
/// until one of its actions is called.
SceneObject& PlaceIdleBoss(Driver& game, std::string_view path, Vec2 position);

}  // namespace tf
