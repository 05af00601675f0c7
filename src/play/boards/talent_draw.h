#pragma once

#include <vector>

#include "core/catalogue/talent_database.h"

namespace tf {

using TalentList = std::vector<const TalentDatabase*>;

/// The talents of one level-up: up to `cards` different ones that can still rise, the hero's own ones favoured. A run
/// that holds `slots` talents is offered no new one, and consumables come only when nothing else is left.
TalentList DrawTalentCards(HeroID hero, int cards, int slots);

/// A talent for each sector of the wheel, from those held that can still rise; they repeat only when there are too
/// few. Empty when there is nothing to win.
TalentList DrawWheelTalents(HeroID hero, int sectors);

}  // namespace tf
