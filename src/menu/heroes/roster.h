#pragma once

#include <string>
#include "core/catalogue/hero_database.h"
#include "engine/scene/callback.h"

namespace tf {

/// What the screens about heroes and drones have in common.
namespace Roster {

/// The first hero stands in for an id that has no record.
const HeroDatabase& Hero(HeroID heroID);
/// Owned, below the top level, and the player has the gold. False for none.
bool CanLevelUp(const HeroDatabase* hero);
std::string LevelText(int level);

/// These call `refresh` after every saved change to any hero, or any drone.
void OnHeroesChanged(Referent* owner, const std::function<void()>& refresh);
void OnDronesChanged(Referent* owner, const std::function<void()>& refresh);

}  // namespace Roster

}  // namespace tf
