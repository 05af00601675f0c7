/*
 * Scatters pooled items around a point, with or without a roll against an upgrade, and adds to the
 * quest's kill count.
 */
#include "play/enemies/drops.h"

#include "core/catalogue/general_upgrade_database.h"
#include "core/pools/pooling_manager.h"
#include "core/save/quest_value.h"
#include "engine/math/random.h"

namespace tf {

void DropNear(const Template& item, Vec2 centre, float radius) {
  PoolingManager::GetObjectPooled(item, centre + Random::InsideUnitCircle() * radius);
}

void DropByUpgrade(GeneralUpgradeID upgrade, const Template& item, Vec2 centre, float radius) {
  // A value of 25 drops about one time in four; 0 gives nothing, as no roll is below it.
  if (item && Random::Range(0.0F, 100.0F) < GeneralUpgradeValue(upgrade)) DropNear(item, centre, radius);
}

void CountQuestKill() { QuestValue::SetCountKillEnemies(QuestValue::countKillEnemies() + 1); }

}  // namespace tf
