/*
 * Shows one drone and offers to unlock, level or select it. Setup remembers the drone and draws
 * it, and the callback given to Roster::OnDronesChanged draws it again. Purchases hand LevelUp or
 * Unlock to GamePurchaser as callbacks, and these write to the drone's database without redrawing
 * the texts themselves.
 */
#include "menu/heroes/board_drone_infomation.h"

#include "core/notices/game_purchaser.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/heroes/roster.h"

namespace tf {
namespace {

constexpr int kMaxLevel = 40;

}  // namespace

REGISTER(BoardDroneInfomation);

void BoardDroneInfomation::OnStart() {
  Roster::OnDronesChanged(this, [this] {
    // No drone is known until the first Setup.
    if (database) Setup(*database);
  });
}

void BoardDroneInfomation::Setup(const DroneDatabase& drone) {
  database = &drone;
  preview->sprite = drone.icon;
  preview->SetNativeSize();
  nameText->text = drone.droneName;
  levelText->text = levelFadeText->text = std::to_string(drone.level());
  iconSkill->sprite = drone.iconSkill;
  skillNameText->text = drone.nameSkill();
  skillDescribeText->text = drone.describeSkill();
  priceUpgradeText->text = Format("{0} {1}", TextIcon::gold, drone.priceUpgrade());
  priceUnlockText->text = Format("{0} {1}", TextIcon::gem, static_cast<int>(drone.priceUnlock));
  damageText->text = std::to_string(RoundToInt(drone.GetData()->damage));

  const bool unlocked = drone.unlocked();
  // Level 39 still offers the upgrade; level 40 hides it and shows buttonMax. A locked drone
  // offers neither upgrade nor selection.
  buttonUpgrade->SetActive(unlocked && drone.level() < kMaxLevel);
  buttonMax->SetActive(drone.level() >= kMaxLevel);
  buttonSelect->SetActive(unlocked && !drone.used());
  selectedObj->SetActive(unlocked && drone.used());
  buttonUnlockByCrystal->SetActive(!unlocked);
}

void BoardDroneInfomation::Upgrade() {
  // Stops before any gold is asked for once the cap is reached, whatever the button shows.
  if (database->level() >= kMaxLevel) return;
  GamePurchaser::UseGold(database->priceUpgrade(), {this, &BoardDroneInfomation::LevelUp});
}

void BoardDroneInfomation::LevelUp() {
  database->SetLevel(database->level() + 1);
  levelAnim->Restart("clip");
}

void BoardDroneInfomation::UnlockByCrystal() {
  GamePurchaser::UseGem(database->priceUnlock, {this, &BoardDroneInfomation::Unlock});
}

void BoardDroneInfomation::Select() { GameDatas::SetDroneSelected(database->droneID); }

}  // namespace tf
