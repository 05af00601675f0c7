/*
 * Draws one sprite through the list call that matches its fit, with the material tinted by its
 * colour.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(SpriteRenderer);

void SpriteRenderer::Draw(DrawList& list) {
  const Affine toWorld = upright ? Affine::From(Position(), 0, Object().Scale()) : Object().ToWorld();
  const Material look = material.Tinted(color);
  // Puts the pivot at the local origin: a size of (4, 2) with pivot (0.5, 0) spans (-2, 0) to (2,
  // 2).
  const auto area = [&] { return Rect{-sprite.pivot() * size, (1.0F - sprite.pivot()) * size}; };
  switch (fit) {
    case SpriteFit::native: return list.Draw(sprite, toWorld, look);
    case SpriteFit::stretched: return list.DrawStretched(sprite, area(), toWorld, look);
    case SpriteFit::sliced: return list.DrawSliced(sprite, area(), 1, toWorld, look);
    case SpriteFit::tiled: return list.DrawTiled(sprite, area(), 1, toWorld, look);
  }
}

}  // namespace tf
