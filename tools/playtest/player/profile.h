#pragma once

#include "core/save/ids.h"

namespace tf {

/// `fresh` is a new save; `mid` is what the scripted campaign owns on reaching stage 5; `max` has everything at its
/// cap.
BOOST_DEFINE_ENUM_CLASS(SaveProfile, fresh, mid, max)

/// Writes the profile into the open save, with `hero` unlocked and selected.
void WriteProfile(SaveProfile profile, HeroID hero = HeroID::hero1);

}  // namespace tf
