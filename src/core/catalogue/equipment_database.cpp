/*
 * Manages the items that the player owns of one kind of equipment, and turns an item's rank and
 * level into bonuses, prices and text. An item is only an id: GameDatas holds the list of ids for
 * the kind, and the rank, level and slot under each id. Grant makes an item, the Upgrade methods
 * raise it, and GetData computes its bonuses from the record's base data, which the descriptions
 * then show.
 */
#include "core/catalogue/equipment_database.h"

#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/growth.h"
#include "core/language/language_manager.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

// The place in the array is the rank less one, so the order matters.
constexpr std::array<std::string_view, EquipmentRankConverter::kMaxRank> kRankLetters{"C", "B", "A", "S", "X", "XS"};
constexpr int kLowestId = 1'000'000;
constexpr int kIdLimit = 9'000'000;
constexpr double kGemsPerLevel = 25;
constexpr int kLevelsPerRank = 5;
constexpr float kRankStep = 0.2F;
constexpr float kLevelStep = 0.02F;

struct BonusLine {
  float EquipmentData::* bonus;
  std::string_view key;
  std::string_view color;
};

// The description lists its lines in this order. A bonus without a row here still counts in a run
// but is not shown.
constexpr BonusLine kBonusLines[] = {
    {&EquipmentData::percentageDamage, "describe_equipment_damage", TextColor::damageColor},
    {&EquipmentData::percentageDamageSkill, "describe_equipment_damageSkill", TextColor::damageColor},
    {&EquipmentData::percentageCrit, "describe_equipment_percentageCrit", TextColor::damageColor},
    {&EquipmentData::percentageHp, "describe_equipment_hp", TextColor::hpColor},
    {&EquipmentData::percentageReduceTimeLoadSkill, "describe_equipment_percentageReduceTimeLoadSkill",
     TextColor::timeColor},
    {&EquipmentData::percentageMovement, "describe_equipment_percentageSpeedMovement", TextColor::speedColor},
};

int ValidRank(int rank) { return std::clamp(rank, 1, EquipmentRankConverter::kMaxRank); }

}  // namespace

std::string EquipmentRankConverter::GetRankString(int rank) { return std::string(kRankLetters[ValidRank(rank) - 1]); }

// "A" is the third entry and gives 3. Unknown letters give 0, which is no rank.
int EquipmentRankConverter::GetRank(std::string_view rankString) {
  const auto letters = std::ranges::find(kRankLetters, rankString);
  return letters != kRankLetters.end() ? static_cast<int>(letters - kRankLetters.begin()) + 1 : 0;
}

std::vector<std::string> EquipmentDatabase::GetEquipments() const { return GameDatas::GetEquipments(equipmentID); }

void EquipmentDatabase::SetEquipments(const std::vector<std::string>& equipments) const {
  GameDatas::SetEquipments(equipmentID, equipments);
}

// An id is unique only among the items owned now, and only within this kind. Ids of removed items
// can be drawn again, and their saved values may still be there.
std::string EquipmentDatabase::GetNewId() const {
  const std::vector<std::string> owned = GetEquipments();
  while (true) {
    std::string id = std::to_string(Random::Range(kLowestId, kIdLimit));
    if (std::ranges::find(owned, id) == owned.end()) return id;
  }
}

void EquipmentDatabase::AddEquipment(const std::string& id) const {
  std::vector<std::string> owned = GetEquipments();
  owned.push_back(id);
  SetEquipments(owned);
}

// An unknown id leaves the list as it was. Only the list changes: the rank, level and slot saved
// under the id stay behind.
void EquipmentDatabase::RemoveEquipment(const std::string& id) const {
  std::vector<std::string> owned = GetEquipments();
  if (const auto item = std::ranges::find(owned, id); item != owned.end()) owned.erase(item);
  SetEquipments(owned);
}

