#pragma once

#include <memory>

#include "core/catalogue/hero_database.h"
#include "platform/log.h"
#include "play/combat/base_data.h"
#include "play/combat/stats_as.h"

namespace tf {

/// The stats of a hero or a support hero: its record's, with the equipment and upgrade bonuses. Each life takes a fresh
/// copy, so the bonuses never compound.
class Hero_Data : public Base_Data {
 public:
  /// Set by whoever creates the hero, before its first life.
  RecordRef<const HeroDatabase> database;

  const HeroData& currentData() const { return *stats; }

  /// The stats as one hero's own class.
  template <std::derived_from<HeroData> Stats>
  const Stats& StatsAs() const {
    return tf::StatsAs<Stats>(*stats, *this);
  }

  void OnObjectInited() override;

 private:
  std::unique_ptr<HeroData> stats = std::make_unique<HeroData>();

  DESCRIBE(Hero_Data, Base_Data)
};

}  // namespace tf
