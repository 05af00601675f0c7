#pragma once

#include <string_view>

#include "core/catalogue/game_setup.h"
#include "playtest/driver.h"

namespace tf {

/// Starts the real play scene with nothing going on: no waves and no boxes, and the hero at rest at the origin. The
/// default is stage 2, which has no tutorial. Prepare the save first for another hero or a drone.
void StartQuietField(Driver& game, const GameSetup& setup = {.stageSelected = 2});

/// Puts a pooled copy of a template on the field, and begins its life if it is a fighter.
SceneObject& PlaceOnField(std::string_view path, Vec2 position);

/// A spiral of beetles round the origin, too tough to die and drop the gems whose level-up would cover a picture.
void PlaceToughCrowd(int count);

}  // namespace tf
