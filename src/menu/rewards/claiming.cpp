/*
 * Grants gifts, starts their currency effects and runs a countdown label.
 */
#include "menu/rewards/claiming.h"

#include "core/effects/effect_manager.h"
#include "core/language/language_manager.h"
#include "engine/ui/format.h"

namespace tf {

void ClaimGifts(const Gifts& gifts, SceneObject& from) {
  UseGifts(gifts);
  PopCurrencies(gifts, from);
}

void PopCurrencies(const Gifts& gifts, SceneObject& from) {
  for (const auto& gift : gifts) {
    // One effect per gift, whatever its amount; other kinds of gift get none.
    if (dynamic_cast<const GemGift*>(gift.get())) EffectManager::GemPop(&from);
    if (dynamic_cast<const GoldGift*>(gift.get())) EffectManager::GoldPop(&from);
  }
}

Routine CountDownToReset(Ref<Text> label, DateTime target) {
  // With 65 seconds left the label starts at 00:01:05 and ends on 00:00:01. A target already past
  // leaves it untouched.
  for (DateTime now = Clock::Now(); now < target; now = now.AddSeconds(1)) {
    const TimeSpan left = target - now;
    label->text = Format("{3}: {0:D2}:{1:D2}:{2:D2}", left.hours(), left.minutes(), left.seconds(),
                         LanguageManager::GetText("reset"));
    co_await Seconds(1);
  }
}

}  // namespace tf
