#include "atlas/raster.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "atlas/pages.h"
#include "atlas/parallel.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Raise it when the same source should give another picture.
constexpr int kCacheVersion = 1;

/// A sprite is first found in a coarse picture of everything within kReach units of the origin.
constexpr int kReach = 2304;
constexpr int kProbeUnitsPerPixel = 12;

/// Clear pixels round a trimmed field sprite, which keep its edge smooth when it turns.
constexpr int kFieldMargin = 3;

std::optional<PixelRect> InkBounds(const Bitmap& bitmap) {
  int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return std::nullopt;
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

PixelRect Grown(PixelRect rect, int margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

/// Draws one sprite, or says why it cannot.
class SpritePainter {
 public:
  SpritePainter(const SpriteSource& source, fs::path scratch) : source(source), scratch(std::move(scratch)) {}

  bool Paint() {
    if (!(source.box ? TakeBox() : Probe()) || !Render(rect, static_cast<float>(source.pixelsPerSvgUnit())))
      return false;
    return source.box || Trim();
  }

  PixelRect rect;
  Bitmap picture;
  std::string fault;

 private:
  bool Fail(std::string reason) {
    fault = std::move(reason);
    return false;
  }

  bool Render(PixelRect area, float scale) {
    auto rendered = RenderSvg(source.markup, area, scale, scratch);
    if (!rendered) return Fail("rsvg-convert could not draw it");
    picture = std::move(*rendered);
    return true;
  }

  bool TakeBox() {
    const auto pixels = [&](int i) {
      return static_cast<int>(std::lround((*source.box)[i] * source.pixelsPerSvgUnit()));
    };
    rect = {pixels(0), pixels(1), pixels(2), pixels(3)};
    return (rect.width > 0 && rect.height > 0) || Fail("data-box expects a width and a height above 0");
  }

  bool Probe() {
    constexpr int kHalf = kReach / kProbeUnitsPerPixel;
    if (!Render({-kHalf, -kHalf, 2 * kHalf, 2 * kHalf}, 1.0f / kProbeUnitsPerPixel)) return false;
    const auto ink = InkBounds(picture);
    if (!ink) return Fail(fmt::format("it draws nothing within {} units of the origin", kReach));
    const PixelRect found = Grown(*ink, 2);
    const int scale = kProbeUnitsPerPixel * source.pixelsPerSvgUnit();
    rect = {(found.x - kHalf) * scale, (found.y - kHalf) * scale, found.width * scale, found.height * scale};
    return true;
  }

  bool Trim() {
    const auto ink = InkBounds(picture);
    if (!ink) return Fail("it draws nothing");
    const PixelRect kept = Grown(*ink, source.isInterface || source.slice ? 0 : kFieldMargin);
    picture = picture.Cropped(kept.x, kept.y, kept.width, kept.height);
    rect = {rect.x + kept.x, rect.y + kept.y, kept.width, kept.height};
    return true;
  }

  const SpriteSource& source;
  fs::path scratch;
};

std::string CacheKey(const SpriteSource& source) {
  const auto box = source.box.value_or(std::array<float, 4>{});
  const std::string all = fmt::format("{} {} {} {} {}", kCacheVersion, source.isInterface, source.slice.has_value(),
                                      fmt::join(box, " "), source.markup);
  return fmt::format("{:016x}", std::hash<std::string>()(all));
}

/// Fills in the sprite's rectangle, drawing it first when the cache lacks it. Gives the fault, if any.
std::string Fetch(RasterSprite& sprite) {
  if (std::ifstream(sprite.cacheFile, std::ios::binary).read(reinterpret_cast<char*>(&sprite.rect), sizeof sprite.rect))
    return {};
  // Several builds may share one cache: each writes a file of its own and renames it when it is whole.
  const fs::path scratch = fmt::format("{}.{}", sprite.cacheFile.string(), gettid());
  SpritePainter painter(sprite.source, scratch);
  if (!painter.Paint()) return painter.fault;
  sprite.rect = painter.rect;
  std::ofstream out(scratch, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&sprite.rect), sizeof sprite.rect);
  painter.picture.Pack(out);
  out.close();
  if (!out) return fmt::format("cannot write {}", scratch.string());
  fs::rename(scratch, sprite.cacheFile);
  return {};
}

std::string CheckSize(const RasterSprite& sprite) {
  const int scale = sprite.source.pixelsPerSvgUnit();
  const int width = sprite.rect.width / scale, height = sprite.rect.height / scale;
  if (std::max(sprite.rect.width, sprite.rect.height) > kLargestSprite) {
    return fmt::format("it is {} x {} units, and the limit is {}", width, height, kLargestSprite / scale);
  }
  const auto [left, top, right, bottom] = sprite.source.slice.value_or(std::array<float, 4>{});
  if (left + right > width || top + bottom > height)
    return fmt::format("data-slice exceeds its {} x {} units", width, height);
  return {};
}

}  // namespace

Bitmap RasterSprite::LoadPicture() const {
  std::ifstream in(cacheFile, std::ios::binary);
  in.ignore(sizeof rect);
  return Bitmap::Unpack(in).value_or(Bitmap());
}

std::vector<RasterSprite> Rasterise(const std::vector<SpriteSource>& sources, const fs::path& cacheDir,
                                    std::vector<std::string>& errors) {
  fs::create_directories(cacheDir);
  std::vector<RasterSprite> sprites;
  sprites.reserve(sources.size());
  for (const SpriteSource& source : sources) sprites.push_back({source, {}, cacheDir / CacheKey(source)});
  std::vector<std::string> faults(sprites.size());
  ParallelFor(sprites.size(), [&](std::size_t i) {
    faults[i] = Fetch(sprites[i]);
    if (faults[i].empty()) faults[i] = CheckSize(sprites[i]);
  });

  std::vector<RasterSprite> sound;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (faults[i].empty()) {
      sound.push_back(std::move(sprites[i]));
    } else {
      errors.push_back(fmt::format("{}: {}: {}", sources[i].place, sources[i].name, faults[i]));
    }
  }
  return sound;
}

std::optional<Bitmap> RenderSvg(const std::string& markup, PixelRect rect, float scale, const fs::path& scratch) {
  const std::string svg = fs::absolute(scratch).string() + ".svg", png = fs::absolute(scratch).string() + ".png";
  std::ofstream(svg) << fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)",
      rect.width, rect.height, rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale, markup);

  const char* arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
  pid_t child = 0;
  int status = -1;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
    waitpid(child, &status, 0);
  }
  std::ostringstream bytes;
  bytes << std::ifstream(png, std::ios::binary).rdbuf();
  fs::remove(svg);
  fs::remove(png);
  return status == 0 ? Bitmap::DecodePng(bytes.str(), std::max(rect.width, rect.height)) : std::nullopt;
}

}  // namespace tf
