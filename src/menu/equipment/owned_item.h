#pragma once

#include <string>
#include <vector>
#include "core/catalogue/equipment_database.h"

namespace tf {

/// Names one piece of the player's equipment, or none.
struct OwnedItem {
  const EquipmentDatabase* database = nullptr;
  std::string id;

  /// Kinds in the catalogue's order, and the items of a kind in saved order.
  static std::vector<OwnedItem> All();
  /// The highest rank first, then by kind, then in saved order.
  static std::vector<OwnedItem> AllByRank();

  /// As saved now.
  EquipmentProperty property() const { return database->GetEquipmentProperty(id); }
  bool Is(const EquipmentKey& key) const { return database && database->equipmentID == key.first && id == key.second; }
  explicit operator bool() const { return database != nullptr; }
  bool operator==(const OwnedItem&) const = default;
};

}  // namespace tf
