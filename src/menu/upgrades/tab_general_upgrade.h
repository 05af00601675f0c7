#pragma once

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "menu/shell/menu.h"
#include "menu/upgrades/upgrade_nodes.h"
#include "menu/upgrades/upgrade_popups.h"

namespace tf {

/// The upgrade tree, with the general track and the special one side by side.
class TabGeneralUpgrade : public Component, public IMenuItem, public INotice {
 public:
  Ref<Image> levelProgress;
  Ref<Image> specialLevelProgress;
  Ref<GeneralUpgradePopup> upgradePopup;
  Ref<SpecialUpgradePopup> specialUpgradePopup;

  void OnBegin() override;
  /// Whether the next general node is affordable. It can be asked before the tab has ever been shown.
  bool NoticeActivate() override;

  void OnSelectItem(ItemGeneralUpgradeElement& item) { Open(*upgradePopup, item); }
  void OnSelectItem(SpecialUpgradeElement& item) { Open(*specialUpgradePopup, item); }

 private:
  void OnStart() override;

  static void Open(UpgradePopup& popup, UpgradeNode& item);
  const std::vector<GeneralUpgradeElement*>& Levels();
  void ShowProgress();

  std::vector<GeneralUpgradeElement*> levels;

  DESCRIBE(TabGeneralUpgrade, Component, levelProgress, specialLevelProgress, upgradePopup, specialUpgradePopup)
};

}  // namespace tf
