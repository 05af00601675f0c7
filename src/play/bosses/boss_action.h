#pragma once

#include "engine/scene/component.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// One of the behaviours from which a boss's controller picks.
class IBossAction {
 public:
  virtual ~IBossAction() = default;
  virtual bool CanAction() const { return true; }
  /// Starts the behaviour, and says how many seconds the controller waits before it picks again.
  virtual float Action() = 0;
};

/// The boss damage rule, which the numbered bosses' attacks follow and the general actions do not.
struct BossDamagerCaculate {
  /// A boss's authored damage after the player's upgrade against bosses, and grown by the level of a boss fight.
  static float GetValue(float damage);
};

/// The point `gap` short of `to` on the way from `from`, or `from` itself when that is already as near.
Vec2 PointShortOf(Vec2 from, Vec2 to, float gap);

/// Walks the boss that carries `action` to `gap` short of where the hero stands now.
Routine WalkUpToHero(Component& action, float gap = 3);

/// A pooled warning that stays until it is taken away.
class Warning {
 public:
  /// Takes away the one that it showed before.
  void Show(const Template& source, Vec2 position, float scale = 1);
  void Hide();

 private:
  Ref<SceneObject> shown;
};

}  // namespace tf
