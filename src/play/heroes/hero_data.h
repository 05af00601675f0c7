#pragma once

#include <memory>

#include "core/catalogue/hero_database.h"
#include "platform/log.h"
#include "play/combat/base_data.h"

namespace tf {

/// The stats of a hero or a support hero: its record's, with the equipment and upgrade bonuses. Each life takes a fresh
/// copy, so the bonuses never compound.
class Hero_Data : public Base_Data {
 public:
  /// Set by whoever creates the hero, before its first life.
  RecordRef<const HeroDatabase> database;

  const HeroData& currentData() const { return *stats; }

  /// The stats as one hero's own class. A template paired with another hero's record logs an error and reads zeros.
  template <std::derived_from<HeroData> Stats>
  const Stats& StatsAs() const {
    if (const auto* own = dynamic_cast<const Stats*>(stats.get())) return *own;
    Log::Error("{} has the record of another hero", Object().Path());
    static const Stats kNone;
    return kNone;
  }

  void OnObjectInited() override;

 private:
  std::unique_ptr<HeroData> stats = std::make_unique<HeroData>();

  DESCRIBE(Hero_Data, Base_Data)
};

}  // namespace tf
