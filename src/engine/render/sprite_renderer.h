#pragma once

#include "engine/render/renderer.h"

namespace tf {

enum class SpriteFit { native, stretched, sliced, tiled };
BOOST_DESCRIBE_ENUM(SpriteFit, native, stretched, sliced, tiled)

/// Shows one sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  Optional<Sprite> sprite;
  Color color;
  SpriteFit fit = SpriteFit::native;
  /// The area to fill, in local units, unless the fit is native.
  Vec2 size{1, 1};
  /// Stays level whichever way the object turns, as a shadow or a pick-up should.
  bool upright = false;

  void Draw(DrawList& list) override;

  DESCRIBE(SpriteRenderer, Renderer, sprite, color, fit, size, upright)
};

}  // namespace tf
