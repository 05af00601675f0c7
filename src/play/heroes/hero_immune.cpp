#include "play/heroes/hero_immune.h"

#include "engine/content/register.h"
#include "play/combat/base_data.h"

namespace tf {

void Hero_Immune::Immunity(float time) {
  if (Get<Base_Data>()->isLife()) Run(IEImmunity(time));
}

void Hero_Immune::OnObjectDestroyed() {
  StopRoutines();
  SetCount(0);
}

Routine Hero_Immune::IEImmunity(float time) {
  SetCount(count + 1);
  co_await Seconds(time);
  SetCount(count - 1);
}

void Hero_Immune::SetCount(int value) {
  count = value;
  Object().SetLayer(IsImmunity() ? Layer::Named("ImmunityEnemy") : layer);
  shieldObj->SetActive(IsImmunity());
}

REGISTER(Hero_Immune);

}  // namespace tf
