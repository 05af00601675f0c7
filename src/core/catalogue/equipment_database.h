#pragma once

#include "core/catalogue/equipment_data.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "engine/content/record.h"
#include "engine/render/sprite.h"

namespace tf {

/// The saved state of one owned item.
struct EquipmentProperty {
  int rank = 1;
  int level = 1;
  int slotEquipped = GameDatas::kNoSlot;

  bool isPlaced() const { return slotEquipped != GameDatas::kNoSlot; }
  bool operator==(const EquipmentProperty&) const = default;
};

/// Ranks 1 to 6 as the letters C, B, A, S, X and XS.
class EquipmentRankConverter {
 public:
  static constexpr int kMaxRank = 6;

  static std::string GetRankString(int rank);
  /// 0 for a text that is no rank.
  static int GetRank(std::string_view rankString);
};

/// A kind of equipment and the items of that kind that the player owns, each known by a random id.
class EquipmentDatabase : public Record {
 public:
  EquipmentID equipmentID = EquipmentID::none;
  TextKey equipmentName;
  Sprite icon;
  /// The bonuses at rank 1, level 1.
  EquipmentData data;

  std::vector<std::string> GetEquipments() const;
  void SetEquipments(const std::vector<std::string>& equipments) const;
  /// An id that no owned item of this kind has.
  std::string GetNewId() const;
  void AddEquipment(const std::string& id) const;
  void RemoveEquipment(const std::string& id) const;
  /// Gives the player a new, unplaced item and returns its id. It is saved whole before the list announces it.
  std::string Grant(int rank, int level = 1) const;

  /// The rank is held to those that exist.
  EquipmentProperty GetEquipmentProperty(const std::string& id) const;
  /// Saves the rank and the level; only UseEquipment changes the slot.
  void SetEquipmentProperty(const std::string& id, const EquipmentProperty& property) const;
  void UseEquipment(const std::string& id, int slot) const;
  void UpgradeLevelEquipment(const std::string& id) const;
  void UpgradeRankEquipment(const std::string& id) const;

  /// The gems that reaching `level` costs.
  static int GetpriceUpgrade(int level);
  static int GetLevelMax(int rank);
  int GetLevelMax(const std::string& id) const { return GetLevelMax(GetEquipmentProperty(id).rank); }
  bool IsMaxLevel(const std::string& id) const { return GetEquipmentProperty(id).level >= GetLevelMax(id); }
  bool IsMaxRank(const std::string& id) const {
    return GetEquipmentProperty(id).rank == EquipmentRankConverter::kMaxRank;
  }

  /// An item's bonuses, with the general upgrades that strengthen equipment.
  EquipmentData GetData(const EquipmentProperty& property) const;
  /// A base bonus at a rank and level.
  static float GetValue(float source, int rank, int level);
  /// One line for each bonus that the item has; `showNext` adds what the next level gains.
  std::string GetDescribes(const EquipmentProperty& property, bool showNext) const;
  static std::string GetAddition(bool show, float value);

  DESCRIBE(EquipmentDatabase, Record, equipmentID, equipmentName, icon, data)
};

}  // namespace tf
