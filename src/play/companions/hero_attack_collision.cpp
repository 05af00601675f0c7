/*
 * Adds up frame time until `timeAttack` is reached, then hits what overlaps its collider in
 * `layerTarget` and counts from zero again, dropping the surplus.
 */
#include "play/companions/hero_attack_collision.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/combat/hit.h"

namespace tf {

void Hero_AttackCollision::OnUpdate() {
  if (t < timeAttack) {
    t += Time::Delta();
    return;
  }
  t = 0;
  for (const Triggers triggers : {Triggers::skip, Triggers::include}) {
    for (const Collider* victim : Physics::Overlap(*Get<Collider>(), layerTarget, triggers))
      Hit(victim->Object(), damager());
  }
}

REGISTER(Hero_AttackCollision);

}  // namespace tf
