#pragma once

#include "platform/bitmap.h"

namespace tf {

/// One corner of a quad, as the sprite shader reads it.
struct GlVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  /// Distances from the middle of the gleam and of the scan line, in half-widths of each.
  float shine = 0, scanLine = 0;
  /// Premultiplied, so that an alpha of 0 only adds light.
  Pixel tint;
  /// The added colour, with the grey amount in place of alpha.
  Pixel added;
};

/// How a quad's pixels are worked out. A `picture` multiplies its texture by the tint; `effects` also greys it, adds
/// colour and lays the gleam and the scan line over it. The last two show the tint alone, which is far quicker where
/// there is no GPU: a `veil` blends it in, and a `solid` overwrites what lies beneath.
enum class Shading { picture, effects, veil, solid };

/// Whether the quad's pixels read its texture.
inline bool IsTextured(Shading shading) { return shading == Shading::picture || shading == Shading::effects; }

}  // namespace tf
