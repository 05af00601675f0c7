/*
 * Builds the hero's stats as it comes to life and fills its hit points up to the new maximum.
 */
#include "play/heroes/hero_data.h"

#include "core/catalogue/equipment_data.h"
#include "core/catalogue/general_upgrade_database.h"
#include "engine/content/register.h"

namespace tf {

void Hero_Data::OnObjectInited() {
  const EquipmentData& equipment = EquipmentValues::current();
  stats = database->GetData();
  // A base of 100 with 100 percent from equipment and an upgrade of 30 gives 230.
  stats->damage =
      stats->damage * (1 + equipment.percentageDamage / 100) + GeneralUpgradeValue(GeneralUpgradeID::increaseDamage);
  stats->maxHp = stats->maxHp * (1 + equipment.percentageHp / 100) + GeneralUpgradeValue(GeneralUpgradeID::increaseHp);
  Fill(stats->maxHp);
}

REGISTER(Hero_Data);

}  // namespace tf
