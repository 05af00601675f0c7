#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

/// One pixel with premultiplied alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  /// Nothing when the bytes are not a PNG, or the picture is wider or higher than `sizeLimit`.
  static std::optional<Bitmap> DecodePng(std::string_view bytes, int sizeLimit = 4096);
  bool SavePng(const std::filesystem::path& file) const;

  /// The form that the atlas is kept in: it unpacks ten times faster than a PNG.
  static std::optional<Bitmap> Unpack(std::istream& in);
  void Pack(std::ostream& out) const;
  /// What would keep a packed bitmap from unpacking at that size, found without unpacking it; nothing when it is whole.
  static std::optional<std::string> FaultInPacked(std::string_view bytes, int width, int height);

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Copies `patch` in with its top left corner at (x, y), dropping what falls outside.
  void Paste(const Bitmap& patch, int x, int y);
  /// Transparent where the rectangle leaves the picture.
  Bitmap Cropped(int x, int y, int croppedWidth, int croppedHeight) const;
  /// Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  /// With bilinear filtering.
  Bitmap Resized(int newWidth, int newHeight) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace tf
