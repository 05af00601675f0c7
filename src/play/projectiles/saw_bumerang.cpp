/*
 * Sends a spinning saw out and back, and turns it off when the movement reports its end. The
 * PointerLerpMovement on the same object does the carrying, so Fire needs one there.
 */
#include "play/projectiles/saw_bumerang.h"

#include "core/motion/pointer_lerp_movement.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(SawBumerang);

void SawBumerang::Fire(SceneObject& thrower, Vec2 point) {
  Get<PointerLerpMovement>()->SetDestination(thrower, point, {this, [this] { Object().SetActive(false); }});
}

void SawBumerang::OnUpdate() {
  // DeltaAngle wraps the sum into half a turn either way, so the angle does not grow without
  // limit.
  root->SetLocalRotation(DeltaAngle(0, root->LocalRotation() + degreesPerSecond * Time::Delta()));
}

void SawBumerang::OnStruck(Collider& target) {
  ScaleToVictim(ShowEffect(hitSource, target.Position()), target.Object());
}

}  // namespace tf
