#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace tf {

/// Where the bot wants the stick. It tries a fan of headings a moment ahead, and takes the one that keeps clear of
/// what hurts while it nears what is worth picking up. It knows only what a player can see.
class Pilot {
 public:
  /// A unit vector, or zero to stand still.
  Vec2 Steer(const SceneObject& hero);

  /// How many enemies and shots were close at the last Steer.
  int crowd() const { return closeThreats; }

 private:
  struct Threat {
    Vec2 position;
    Vec2 velocity;
    float radius = 0;
    float weight = 1;
  };

  void FindThreats(Vec2 hero);
  void FindWarnings(Vec2 hero);
  float Danger(Vec2 point, float ahead) const;
  float Cost(const SceneObject& hero, Vec2 stick, Vec2 goal, const Rect& room) const;

  std::vector<Threat> threats;
  // Only looked up, never walked, so addresses decide nothing.
  std::unordered_map<const SceneObject*, Vec2> lastSeen;
  double lastLook = 0;
  int closeThreats = 0;
};

}  // namespace tf
