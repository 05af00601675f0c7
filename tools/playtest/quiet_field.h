#pragma once

#include <cstdint>
#include <string_view>

#include "core/catalogue/game_setup.h"
#include "playtest/driver.h"

namespace tf {

/// The lessons of the campaign's first stage freeze the game with a speech board or a hint, so a quiet field holds
/// them off unless it is asked for them.
enum class Lessons : uint8_t { held, given };

/// Starts the real play scene with nothing going on: no waves, no boxes and no lessons, and the hero at rest at the
/// origin. Prepare the save first for another hero or a drone.
///
/// With the lessons held, a freeze that nothing on screen explains is a logged error: a step that moves no time would
/// let a test that expects nothing to happen pass without testing anything. A board, a popup, the end of the run
/// and a test's own Time::SetScale(0) explain one.
void StartQuietField(Driver& game, const GameSetup& setup = {.stageSelected = 2}, Lessons lessons = Lessons::held);

/// Puts a pooled copy of a template on the field, and begins its life if it is a fighter.
SceneObject& PlaceOnField(std::string_view path, Vec2 position);

/// A spiral of beetles round the origin, too tough to die and drop the gems whose level-up would cover a picture.
void PlaceToughCrowd(int count);

}  // namespace tf
