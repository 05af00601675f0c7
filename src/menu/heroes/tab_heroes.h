#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/hero_database.h"
#include "menu/shell/menu.h"

namespace tf {

class GameObjectRenderer;
class HeroInventoryItem;
class Text;

/// The heroes tab, which shows one hero at a time: the selected one whenever the tab opens.
class TabHeroes : public Component, public IMenuItem, public INotice {
 public:
  Ref<GameObjectRenderer> preview;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> damageText;
  Ref<Text> hpText;
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> buttonUnlock;
  Ref<SceneObject> buttonSelect;
  Ref<SceneObject> selectedObj;
  /// The hero shown.
  const HeroDatabase* database = nullptr;

  void OnBegin() override;
  void ShowHero(const HeroDatabase& hero);
  /// Also frames the card.
  void ShowHero(HeroInventoryItem& item);
  /// These two do nothing for a locked hero.
  void Select();
  void TeamMatch();
  /// Starts a trial run with the hero shown.
  void Try();
  void ShowInfomation();
  bool NoticeActivate() override;

 private:
  void OnStart() override;
  void Frame(HeroInventoryItem* item);

  Ref<HeroInventoryItem> itemSelected;

  DESCRIBE(TabHeroes, Component, preview, nameText, levelText, damageText, hpText, buttonUpgrade, buttonUnlock,
           buttonSelect, selectedObj, Select, TeamMatch, Try, ShowInfomation)
};

/// Tells the tab bar's badge whether the player has the gold for some owned hero's next level.
class HeroMenuItemNotification : public Component, public INotice {
 public:
  bool NoticeActivate() override;

  DESCRIBE(HeroMenuItemNotification, Component)
};

}  // namespace tf
