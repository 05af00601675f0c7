/*
 * Joins an upgrade's record to the level kept in the player's save, and answers questions by id
 * for code that holds no record. Both lookups read an id missing from the catalogue as not bought.
 */
#include "core/catalogue/general_upgrade_database.h"

#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "core/util/text_utils.h"

namespace tf {
namespace {

constexpr std::string_view kValueColor = "FFEB04FF";

}  // namespace

int GeneralUpgradeDatabase::level() const { return GameDatas::GetLevelGeneralUpgrade(upgradeID); }

void GeneralUpgradeDatabase::SetLevel(int value) const { GameDatas::SetLevelGeneralUpgrade(upgradeID, value); }

// Describes whatever level is passed, bought or not, so a menu can also show the next one.
std::string GeneralUpgradeDatabase::GetDescribe(int level) const {
  return Format(LanguageManager::GetText("describe_general_upgrade_" + EnumName(upgradeID)),
                GameExtension::ToColor(GetValue(level), kValueColor));
}

float GeneralUpgradeValue(GeneralUpgradeID upgradeID) {
  const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(upgradeID);
  return upgrade ? upgrade->GetCurrentValue() : 0;
}

// Needed for kinds whose value is 0 even when owned, where GeneralUpgradeValue cannot tell.
bool HasGeneralUpgrade(GeneralUpgradeID upgradeID) {
  const GeneralUpgradeDatabase* upgrade = ResourcesData::GetGeneralUpgradeDatabase(upgradeID);
  return upgrade && upgrade->activate();
}

}  // namespace tf
