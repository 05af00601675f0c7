#include "play/combat/base_shield.h"

#include "engine/content/register.h"

namespace tf {

void TimedProtection::OnObjectDestroyed() {
  StopRoutines();
  SetCount(0);
}

Routine TimedProtection::IEPeriod(float time) {
  SetCount(count + 1);
  co_await Seconds(time);
  SetCount(count - 1);
}

void TimedProtection::SetCount(int value) {
  count = value;
  if (shieldObj) shieldObj->SetActive(Holds());
  OnCountChanged();
}

REGISTER(Base_Shield);

}  // namespace tf
