#pragma once

#include <filesystem>
#include <vector>

#include "atlas/raster.h"
#include "platform/texture_page.h"

namespace tf {

inline constexpr int kLargestSprite = kPageSize - 2 * kPagePadding;

/// Packs the sprites into pages and writes those that changed, and the index, into `outDir`.
/// Sprites near each other by name share a page, so a scene loads few of them.
bool WriteAtlas(const std::vector<RasterSprite>& sprites, const std::filesystem::path& outDir);

}  // namespace tf
