/*
 * Places a pooled object behind the main camera's view and sets it moving across. The template
 * must carry an ObjectInit and an Enemy_Motor_Direction.
 */
#include "play/run/crossing.h"

#include "core/pools/pooling_manager.h"
#include "core/scenes/camera_manager.h"
#include "play/combat/object_init.h"
#include "play/enemies/enemy_motor.h"

namespace tf {

void SendAcross(const Template& source, Vec2 direction, Vec2 offset) {
  // The direction should have length 1 for the run-up to be 20: with (1, 0) the start lies 20 to
  // the left of the middle, plus the offset.
  const Vec2 start = CameraManager::GetCamera("main")->Position() - direction * kCrossingRunUp + offset;
  const SceneObject* crosser = PoolingManager::GetObjectPooled(source, start);
  crosser->Get<ObjectInit>()->InitObject();
  crosser->Get<Enemy_Motor_Direction>()->SetDirection(direction);
}

}  // namespace tf
