#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/element.h"

namespace tf {

/// A renderer that fills its element's rectangle, and is only ever drawn by a canvas.
class Graphic : public Renderer, public IContentSize {
 public:
  Color color;
  /// Takes the pointers in its rectangle, so that they reach nothing behind it.
  bool blocks = false;

  virtual void Paint(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) = 0;

  void Draw(DrawList&) final {}

  DESCRIBE(Graphic, Renderer, color, blocks)
};

}  // namespace tf
