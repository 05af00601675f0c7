#include "play/combat/base_shield.h"

#include "engine/content/register.h"

namespace tf {

void Base_Shield::OnObjectDestroyed() {
  StopRoutines();
  SetCount(0);
}

Routine Base_Shield::IEShield(float time) {
  SetCount(count + 1);
  co_await Seconds(time);
  SetCount(count - 1);
}

void Base_Shield::SetCount(int value) {
  count = value;
  if (shieldObj) shieldObj->SetActive(count > 0);
}

REGISTER(Base_Shield);

}  // namespace tf
