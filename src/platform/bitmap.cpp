/*
 * Reads, writes and reshapes pictures with premultiplied alpha. A PNG holds straight alpha, so
 * DecodePng multiplies on the way in and SavePng divides on the way out, while Pack and Unpack
 * keep the pixels as they are, compressed behind a small header. FaultInPacked checks that same
 * layout from its headers alone. Cropped leaves its clipping to Paste.
 */
#include "platform/bitmap.h"

#include <fmt/format.h>
#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

namespace tf {
namespace {

constexpr int kLargestPacked = 8192;
constexpr int kFastestCompression = 1;

// Goes to the file as raw memory, twelve bytes in the machine's own byte order, so a changed field
// changes the format for Pack, Unpack and FaultInPacked alike. `bytes` counts the compressed data
// that follows.
struct PackedHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t bytes = 0;
};

// Adding 127 rounds to the nearest: 101 at alpha 128 becomes 51, where plain division would give
// 50.
Pixel Premultiplied(Pixel p) {
  const auto scale = [&](int value) { return static_cast<std::uint8_t>((value * p.a + 127) / 255); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

// Rounds down, so a trip through both can lose a step: 100 at alpha 128 is stored as 50 and comes
// back as 99. Alpha 0 would divide by zero, and the cap keeps a channel brighter than its alpha
// within a byte.
Pixel Straight(Pixel p) {
  if (p.a == 0) return p;
  const auto scale = [&](int value) { return static_cast<std::uint8_t>(std::min(255, value * 255 / p.a)); };
  return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

std::uint8_t Mean(int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d + 2) / 4); }

}  // namespace

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, int sizeLimit) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Only the PNG's header has been read by now, so a picture over the limit is turned down before
  // its pixels take memory.
  if (std::max(image.width, image.height) > static_cast<png_uint_32>(sizeLimit)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Premultiplied);
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Straight);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  return png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr) != 0;
}

std::optional<Bitmap> Bitmap::Unpack(std::istream& in) {
  PackedHeader header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // Both sides are checked before the bitmap is made, which holds it to 8192 by 8192 pixels of 4
  // bytes, or 256 MiB.
  const auto [shorter, longer] = std::minmax(header.width, header.height);
  if (shorter < 0 || longer > kLargestPacked) return std::nullopt;
  Bitmap bitmap(header.width, header.height);
  const std::size_t size = bitmap.pixels.size() * sizeof(Pixel);
  if (header.bytes > ZSTD_compressBound(size)) return std::nullopt;
  std::vector<char> packed(header.bytes);
  if (!in.read(packed.data(), header.bytes)) return std::nullopt;
  // Zstandard reports an error as a huge number, so this one comparison catches both a damaged
  // frame and one of the wrong length.
  if (ZSTD_decompress(bitmap.pixels.data(), size, packed.data(), packed.size()) != size) return std::nullopt;
  return bitmap;
}

std::optional<std::string> Bitmap::FaultInPacked(std::string_view bytes, int width, int height) {
  PackedHeader header;
  if (bytes.size() < sizeof header) return fmt::format("cut short at {} bytes", bytes.size());
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.width != width || header.height != height) {
    return fmt::format("{} by {} pixels, not {} by {}", header.width, header.height, width, height);
  }
  // With 100 packed bytes the whole is 112, so a file of 90 is reported as cut short at 90 of 112.
  const std::size_t whole = sizeof header + header.bytes;
  if (bytes.size() < whole) return fmt::format("cut short at {} of {} bytes", bytes.size(), whole);
  if (bytes.size() > whole) return fmt::format("{} bytes, longer than the {} that it should be", bytes.size(), whole);
  const std::string_view packed = bytes.substr(sizeof header, header.bytes);
  // Both are read from the frame's headers; neither unpacks it.
  const auto size = static_cast<unsigned long long>(width) * height * sizeof(Pixel);
  // The frame has to promise just these pixels and to fill the packed part to its last byte.
  if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != size ||
      ZSTD_findFrameCompressedSize(packed.data(), packed.size()) != packed.size()) {
    return "damaged";
  }
  return std::nullopt;
}

void Bitmap::Pack(std::ostream& out) const {
  const std::size_t size = pixels.size() * sizeof(Pixel);
  std::vector<char> packed(ZSTD_compressBound(size));
  const std::size_t bytes = ZSTD_compress(packed.data(), packed.size(), pixels.data(), size, kFastestCompression);
  const PackedHeader header{width, height, static_cast<std::uint32_t>(bytes)};
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(packed.data(), header.bytes);
}

// Clips first, then copies row by row. A patch 10 wide at x = -3 in a picture 8 wide gives left 0
// and count 7, read from the patch's column 3.
void Bitmap::Paste(const Bitmap& patch, int x, int y) {
  const int left = std::max(x, 0);
  const int count = std::min(x + patch.width, width) - left;
  if (count <= 0) return;
  for (int row = std::max(y, 0); row < std::min(y + patch.height, height); ++row) {
    std::copy_n(&patch.At(left - x, row - y), count, &At(left, row));
  }
}

Bitmap Bitmap::Cropped(int x, int y, int croppedWidth, int croppedHeight) const {
  Bitmap cropped(croppedWidth, croppedHeight);
  // Pasting at the negated corner brings pixel (x, y) to (0, 0).
  cropped.Paste(*this, -x, -y);
  return cropped;
}

// An odd last row or column is dropped: 5 wide becomes 2. Since the colours are premultiplied,
// transparent pixels add no tint to the mean.
Bitmap Bitmap::Halved() const {
  Bitmap half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Pixel a = At(2 * x, 2 * y), b = At(2 * x + 1, 2 * y), c = At(2 * x, 2 * y + 1),
                  d = At(2 * x + 1, 2 * y + 1);
      half.At(x, y) = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                       Mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

}  // namespace tf
