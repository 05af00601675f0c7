#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tf {

/// `fit` keeps a picture's shape and nine-slices a sliced one. `tile` repeats it at its own size.
BOOST_DEFINE_ENUM_CLASS(ImageMode, fit, stretch, tile)

/// The way in which a partly filled image grows. The turning ones start from the top.
BOOST_DEFINE_ENUM_CLASS(Fill, right, left, up, down, clockwise, anticlockwise)

/// A sprite in its element's rectangle, whole or filled in part. Without a sprite it draws nothing.
class Image : public Graphic {
 public:
  Optional<Sprite> sprite;
  ImageMode mode = ImageMode::fit;
  Fill fill = Fill::right;
  /// From 0 to 1. A nine-slice gets shorter and keeps its ends; other pictures are cut.
  float fillAmount = 1;

  /// Makes the element as large as the sprite.
  void SetNativeSize();

  Vec2 ContentSize(float width) override;
  void Paint(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) override;

 private:
  Rect FilledPart() const;
  void PaintTurn(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) const;

  DESCRIBE(Image, Graphic, sprite, mode, fill, fillAmount)
};

}  // namespace tf
