#include "menu/equipment/owned_item.h"

#include <map>
#include "core/catalogue/resources_data.h"

namespace tf {

std::vector<OwnedItem> OwnedItem::All() {
  std::vector<OwnedItem> items;
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
    for (std::string& id : kind->GetEquipments()) items.push_back({kind, std::move(id)});
  }
  return items;
}

std::vector<OwnedItem> OwnedItem::AllByRank() {
  // Equal keys keep their order, and each rank is read from the save only once.
  std::multimap<std::pair<int, EquipmentID>, OwnedItem> sorted;
  for (const OwnedItem& item : All())
    sorted.emplace(std::pair(-item.property().rank, item.database->equipmentID), item);
  std::vector<OwnedItem> items;
  for (auto& [order, item] : sorted) items.push_back(std::move(item));
  return items;
}

}  // namespace tf
