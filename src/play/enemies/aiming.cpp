/*
 * Swings a part by frame time: rate 5 covers a tenth of the way in 0.02 seconds.
 */
#include "play/enemies/aiming.h"

namespace tf {

void TurnTowards(SceneObject& part, Vec2 direction, float rate) {
  part.SetRotation(BlendRotation(part.Rotation(), AngleOf(direction), rate * Time::Delta()));
}

}  // namespace tf
