#pragma once

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/roster.h"

namespace tf {

/// The card of a hero or a drone in its list.
class RosterCard : public Component, public INotice {
 public:
  Ref<Image> icon;
  Ref<Text> levelText;
  Ref<SceneObject> selectedObj;
  Ref<SceneObject> lockObj;
  /// Greys the card of one that is yet to come.
  Material material;

 protected:
  void Show(const auto& record, bool commingSoon) {
    icon->sprite = record.icon;
    icon->SetNativeSize();
    Get<Image>()->material = commingSoon ? material : Material();
    levelText->text = commingSoon ? "" : Roster::LevelText(record.level());
    selectedObj->SetActive(record.used());
    lockObj->SetActive(!record.unlocked());
  }

  DESCRIBE(RosterCard, Component, icon, levelText, selectedObj, lockObj, material)
};

}  // namespace tf
