/*
 * Spends a charge on each accepted press and redraws the number and the grey icon whenever the
 * count changes.
 */
#include "play/hud/skill_loader.h"

#include "core/boards/popup_uis.h"
#include "core/language/language_manager.h"
#include "core/notices/popups.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(SkillLoader, SkillDroneHint);

void SkillLoader::Setup(const Sprite& skillIcon, int max, float timeLoad) {
  icon->sprite = skillIcon;
  iconGray->sprite = skillIcon;
  quantityObj->SetActive(max > 1);
  Arm(max, timeLoad);
}

void SkillLoader::Select() {
  // An empty button returns before `condition` is asked.
  if (Quantity() <= 0 || !condition()) return;
  onAction();
  // Falling below the maximum is what sets the waiting reload loop going again.
  SetQuantity(Quantity() - 1);
}

void SkillLoader::ShowQuantity() {
  quantityText->text = std::to_string(Quantity());
  iconGray->Object().SetActive(Quantity() == 0);
}

void SkillDroneHint::Select() {
  if (auto* tooltip = Popup_UIs::OpenPopup<Description>("Description")) {
    tooltip->Setup(Position(), LanguageManager::GetText("notice_equip_drone"));
  }
}

}  // namespace tf
