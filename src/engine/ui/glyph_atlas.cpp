/*
 * Rasterises letters on first use and packs them into shared texture pages. Find builds a key, and
 * only a key not yet in the map reaches Add, which has MakeRoom choose a spot and then writes the
 * pixels there. The shelf cursor refers to the last page, so MakeRoom has to run before each
 * write.
 */
#include "engine/ui/glyph_atlas.h"

#include "platform/files.h"
#include "platform/font.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr int kGutter = 4;

// Few sizes, so that a growing text reuses its letters and the pages stay bounded.
constexpr int kRasterSizes[] = {16, 22, 30, 42, 58, 80, 112, 160, 224};
// Letters are not snapped to pixels; drawn somewhat smaller than they were rasterised, they stay sharp anyway.
constexpr float kOversampling = 1.3F;

// A letter 20 pixels large asks for 26 and gets 30. Beyond about 172 pixels the largest size, 224,
// has to do.
int RasterSizeFor(float screenSize) {
  for (const int size : kRasterSizes) {
    if (static_cast<float>(size) >= screenSize * kOversampling) return size;
  }
  return std::end(kRasterSizes)[-1];
}

Bitmap White(const GlyphBitmap& glyph) {
  Bitmap bitmap(glyph.width, glyph.height);
  std::ranges::transform(glyph.coverage, bitmap.pixels.begin(), [](std::uint8_t c) { return Pixel{c, c, c, c}; });
  return bitmap;
}

std::filesystem::path FileOf(Typeface typeface) {
  return typeface == Typeface::black ? "fonts/Roboto-Black.ttf" : "fonts/Roboto-Bold.ttf";
}

}  // namespace

Font& FontOf(Typeface typeface) {
  static Font black(Files::AssetDir() / FileOf(Typeface::black));
  static Font bold(Files::AssetDir() / FileOf(Typeface::bold));
  return typeface == Typeface::black ? black : bold;
}

void CheckFonts() {
  for (const Typeface typeface : {Typeface::black, Typeface::bold}) {
    const std::filesystem::path file = FileOf(typeface);
    if (const auto fault = Font::FaultIn(Files::AssetDir() / file)) Log::Error("{}: {}", file.string(), *fault);
  }
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Typeface typeface, char32_t letter, float screenSize, float outline) {
  const int size = RasterSizeFor(screenSize);
  // The outline counts in whole raster pixels, so nearly equal ones share an entry: 0.1 at size 42
  // is 4.2 and becomes 4.
  const Key key{typeface, letter, size, RoundToInt(outline * static_cast<float>(size))};
  const auto found = glyphs.find(key);
  // A map never moves its entries on insertion, so the reference stays good while later letters
  // are added.
  return found != glyphs.end() ? found->second : glyphs.emplace(key, Add(key)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
  const GlyphBitmap glyph = FontOf(key.typeface).Rasterise(key.letter, key.size, key.outline);
  // The empty result is stored too, so a space is not rasterised again.
  if (glyph.coverage.empty()) return {};
  MakeRoom(glyph.width + kGutter, glyph.height + kGutter);
  const Vec2 corner(shelfX + kGutter, shelfY + kGutter);
  pages.back()->Write(shelfX + kGutter, shelfY + kGutter, White(glyph));
  shelfX += glyph.width + kGutter;

  // A clear pixel all round lets the edge fade out.
  const Rect pixels = Rect{corner, corner + Vec2(glyph.width, glyph.height)}.Grown(1);
  // Grown by the same pixel as the texture rectangle, or the letter would be drawn slightly
  // squeezed.
  const Rect ink = Rect{{glyph.left, glyph.top - glyph.height}, {glyph.left + glyph.width, glyph.top}}.Grown(1);
  const auto size = static_cast<float>(key.size);
  return {pages.back().get(), pixels, {ink.min / size, ink.max / size}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  constexpr int kUsable = kPageSize - kGutter;
  // The width already holds the gutter on the left; kUsable keeps another free at the page's far
  // edge.
  if (shelfX + width > kUsable) {
    shelfX = 0;
    shelfY += std::exchange(shelfHeight, 0);
  }
  if (pages.empty() || shelfY + height > kUsable) {
    pages.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
    shelfX = shelfY = shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, height);
}

}  // namespace tf
