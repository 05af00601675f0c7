/*
 * Runs a toast as one routine of fade in, hold and rise, and switches the internet popup together
 * with the time scale. The toast runs on real time, so a scale of 0 does not freeze it.
 */
#include "core/notices/game_layout.h"

#include "core/scenes/persistent_service.h"
#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/settings.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"

namespace tf {
namespace {

constexpr float kToastInSeconds = 0.3F;
constexpr float kToastHoldSeconds = 0.3F;
constexpr float kToastOutSeconds = 0.5F;
constexpr Vec2 kToastRise{0, 30};

}  // namespace

REGISTER(UIToastText, GameLayout);

void UIToastText::Show(const std::string& msg) {
  msgTxt->text = msg;
  // A toast still in progress is stopped first, or two routines would set the same alpha and
  // position.
  StopRoutines();
  Run(IEShow());
}

Routine UIToastText::IEShow() {
  // An earlier toast may have left it raised.
  Object().SetLocalPosition(rest);
  co_await RealTween(kToastInSeconds, Ease::outQuad, [this](float t) {
    canvasGroup->alpha = t;
    Object().SetLocalScale(t);
  });
  co_await RealSeconds(kToastHoldSeconds);
  co_await RealTween(kToastOutSeconds, Ease::inQuad, [this](float t) {
    // At t = 0.5 the alpha is 0.5 and the toast is 15 units up.
    canvasGroup->alpha = 1 - t;
    Object().SetLocalPosition(rest + kToastRise * t);
  });
  Object().SetActive(false);
}

void GameLayout::OnWake() { KeepFirstCopy(*this); }

void GameLayout::ShowProcess(bool value) {
  if (Instance) Instance->process->SetActive(value);
}

void GameLayout::ShowToastText(const std::string& msg) {
  if (!Instance) return;
  Instance->UIToastText->Object().SetActive(true);
  Instance->UIToastText->Show(msg);
}

void GameLayout::CheckInternet() {
  if (IsNoInternet() || Settings::Current().networkReachable) return;
  PopupNoInternet->SetActive(true);
  Time::SetScale(0);
}

void GameLayout::ReTryLoadInternet() {
  // Until the network is back, the popup stays and time stays stopped.
  if (!Settings::Current().networkReachable) return;
  PopupNoInternet->SetActive(false);
  Time::SetScale(1);
}

}  // namespace tf
