/*
 * Fills the popups with text and handles how they close. A confirm keeps its two actions until a
 * button is pressed, and a tooltip runs a timed routine whose flag lets the update close it on a
 * touch.
 */
#include "core/notices/popups.h"

#include "core/util/phase_input.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace tf {
namespace {

// A tooltip further than this from the middle moves back by as much.
constexpr float kTooltipReach = 3;

}  // namespace

REGISTER(PopupNotice, PopupConfirm, Description);

void PopupNotice::Show(const std::string& text) {
  Object().SetActive(true);
  describeText->text = text;
}

void PopupConfirm::Show(const std::string& text, Callback<> onOk, Callback<> onCancel) {
  Object().SetActive(true);
  describeText->text = text;
  callback = std::move(onOk);
  cancel = std::move(onCancel);
}

void PopupConfirm::Answer(Callback<> action) {
  // Cleared before the action runs, so that a question it asks keeps its own callbacks. The action
  // is a by-value copy and survives this.
  callback = cancel = nullptr;
  Object().SetActive(false);
  action();
}

void Description::Setup(Vec2 position, const std::string& text) {
  describeText->text = text;
  // An x of 5 becomes 2 and -4 becomes -1.
  if (std::abs(position.x) > kTooltipReach) position.x -= std::copysign(kTooltipReach, position.x);
  board->SetPosition(position);
  StopRoutines();
  Run(IEDelay());
}

Routine Description::IEDelay() {
  textNotice->SetActive(false);
  canOff = false;
  co_await RealSeconds(timeDelay);
  canOff = true;
  textNotice->SetActive(true);
}

void Description::OnUpdate() {
  if (canOff && PhaseInput::IsTouchDown()) Object().SetActive(false);
}

}  // namespace tf
