#pragma once

#include "engine/render/line_renderer.h"
#include "play/projectiles/projectile.h"

namespace tf {

/// A beam that bounces off walls: first a thin hint of its path, then four seconds of the real thing.
/// Its collider lies on its own object, which must not be scaled.
class LaserReflection : public Projectile, public IObjectDestroyed {
 public:
  LayerMask layerBlock;
  Ref<LineRenderer> lineHint;
  Ref<LineRenderer> line;
  Ref<EdgeCollider> col;
  int countReflect = 4;

  /// Traces the path and shows the hint. A beam that meets no wall keeps its last path.
  void Setup(Vec2 direction);
  void Fire();
  void TurnOff();
  void OnObjectDestroyed() override;

 private:
  std::vector<Vec2> Trace(Vec2 direction) const;

  DESCRIBE(LaserReflection, Projectile, layerBlock, lineHint, line, col, countReflect)
};

}  // namespace tf
