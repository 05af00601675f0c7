#pragma once

#include "core/catalogue/data_spawn_enemies.h"
#include "core/catalogue/gift.h"
#include "core/language/language_manager.h"

namespace tf {

/// One level of the boss-fight mode.
class DataFightboss : public Record {
 public:
  int level = 1;
  RecordRef<DataSpawnEnemies> dataSpawn;
  Template bossPreview;
  std::vector<GiftPack> giftPacks;
  TextKey bossName;

  /// The boss's own level, which every win raises.
  int levelBoss() const;
  void SetLevelBoss(int value) const;
  /// The packs, grown with both levels to at most double.
  Gifts GetGifts() const;

  DESCRIBE(DataFightboss, Record, level, dataSpawn, bossPreview, giftPacks, bossName)
};

}  // namespace tf
