/*
 * Takes items from the pool and puts them at a random point of a disc, either outright or on a
 * percentage roll.
 */
#include "play/items/drops.h"

#include "core/catalogue/general_upgrade_database.h"
#include "core/pools/pooling_manager.h"
#include "engine/math/random.h"

namespace tf {

void DropNear(const Template& item, Vec2 centre, float radius) {
  PoolingManager::GetObjectPooled(item, centre + Random::InsideUnitCircle() * radius);
}

void DropByUpgrade(GeneralUpgradeID upgrade, const Template& item, Vec2 centre, float radius) {
  // An upgrade value of 25 drops the item about one time in four, and 0 never does.
  if (item && Random::Range(0.0F, 100.0F) < GeneralUpgradeValue(upgrade)) DropNear(item, centre, radius);
}

}  // namespace tf
