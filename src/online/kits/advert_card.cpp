/*
 * Shows a random tip, runs down the wait and then swaps the countdown for the close button.
 */
#include "online/kits/advert_card.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/ui/format.h"

namespace tf {

REGISTER(AdvertCard);

void AdvertCard::OnWake() {
  Object().KeepAcrossScenes();
  const Tip& tip = CosmeticRandom::Pick(tips);
  picture->sprite = tip.picture;
  title->text = LanguageManager::GetText(tip.title);
  text->text = LanguageManager::GetText(tip.text);
  Run(IEWait());
}

Routine AdvertCard::IEWait() {
  co_await RealTween(waitSeconds, Ease::linear, [this](float share) {
    waitBar->fillAmount = share;
    // Rounded up, so a wait of 3 seconds reads 3, 2, 1 and reaches 0 only at the end.
    const int secondsLeft = static_cast<int>(std::ceil(waitSeconds * (1 - share)));
    waitText->text = Format(LanguageManager::GetText("advert_wait"), secondsLeft);
  });
  waiting->SetActive(false);
  closeButton->SetActive(true);
}

void AdvertCard::Close() {
  Object().SetActive(false);
  Object().Destroy();
  // The handler is emptied before it runs, so that a second Close does not report again.
  std::exchange(onClosed, {})();
}

}  // namespace tf
