#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/hero_database.h"
#include "engine/scene/component.h"

namespace tf {

class Image;
class ImageUI;
class Text;

/// The row of one of a hero's three skills.
class HeroPropertyItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> levelText;
  /// Its children are the lit pips.
  Ref<SceneObject> node;
  /// The usable look, then the unusable one.
  Ref<ImageUI> buttonUpgrade;
  Ref<SceneObject> highlightUpgrade;

  void Setup(const Sprite& iconSpr, std::string description, int level, int countNode, bool upgradeActive,
             Callback<> upgrade);
  void ShowInfo();
  void Upgrade() { onUpgrade(); }

 private:
  std::string describe;
  Callback<> onUpgrade;

  DESCRIBE(HeroPropertyItem, Component, icon, levelText, node, buttonUpgrade, highlightUpgrade, ShowInfo, Upgrade)
};

/// Where a hero is unlocked, levelled and selected, and where its skill points are spent.
class BoardHeroInfomation : public Component, public IBoard, public INotice {
 public:
  static constexpr std::string_view kName = "BoardHeroInfomation";

  Ref<Image> preview;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> damageText;
  Ref<Text> hpText;
  Ref<Text> upgradePointText;
  Ref<Text> priceUpgrade;
  Ref<Text> priceUnlock;
  Ref<HeroPropertyItem> damageProperty;
  Ref<HeroPropertyItem> hpProperty;
  Ref<HeroPropertyItem> skillProperty;
  Ref<SceneObject> selectedObj;
  Ref<SceneObject> buttonSelect;
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> buttonUnlockByGem;
  Ref<SceneObject> upgradeMaxObj;
  /// It hides itself again.
  Ref<SceneObject> upgradeSuccess;

  void Setup(const HeroDatabase& hero);
  void Reload();
  void Upgrade();
  void UnlockByGem();
  void Unlock();
  /// Gives every skill point back, for free.
  void ResetSkill();
  void Select();
  bool NoticeActivate() override;

 private:
  void OnStart() override;
  void FillRow(HeroPropertyItem& row, int skillIndex, const Sprite& icon);
  bool CanRaiseSkill(int skillIndex) const;
  void RaiseSkill(int skillIndex);
  void LevelUp();

  const HeroDatabase* database = nullptr;

  DESCRIBE(BoardHeroInfomation, Component, preview, nameText, levelText, damageText, hpText, upgradePointText,
           priceUpgrade, priceUnlock, damageProperty, hpProperty, skillProperty, selectedObj, buttonSelect,
           buttonUpgrade, buttonUnlockByGem, upgradeMaxObj, upgradeSuccess, Upgrade, UnlockByGem, ResetSkill, Select)
};

}  // namespace tf
