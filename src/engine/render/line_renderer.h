#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace tf {

/// A band whose sprite runs along it from left to right. Without a sprite it is plain.
class BandRenderer : public Renderer {
 public:
  Optional<Sprite> sprite;
  /// In world units, whatever the object's scale.
  float width = 0.1F;
  Color color;

 protected:
  /// The band's cross-section at one point, `along` of the way through the sprite.
  struct Rib {
    Vec2 centre;
    Vec2 toLeftEdge;
    float along = 0;
    Color color;
  };

  void DrawBetween(DrawList& list, const Rib& from, const Rib& to) const;

  DESCRIBE(BandRenderer, Renderer, sprite, width, color)
};

/// Straight stretches between points, each showing the whole sprite.
class LineRenderer : public BandRenderer {
 public:
  std::vector<Vec2> positions;
  /// Otherwise the positions are local to the object.
  bool worldSpace = true;

  void Draw(DrawList& list) override;

  DESCRIBE(LineRenderer, BandRenderer, positions, worldSpace)
};

/// A streak behind a moving object, narrowing and fading to its tail. It starts afresh at each activation.
class TrailRenderer : public BandRenderer {
 public:
  /// Game seconds that each part of it stays.
  float time = 0.2F;

  void Clear() { points.clear(); }
  void Draw(DrawList& list) override;

 private:
  struct Point {
    Vec2 position;
    double laidAt;
  };

  void OnEnable() override { Clear(); }
  void OnLateUpdate() override;

  std::deque<Point> points;

  DESCRIBE(TrailRenderer, BandRenderer, time)
};

}  // namespace tf
