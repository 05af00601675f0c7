/*
 * Steps a rigid body towards a point in each late update and calls back once on arrival.
 */
#include "play/combat/character_pointer_movement.h"

#include "engine/content/register.h"

namespace tf {

void CharacterPointerMovement::SetDestination(Vec2 pos, Callback<> onArrival, float speedUp) {
  point = pos;
  callback = std::move(onArrival);
  this->speedUp = speedUp;
  isMoving = true;
}

void CharacterPointerMovement::OnLateUpdate() {
  if (!isMoving) return;
  // The tiny margin lets a move with a `distanceStop` of 0 end despite rounding.
  if (Distance(Position(), point) > distanceStop + kTinyDistance) {
    rig->MovePosition(MoveTowards(Position(), point, s() * Time::Delta()));
    return;
  }
  callback();
  isMoving = false;
}

REGISTER(CharacterPointerMovement);

}  // namespace tf
