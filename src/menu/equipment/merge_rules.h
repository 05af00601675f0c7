#pragma once

#include "core/catalogue/equipment_database.h"

namespace tf {

/// What `main` becomes by taking in `material`: one rank up, at the higher of their levels, in its own slot.
EquipmentProperty Merged(const EquipmentProperty& main, const EquipmentProperty& material);

/// Merges the owned items of a kind until no two below the top rank share a rank. Of a pair, the one saved first stays.
void MergeAllOf(const EquipmentDatabase& kind);

}  // namespace tf
