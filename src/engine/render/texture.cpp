/*
 * Keeps a texture's copy on the device in step with its pixels. Write changes only the bitmap in
 * memory and widens one span of stale rows; Upload later sends that span, or everything if there
 * is no usable copy. A texture made from a page file holds no pixels in memory, so each new copy
 * reads the file again.
 */
#include "engine/render/texture.h"

#include <sstream>

#include "platform/files.h"
#include "platform/gl_device.h"
#include "platform/log.h"

namespace tf {
namespace {

Bitmap ReadPage(const std::filesystem::path& file) {
  auto bytes = Files::Load(file, FileKind::page);
  std::istringstream in(bytes ? std::move(*bytes) : std::string());
  auto page = Bitmap::Unpack(in);
  if (page && page->width == kPageSize && page->height == kPageSize) return std::move(*page);
  Log::Error("The atlas page {} is missing or damaged", file.string());
  // A blank page of the expected size stands in, so the upload goes on as usual.
  return {kPageSize, kPageSize};
}

// Rows from `top` of the texture's full size, written into a copy kept from `level`.
void WriteKept(GlTexture& texture, int top, const Bitmap& rows, int level) {
  static_assert(kPageLevels == 2, "a page is kept from its full size or from half of it");
  if (level == 0) return texture.Write(top, rows);
  texture.Write(top / 2, rows.Halved());
}

}  // namespace

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}
// The sizes are read before the move because columns and rows are declared ahead of pixels;
// reordering the members would break this.
Texture::Texture(Bitmap pixels) : columns(pixels.width), rows(pixels.height), pixels(std::move(pixels)) {}
Texture::Texture(std::filesystem::path pageFile) : columns(kPageSize), rows(kPageSize), file(std::move(pageFile)) {}
Texture::~Texture() = default;

void Texture::Write(int x, int y, const Bitmap& patch) {
  pixels.Paste(patch, x, y);
  // An endStaleRow of 0 means that nothing is stale, so the old first row is ignored. Patches over
  // rows 10 to 20 and 50 to 60 leave the single span 10 to 60.
  firstStaleRow = std::min(endStaleRow > 0 ? firstStaleRow : rows, std::max(y, 0));
  endStaleRow = std::max(endStaleRow, y + patch.height);
}

void Texture::Clear() { Write(0, 0, Bitmap(columns, rows)); }

bool Texture::IsOnDevice(int keptLevel) const { return uploaded && !uploaded->IsLost() && kept <= keptLevel; }

const GlTexture& Texture::Upload(GlDevice& device, int keptLevel) {
  const int level = IsPageSized() ? keptLevel : 0;
  // A finer copy will do: one kept from level 0 serves a request for level 1, but one kept from
  // level 1 is replaced when level 0 is asked for.
  if (!IsOnDevice(level)) {
    uploaded = device.CreateTexture(columns, rows, level);
    kept = level;
    if (file.empty()) {
      WriteKept(*uploaded, 0, pixels, kept);
    } else {
      WriteKept(*uploaded, 0, ReadPage(file), kept);
    }
  } else if (firstStaleRow < endStaleRow) {
    // Widens the span to multiples of the padding, cut off at the last row: with a padding of 8,
    // rows 10 to 21 become 8 to 24.
    const int top = firstStaleRow / kPagePadding * kPagePadding;
    const int end = std::min(rows, (endStaleRow + kPagePadding - 1) / kPagePadding * kPagePadding);
    WriteKept(*uploaded, top, pixels.Cropped(0, top, columns, end - top), kept);
  }
  firstStaleRow = endStaleRow = 0;
  return *uploaded;
}

}  // namespace tf
