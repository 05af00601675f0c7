#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "platform/bitmap.h"

namespace tf {

/// Small cached files in the player's data folder.
namespace StreamingAssets {

const std::filesystem::path& streamingAssetPath();

bool SaveDatas(std::string_view folder, std::string_view name, std::string_view bytes);
std::optional<std::string> LoadDatas(std::string_view folder, std::string_view name);

bool SaveImage(std::string_view folder, std::string_view name, const Bitmap& picture);
/// Empty when the file is missing or damaged.
Sprite LoadImage(std::string_view folder, std::string_view name);

}  // namespace StreamingAssets

}  // namespace tf
