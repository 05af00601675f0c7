/*
 * Checks that the hero lives, then leaves the timing to the base's Grant.
 */
#include "play/heroes/hero_immune.h"

#include "engine/content/register.h"
#include "play/combat/base_data.h"

namespace tf {

void Hero_Immune::Immunity(float time) {
  if (Get<Base_Data>()->isLife()) Grant(time);
}

REGISTER(Hero_Immune);

}  // namespace tf
