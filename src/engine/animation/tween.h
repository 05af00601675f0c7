#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/routines/routine.h"

namespace tf {

/// Calls `apply` once a frame for `seconds` of game time with an eased share, exactly 0 at once and exactly 1 at last.
/// A sequence is a routine that awaits tweens and waits in turn; stopping it leaves everything where it stands.
///
///     co_await RealTween(0.3F, Ease::outQuad, [this](float t) { Object().SetLocalScale(t); });
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);
/// The same in real time, so that it goes on while the game is paused.
Routine RealTween(float seconds, Ease ease, std::function<void(float)> apply);

}  // namespace tf
