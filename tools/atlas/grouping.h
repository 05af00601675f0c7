#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "atlas/raster.h"

namespace tf {

/// Sprites that are drawn together, to be packed onto pages of their own.
using SpriteGroup = std::vector<const RasterSprite*>;

/// Sorts the sprites into the groups of `groupingFile`, in its order, and last the sprites that it names in no group.
/// Each line of the file is a group: a label, a colon, then names of areas, sheets or sprites, each of which takes
/// every sprite at or beneath it; a sprite belongs to the line that names it most closely. A missing file groups
/// nothing. A name that takes no sprite, or is named twice, adds a line to `errors`.
std::vector<SpriteGroup> GroupSprites(const std::vector<RasterSprite>& sprites,
                                      const std::filesystem::path& groupingFile, std::vector<std::string>& errors);

}  // namespace tf
