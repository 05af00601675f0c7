#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tf {

/// Lays out and draws everything beneath it, in the order of the tree, at its own draw order.
///
/// The outermost canvas scales its object so that 96 units within are one world unit, and is as large as the screen
/// unless it has an Element. With an order below `interface` it stands in the field, as a hit-point bar does.
/// A canvas inside another is a sorting override: it can be added and removed at any time, and lifts its object out
/// of the outer one's drawing order, hit order and clipping.
class Canvas : public Renderer {
 public:
  Canvas() { order = DrawOrder::interface; }

  /// The live canvases, oldest first.
  static const std::vector<Canvas*>& All();

  bool IsOutermost() const { return outermost; }
  /// The part of the world that its camera sees.
  Rect View() const;

  /// Appends the objects that take pointers at a world point, from the back to the front.
  void CollectHits(Vec2 point, std::vector<SceneObject*>& hits) const;

  void Draw(DrawList& list) override;
  bool DrawsDescendants() const override { return true; }

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool outermost = false;

  DESCRIBE(Canvas, Renderer)
};

}  // namespace tf
