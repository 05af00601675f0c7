#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tf {

/// One sprite of a sheet, cut loose: `markup` holds all that it refers to. Lengths are SVG units, y down.
struct SpriteSource {
  std::string name;
  /// File and line, for messages.
  std::string place;
  std::string markup;
  bool isInterface = false;
  std::array<float, 2> pivot{};
  std::optional<std::array<float, 4>> box;
  std::optional<std::array<float, 4>> slice;

  int pixelsPerSvgUnit() const { return isInterface ? 1 : 2; }
  int svgUnitsPerWorldUnit() const { return isInterface ? 96 : 64; }
};

/// The sprites of one SVG file under `artDir`, in drawing order. Each fault adds a line to `errors`.
std::vector<SpriteSource> ReadSheet(const std::filesystem::path& artDir, const std::filesystem::path& file,
                                    std::vector<std::string>& errors);

/// Every sheet in `folder` and beneath it, by name.
std::vector<std::filesystem::path> ListSheets(const std::filesystem::path& folder);

}  // namespace tf
