#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "atlas/raster.h"

namespace tf {

/// Writes one labelled PNG: each sheet's sprites side by side, then assembled, then all again near game size.
bool WritePreview(const std::vector<std::vector<RasterSprite>>& sheets, const std::string& background,
                  const std::filesystem::path& file);

}  // namespace tf
