#include "core/motion/pointer_lerp_movement.h"

#include "core/motion/arrival.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kReturnGainPerStep = 1.2F;

}  // namespace

void PointerLerpMovement::SetDestination(SceneObject& root, Vec2 point, Callback<> onReturn) {
  StopRoutines();
  Run(IEMove(&root, point, std::move(onReturn)));
}

// The waits are in game time, so that the return gains no speed during a pause.
Routine PointerLerpMovement::IEMove(Ref<SceneObject> root, Vec2 point, Callback<> onReturn) {
  while (!HasArrived(Position(), point)) {
    Object().SetPosition(Lerp(Position(), point, speed * Time::Delta()));
    co_await Seconds(0);
  }
  for (float returnSpeed = speed; root && !HasArrived(Position(), root->Position());
       returnSpeed *= kReturnGainPerStep) {
    Object().SetPosition(MoveTowards(Position(), root->Position(), returnSpeed * Time::Delta()));
    co_await Seconds(0);
  }
  onReturn();
}

REGISTER(PointerLerpMovement);

}  // namespace tf
