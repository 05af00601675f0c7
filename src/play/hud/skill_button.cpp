/*
 * Keeps a button's charges in one endless routine, which waits until one is missing, sweeps the
 * loader from full to empty and then hands the charge back.
 */
#include "play/hud/skill_button.h"

namespace tf {

void SkillButton::Arm(int charges, float seconds) {
  SetQuantity(charges);
  loader->fillAmount = 0;
  // The previous loop has to stop first, or two loops would refill the same count.
  StopRoutines();
  Run(IELoad(charges, seconds));
}

void SkillButton::SetQuantity(int value) {
  quantity = value;
  ShowQuantity();
}

Routine SkillButton::IELoad(int max, float timeLoad) {
  while (true) {
    co_await Until([&] { return quantity < max; });
    for (float t = 0; t < timeLoad;) {
      t += Time::Delta();
      loader->fillAmount = Clamp01(1 - t / timeLoad);
      co_await NextFrame();
    }
    loadedObj->SetActive(true);
    SetQuantity(quantity + 1);
  }
}

}  // namespace tf
