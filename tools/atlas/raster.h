#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "atlas/sheet.h"
#include "platform/bitmap.h"

namespace tf {

/// A rectangle of whole pixels, y down.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// A sprite whose picture lies in the cache.
struct RasterSprite {
  SpriteSource source;
  /// Where the picture lies in its sheet.
  PixelRect rect;
  std::filesystem::path cacheFile;

  Bitmap LoadPicture() const;
};

/// Draws the sprites that the cache lacks, several at a time. One that fails adds a line to `errors` and is left out.
std::vector<RasterSprite> Rasterise(const std::vector<SpriteSource>& sources, const std::filesystem::path& cacheDir,
                                    std::vector<std::string>& errors);

/// Draws the part `rect` of SVG `markup` at `scale` pixels a unit. `scratch` names a file that may be written.
std::optional<Bitmap> RenderSvg(const std::string& markup, PixelRect rect, float scale,
                                const std::filesystem::path& scratch);

}  // namespace tf
