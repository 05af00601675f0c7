/*
 * Declares the drone board, which works on a single drone at a time through a pointer set by
 * Setup. The public actions read that pointer, so Setup must run before any of them.
 */
#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/drone_database.h"
#include "engine/scene/component.h"

namespace tf {

class Animator;
class Image;
class Text;

/// Where a drone is unlocked, levelled and selected.
class BoardDroneInfomation : public Component, public IBoard, public INotice {
 public:
  static constexpr std::string_view kName = "BoardDroneInfomation";

  Ref<Image> preview;
  Ref<Image> iconSkill;
  Ref<Text> nameText;
  Ref<Text> levelText;
  /// A copy of the level, which `levelAnim` sends off.
  Ref<Text> levelFadeText;
  Ref<Text> damageText;
  Ref<Text> skillNameText;
  Ref<Text> skillDescribeText;
  Ref<Text> priceUpgradeText;
  Ref<Text> priceUnlockText;
  Ref<SceneObject> buttonUpgrade;
  Ref<SceneObject> buttonMax;
  Ref<SceneObject> buttonSelect;
  Ref<SceneObject> selectedObj;
  Ref<SceneObject> buttonUnlockByCrystal;
  Ref<Animator> levelAnim;

  void Setup(const DroneDatabase& drone);
  void Upgrade();
  void UnlockByCrystal();
  // Takes no payment itself; UnlockByCrystal passes it to the gem purchase as the callback.
  void Unlock() { database->Unlock(); }
  void Select();
  bool NoticeActivate() override { return false; }

 private:
  void OnStart() override;
  void LevelUp();

  // Points at the drone given to Setup without owning it, so the drone has to outlive its time on
  // the board.
  const DroneDatabase* database = nullptr;

  // Unlock and LevelUp are not listed, as they are reached through purchase callbacks.
  DESCRIBE(BoardDroneInfomation, Component, preview, iconSkill, nameText, levelText, levelFadeText, damageText,
           skillNameText, skillDescribeText, priceUpgradeText, priceUnlockText, buttonUpgrade, buttonMax, buttonSelect,
           selectedObj, buttonUnlockByCrystal, levelAnim, Upgrade, UnlockByCrystal, Select)
};

}  // namespace tf
