/*
 * Hands the blade's damage and target layers to its hitter before each flight, and ends the flight
 * at walls.
 */
#include "play/bosses/general/bumerang.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Bumerang, BumerangHitter);

void Bumerang::Fire(Vec2 point) {
  hitter->damager = damager;
  hitter->layerTarget = layerTarget;
  FlyPast(point, {this, &Bumerang::Vanish});
}

void Bumerang::OnTriggerEnter(Collider& other) {
  if (IsBlock(other)) Vanish();
}

}  // namespace tf
