#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/scene/component.h"

namespace tf {

/// Something that is seen while it is enabled on an active object. Renderers are drawn by order, then from the
/// deepest to the nearest, then as they stand in the scene's tree.
class Renderer : public Component {
 public:
  DrawOrder order;
  Material material;

  /// Adds its shapes. It is called only for frames that are shown, so it must change nothing that play depends on.
  virtual void Draw(DrawList& list) = 0;

  /// True for one that draws all other renderers on and beneath its object itself, as a canvas does.
  /// Another such one beneath it still takes its own turn.
  virtual bool DrawsDescendants() const { return false; }

  DESCRIBE(Renderer, Component, order, material)
};

}  // namespace tf
