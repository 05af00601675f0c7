/*
 * Adds an effect at the struck target's position after the inherited trigger handling has dealt
 * the hit.
 */
#include "play/projectiles/laser.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Laser);

void Laser::OnStruck(Collider& target) { ShowEffect(explosiveSource, target.Position()); }

}  // namespace tf
