#include "menu/equipment/merge_rules.h"

#include <algorithm>

namespace tf {
namespace {

struct Entry {
  std::string id;
  EquipmentProperty property;

  int rank() const { return property.rank; }
};

bool MergeFirstPair(std::vector<Entry>& entries) {
  for (auto main = entries.begin(); main != entries.end(); ++main) {
    if (main->rank() >= EquipmentRankConverter::kMaxRank) continue;
    // An earlier partner would have found this entry first.
    const auto material = std::ranges::find(main + 1, entries.end(), main->rank(), &Entry::rank);
    if (material == entries.end()) continue;
    main->property = Merged(main->property, material->property);
    entries.erase(material);
    return true;
  }
  return false;
}

}  // namespace

EquipmentProperty Merged(const EquipmentProperty& main, const EquipmentProperty& material) {
  return {main.rank + 1, std::max(main.level, material.level), main.slotEquipped};
}

void MergeAllOf(const EquipmentDatabase& kind) {
  std::vector<Entry> entries;
  for (const std::string& id : kind.GetEquipments()) entries.push_back({id, kind.GetEquipmentProperty(id)});
  while (MergeFirstPair(entries)) {
  }

  // The ranks go first: lists sort by them when they hear of the change, and no material is gone without its gain.
  std::vector<std::string> ids;
  for (const auto& [id, property] : entries) {
    if (property != kind.GetEquipmentProperty(id)) kind.SetEquipmentProperty(id, property);
    ids.push_back(id);
  }
  kind.SetEquipments(ids);
}

}  // namespace tf
