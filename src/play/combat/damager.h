#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

enum class DamagerInfo { none, crit, miss };

/// One hit. It is a value: what an intake makes of its copy never reaches the next victim.
struct Damager {
  /// A negative amount heals.
  float damage = 0;
  /// The part that dealt it, if any.
  Ref<Component> taker;
  DamagerInfo info = DamagerInfo::none;
  /// Shown on the victim, if set. Draw it for a victim of radius 0.15.
  Template effect;

  /// The same hit with its damage multiplied.
  Damager Scaled(float ratio) const { return {damage * ratio, taker, info, effect}; }
};

}  // namespace tf
