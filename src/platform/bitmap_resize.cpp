// Apart from bitmap.cpp, which the atlas builder compiles without SDL.
#include <SDL_surface.h>

#include <memory>

#include "platform/bitmap.h"

namespace tf {
namespace {

// The surface borrows the bitmap's pixels without copying them, so the bitmap has to outlive it,
// and freeing the surface leaves them in place.
auto SurfaceOver(const Bitmap& bitmap) {
  return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 0,
                                         bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
}

}  // namespace

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap resized(newWidth, newHeight);
  if (pixels.empty() || resized.pixels.empty()) return resized;
  // Both surfaces last until this statement ends, and the stretch writes straight into the pixels
  // of `resized`.
  SDL_SoftStretchLinear(SurfaceOver(*this).get(), nullptr, SurfaceOver(resized).get(), nullptr);
  return resized;
}

}  // namespace tf
