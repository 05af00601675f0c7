#pragma once

#include <filesystem>
#include <memory>

#include "platform/bitmap.h"
#include "platform/texture_page.h"

namespace tf {

class GlDevice;
class GlTexture;

/// Pixels that can be drawn from. It needs no GL until it is first drawn, and uploads only what changed since.
/// Make one kPageSize square and it draws in the same batch as the atlas.
class Texture {
 public:
  /// Transparent, to be filled through Write.
  Texture(int width, int height);
  explicit Texture(Bitmap pixels);
  /// A page of the atlas. The file is read when the page is first drawn.
  explicit Texture(std::filesystem::path pageFile);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return columns; }
  int height() const { return rows; }

  /// Copies premultiplied `patch` in, its top left corner at (x, y). Leave kPagePadding clear pixels between patches.
  void Write(int x, int y, const Bitmap& patch);
  void Clear();

  bool IsPageSized() const { return columns == kPageSize && rows == kPageSize; }
  /// Whether the device holds a copy from mip level `keptLevel` or a finer one, up to date or not.
  bool IsOnDevice(int keptLevel = kPageLevels - 1) const;
  /// The finest level of the copy on the device.
  int keptLevel() const { return kept; }
  /// The up-to-date copy on the device. A page-sized texture is kept from `keptLevel`, and read again where the copy on
  /// the device lacks that level.
  const GlTexture& Upload(GlDevice& device, int keptLevel = 0);

 private:
  int columns;
  int rows;
  std::filesystem::path file;
  Bitmap pixels;
  int firstStaleRow = 0;
  int endStaleRow = 0;
  int kept = 0;
  std::unique_ptr<GlTexture> uploaded;
};

}  // namespace tf
