/*
 * Breaks a crate on a hit, drops its contents and restores it after a wait. Only the body and the
 * collider are switched off, so the object stays active to run its own reload. `itemsLying` ties
 * the crate to its drops: a release counts up, the item's `onUse` counts down, and the reload
 * looks at the total.
 */
#include "play/items/item_box.h"

#include "core/pools/pooling_manager.h"
#include "core/util/weighted_pick.h"
#include "engine/content/register.h"
#include "play/items/drops.h"
#include "play/items/item.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

constexpr int kShortestFirstWait = 8;
constexpr int kFirstWaitLimit = 30;
constexpr int kItemsThatBlock = 2;
constexpr float kDrift = 2;
constexpr float kEquipmentScatter = 0.5F;

}  // namespace

REGISTER(ItemBox, RandomPosItemBox);

void ItemBox::TakeDamage(Damager /*damager*/) {
  // A hidden crate ignores hits, which keeps a second reload from starting beside the first.
  if (!IsVisible()) return;
  PoolingManager::GetObjectPooled(explosiveSource, Position());
  Release();
  Activate(false);
  Run(IEReload(timeReload));
}

void ItemBox::OnWake() {
  if (Random::Range(0, 100) >= percentHiddenAtFirst) return;
  Activate(false);
  Run(IEReload(static_cast<float>(Random::Range(kShortestFirstWait, kFirstWaitLimit))));
}

void ItemBox::Activate(bool value) {
  body->SetActive(value);
  col->SetEnabled(value);
}

void ItemBox::Release() {
  const ItemSpawn* spawn = PickByWeight(itemsSource);
  if (const SceneObject* item = spawn ? PoolingManager::GetObjectPooled(spawn->source, Position()) : nullptr) {
    ++itemsLying;
    // This has to follow the item's enabling, because `Item::OnEnable` clears `onUse`.
    item->Get<Item>()->onUse = {this, [this](SceneObject& /*item*/) { --itemsLying; }};
  }
  DropByUpgrade(GeneralUpgradeID::spawnEquipmentOnKillBox, equipmentItemSource, Position(), kEquipmentScatter);
}

Routine ItemBox::IEReload(float seconds) {
  // The timer starts only when fewer than two items lie about, so one forgotten item does not hold
  // the crate back.
  co_await Until([this] { return itemsLying < kItemsThatBlock; });
  co_await Seconds(seconds);
  // The shift is taken from the last place, so repeated breaks let the crate wander.
  Object().SetPosition(Position() + Direction(static_cast<float>(Random::Range(0, 360))) * kDrift);
  co_await Until([] { return !GamePlay_SpawnEnemies::IsBossPhase(); });
  Activate(true);
}

void RandomPosItemBox::Scatter() {
  if (!std::exchange(isRandomPos, false)) return;
  for (const ItemBox* box : Object().GetAllInChildren<ItemBox>()) {
    box->Object().SetPosition(Vec2{Random::Range(-posXMax, posXMax), Random::Range(-posYMax, posYMax)});
  }
}

}  // namespace tf
