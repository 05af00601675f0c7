#pragma once

#include "core/save/ids.h"
#include "engine/content/template.h"

namespace tf {

/// Places a pooled item within `radius` of `centre`. An empty template places nothing.
void DropNear(const Template& item, Vec2 centre, float radius);

/// The same, as often in a hundred as the player's upgrade says.
void DropByUpgrade(GeneralUpgradeID upgrade, const Template& item, Vec2 centre, float radius);

}  // namespace tf
