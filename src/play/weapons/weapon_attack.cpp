/*
 * Runs the firing loop that weapons share and works out their hits and boosts. OnObjectInited
 * reads the boosts and starts the loop; each talent event reads them again, so a new talent counts
 * from the next check of the cooldown. The loop calls Attack, which a subclass supplies and which
 * may ask damager for a hit.
 */
#include "play/weapons/weapon_attack.h"

#include "core/catalogue/equipment_data.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "core/events/event_dispatcher.h"
#include "engine/math/random.h"
#include "play/heroes/hero_data.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

constexpr float kBaseCritChance = 3;
constexpr float kCritFactor = 2;

// A boost's value at the level held, or 0 while it is not.
template <class Database, class T>
float HeldValue(TalentID talentID, PerLevel<T> Database::* values) {
  const int level = TalentLevel(talentID);
  // The level is tested first because AtLevel is meant for a held talent; a missing record also
  // counts as 0.
  const Database* database = level > 0 ? ResourcesData::GetTalentDatabase<Database>(talentID) : nullptr;
  return database ? static_cast<float>(AtLevel(database->*values, level)) : 0;
}

// The test is strict, so an upgrade worth 0 never passes, even on a roll of 0.
bool RollUpgrade(GeneralUpgradeID upgradeID) { return Random::Range(0.0F, 100.0F) < GeneralUpgradeValue(upgradeID); }

}  // namespace

int TalentLevel(TalentID talentID) {
  return GamePlay_Data::Instance ? std::clamp(GamePlay_Data::GetLevelTalent(talentID), 0, kMaxTalentLevel) : 0;
}

bool Weapon_Attack::crit() {
  // Without an equipment bonus, whole rolls of 0, 1 and 2 pass.
  return EquipmentValues::current().percentageCrit + kBaseCritChance > static_cast<float>(Random::Range(0, 100));
}
bool Weapon_Attack::critX10() { return RollUpgrade(GeneralUpgradeID::critX10); }
bool Weapon_Attack::critX100() { return RollUpgrade(GeneralUpgradeID::critX100); }

Damager Weapon_Attack::damager() {
  Damager hit{data->currentData().damage, this};
  const auto raise = [&hit](float factor) {
    hit.damage *= factor;
    hit.info = DamagerInfo::crit;
  };
  // With a bonus of 50 the factor is 2.5, and a critX10 on top makes 25: damage 20 becomes 500.
  if (crit()) raise(kCritFactor + percentageIncreaseDamageCrit / 100);
  if (critX10()) raise(10);
  if (critX100()) raise(100);
  return hit;
}

void Weapon_Attack::OnObjectInited() {
  ReadBoosts();
  // A second initialisation would otherwise leave two loops firing side by side.
  fireLoop.Stop();
  fireLoop = Run(IEAttack());
}

void Weapon_Attack::OnTalentChanged(TalentID /*talentID*/) { ReadBoosts(); }

void Weapon_Attack::OnWake() { data = GetInParents<Hero_Data>(); }

void Weapon_Attack::OnStart() {
  EventDispatcher::AddEvent(EventID::TalentChanged, this, &Weapon_Attack::OnTalentChanged);
}

Routine Weapon_Attack::IEAttack() {
  co_await EndOfFrame();
  while (true) {
    while (!active() || Time::Delta() == 0) co_await NextFrame();
    Attack();
    t = 0;
    // The wait comes before the test, so even a cooldown of 0 leaves a frame between shots. In a
    // pause Delta is 0 and t stands still; ResetAttack's infinity ends the loop at the next test.
    do {
      t += Time::Delta();
      co_await NextFrame();
    } while (t < timeAttack());
  }
}

void Weapon_Attack::ReadBoosts() {
  // A held value of 20 gives 0.8, and a talent not held gives 1.
  timeAttackMultiply = 1 - HeldValue(TalentID::energyCube, &EnergyCubeDatabase::percentageReduceReloads) / 100;
  timeLifeMultiply = 1 + HeldValue(TalentID::bracer, &BracerDatabase::percentageTimeIncrease) / 100;
  percentageIncreaseDamageCrit =
      HeldValue(TalentID::percentageCrit, &PercentageCritDatabase::percentageDamageCritIncrease);
}

}  // namespace tf
