#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace tf {

/// The ground that a run is played on.
class Map : public Component {
 public:
  static inline Ref<Map> Instance;

  Ref<BoxCollider> mapArea;

  /// The playable area.
  Rect bounds() const { return mapArea->Bounds(); }

 private:
  void OnWake() override { Instance = this; }

  DESCRIBE(Map, Component, mapArea)
};

/// Places the selected stage's map as the scene wakes.
class GamePlay_LoadMap : public Component {
  void OnWake() override;

  DESCRIBE(GamePlay_LoadMap, Component)
};

/// A piece of wall whose own x axis is its normal.
class Wall : public Component {
 public:
  Vec2 GetReflection(Vec2 from) const { return glm::reflect(from, Object().Right()); }

  DESCRIBE(Wall, Component)
};

}  // namespace tf
