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
  return {kPageSize, kPageSize};
}

}  // namespace

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}
Texture::Texture(Bitmap pixels) : columns(pixels.width), rows(pixels.height), pixels(std::move(pixels)) {}
Texture::Texture(std::filesystem::path pageFile) : columns(kPageSize), rows(kPageSize), file(std::move(pageFile)) {}
Texture::~Texture() = default;

void Texture::Write(int x, int y, const Bitmap& patch) {
  pixels.Paste(patch, x, y);
  firstStaleRow = std::min(endStaleRow > 0 ? firstStaleRow : rows, std::max(y, 0));
  endStaleRow = std::max(endStaleRow, y + patch.height);
}

void Texture::Clear() { Write(0, 0, Bitmap(columns, rows)); }

bool Texture::IsOnDevice() const { return uploaded && !uploaded->IsLost(); }

const GlTexture& Texture::Upload(GlDevice& device) {
  if (!IsOnDevice()) {
    uploaded = device.CreateTexture(columns, rows);
    if (file.empty()) {
      uploaded->Write(0, pixels);
    } else {
      uploaded->Write(0, ReadPage(file));
    }
  } else if (firstStaleRow < endStaleRow) {
    const int top = firstStaleRow / kPagePadding * kPagePadding;
    const int end = std::min(rows, (endStaleRow + kPagePadding - 1) / kPagePadding * kPagePadding);
    uploaded->Write(top, pixels.Cropped(0, top, columns, end - top));
  }
  firstStaleRow = endStaleRow = 0;
  return *uploaded;
}

}  // namespace tf