std::string EquipmentDatabase::Grant(int rank, int level) const {
  std::string id = GetNewId();
  SetEquipmentProperty(id, {rank, level});
  // The id may once have been that of an item that was merged away while placed.
  UseEquipment(id, GameDatas::kNoSlot);
  // The item is listed last, once its rank, level and slot are all written.
  AddEquipment(id);
  return id;
}

EquipmentProperty EquipmentDatabase::GetEquipmentProperty(const std::string& id) const {
  // The rank is clamped as it is read, so a saved 0 counts as 1 and anything above 6 as 6. The
  // level is passed on as saved.
  return {ValidRank(GameDatas::GetRankEquipment(equipmentID, id)), GameDatas::GetLevelEquipment(equipmentID, id),
          GameDatas::GetUsedEquipment(equipmentID, id)};
}

// The slot in `property` is not written; UseEquipment sets that.
void EquipmentDatabase::SetEquipmentProperty(const std::string& id, const EquipmentProperty& property) const {
  GameDatas::SetRankEquipment(equipmentID, id, property.rank);
  GameDatas::SetLevelEquipment(equipmentID, id, property.level);
}

void EquipmentDatabase::UseEquipment(const std::string& id, int slot) const {
  GameDatas::SetUsedEquipment(equipmentID, id, slot);
}

void EquipmentDatabase::UpgradeLevelEquipment(const std::string& id) const {
  // Adding 1.0 makes the sum a double, which can hold one more than the greatest int, where an int
  // sum would overflow.
  GameDatas::SetLevelEquipment(equipmentID, id, ToInt(GetEquipmentProperty(id).level + 1.0));
}

void EquipmentDatabase::UpgradeRankEquipment(const std::string& id) const {
  GameDatas::SetRankEquipment(equipmentID, id, GetEquipmentProperty(id).rank + 1);
}

// Level 4 gives a price of 100 gems.
int EquipmentDatabase::GetpriceUpgrade(int level) { return ToInt(kGemsPerLevel * level); }

// Rank 3 allows level 15, and rank 6 the most, 30.
int EquipmentDatabase::GetLevelMax(int rank) { return ValidRank(rank) * kLevelsPerRank; }

EquipmentData EquipmentDatabase::GetData(const EquipmentProperty& property) const {
  EquipmentData bonuses = data;
  // A source of 1 makes GetValue return the bare factor, which scales all six bonuses alike. The
  // general upgrades then raise damage and health further.
  bonuses *= GetValue(1, property.rank, property.level);
  bonuses.percentageDamage *= PercentMore(GeneralUpgradeValue(GeneralUpgradeID::increasePowerDamageEquipment));
  bonuses.percentageHp *= PercentMore(GeneralUpgradeValue(GeneralUpgradeID::increasePowerHpEquipment));
  return bonuses;
}

float EquipmentDatabase::GetValue(float source, int rank, int level) {
  return Growth(kRankStep, rank) * source * Growth(kLevelStep, level);
}

std::string EquipmentDatabase::GetDescribes(const EquipmentProperty& property, bool showNext) const {
  const EquipmentData current = GetData(property);
  // The same rank one level up. The slot is left out, as GetData does not look at it.
  const EquipmentData next = GetData({property.rank, ToInt(property.level + 1.0)});
  std::string lines;
  for (const auto& [bonus, key, color] : kBonusLines) {
    // A bonus that the item lacks gets no line, so the line break goes in only once there is text
    // before it.
    if (current.*bonus <= 0) continue;
    if (!lines.empty()) lines += '\n';
    lines += Format(LanguageManager::GetText(key), GameExtension::ToColor(current.*bonus, color));
    // The gain is the difference of two finished values, so it includes the general upgrades.
    lines += GetAddition(showNext, next.*bonus - current.*bonus);
  }
  return lines;
}

std::string EquipmentDatabase::GetAddition(bool show, float value) {
  if (!show) return {};
  // Rounds to two decimals: 1.236 becomes 124 and then 1.24.
  return Format(" <color=green>({0}{1})</color>", TextIcon::up, static_cast<float>(RoundToInt(value * 100)) / 100);
}

REGISTER(EquipmentDatabase);

}  // namespace tf
