#pragma once

#include <filesystem>
#include <vector>

#include "atlas/grouping.h"
#include "platform/texture_page.h"

namespace tf {

inline constexpr int kLargestSprite = kPageSize - 2 * kPagePadding;

/// Packs the sprites into pages and writes those that changed, and the index, into `outDir`. Each group begins a page
/// of its own, so that a scene that draws from one group holds few pages; the last group, the sprites that the grouping
/// names nowhere, fills the room that the others leave on their last pages.
bool WriteAtlas(const std::vector<SpriteGroup>& groups, const std::filesystem::path& outDir);

}  // namespace tf
