/*
 * Keeps one callback for each answer; Answer runs the chosen one before hiding the popup, so Setup
 * must come first.
 */
#include "menu/rewards/popup_remind_upgrade.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(PopupRemindUpgrade);

void PopupRemindUpgrade::Setup(Callback<> ignored, Callback<> accepted) {
  onIgnore = std::move(ignored);
  action = std::move(accepted);
}

void PopupRemindUpgrade::Answer(const Callback<>& answer) {
  answer();
  Object().SetActive(false);
}

}  // namespace tf
