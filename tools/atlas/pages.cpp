#include "atlas/pages.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <fstream>
#include <vector>

#include "atlas/parallel.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Packing works in cells of kPagePadding pixels, which aligns every sprite.
constexpr int kCellsPerSide = kPageSize / kPagePadding;

struct Placement {
  const RasterSprite* sprite;
  int x, y;
};
using Page = std::vector<Placement>;

int CellsFor(int pixels) { return (pixels + kPagePadding - 1) / kPagePadding + 2; }

using Queue = std::vector<const RasterSprite*>;

/// Packs as many of the sprites that wait as fit in what `context` has left, and keeps the others waiting.
void Offer(stbrp_context& context, Queue& waiting, Page& page) {
  const std::vector<const RasterSprite*> offered(waiting.begin(), waiting.end());
  std::vector<stbrp_rect> rects;
  for (const RasterSprite* sprite : offered) {
    rects.push_back({.w = CellsFor(sprite->rect.width), .h = CellsFor(sprite->rect.height)});
  }
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  waiting.clear();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].was_packed) {
      page.push_back({offered[i], (rects[i].x + 1) * kPagePadding, (rects[i].y + 1) * kPagePadding});
    } else {
      waiting.push_back(offered[i]);
    }
  }
}

/// A page of the sprites that wait, and once they are all placed, of as many from `filler` as fit in the rest of it.
Page FillPage(Queue& waiting, Queue& filler) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(kCellsPerSide);
  stbrp_init_target(&context, kCellsPerSide, kCellsPerSide, nodes.data(), kCellsPerSide);
  Page page;
  Offer(context, waiting, page);
  if (waiting.empty() && &waiting != &filler) Offer(context, filler, page);
  return page;
}

/// The padding repeats the sprite's edge, so that tiles and slices meet without a seam.
void PastePadded(Bitmap& page, const Bitmap& picture, int left, int top) {
  if (picture.pixels.empty()) return;
  const int right = (CellsFor(picture.width) - 1) * kPagePadding,
            bottom = (CellsFor(picture.height) - 1) * kPagePadding;
  for (int y = -kPagePadding; y < bottom; ++y) {
    for (int x = -kPagePadding; x < right; ++x) {
      page.At(left + x, top + y) =
          picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
}

/// A page is named by what it holds, so one that exists is up to date.
std::string FileName(const Page& page) {
  std::string all;
  for (const auto& [sprite, x, y] : page) all += fmt::format("{} {} {} ", sprite->cacheFile.filename().string(), x, y);
  return fmt::format("{:016x}.page", std::hash<std::string>()(all));
}

template <class Write>
bool WriteWhole(const fs::path& file, const Write& write) {
  const fs::path partial = file.string() + ".partial";
  std::ofstream out(partial, std::ios::binary);
  write(out);
  out.close();
  if (out) fs::rename(partial, file);
  return out.good();
}

bool WritePage(const Page& page, const fs::path& file) {
  if (fs::exists(file)) return true;
  Bitmap bitmap(kPageSize, kPageSize);
  for (const auto& [sprite, x, y] : page) PastePadded(bitmap, sprite->LoadPicture(), x, y);
  return WriteWhole(file, [&](std::ostream& out) { bitmap.Pack(out); });
}

bool IsPlainWhite(const RasterSprite& sprite) {
  const auto isWhite = [](Pixel pixel) { return pixel == Pixel{255, 255, 255, 255}; };
  return sprite.source.box && std::ranges::all_of(sprite.LoadPicture().pixels, isWhite);
}

/// The name; the rectangle in the page, in pixels; then, in world units with y up, the bottom left corner from the
/// pivot, the size, the pivot's place in the sheet and the four borders; last, 1 if it is plain white.
std::string IndexLine(const Placement& placement) {
  const auto& [source, rect, cacheFile] = *placement.sprite;
  const auto unit = static_cast<float>(source.svgUnitsPerWorldUnit());
  const float pixelsPerUnit = unit * source.pixelsPerSvgUnit();
  const float pivotX = source.pivot[0] / unit, pivotY = -source.pivot[1] / unit;
  const auto [left, top, right, bottom] = source.slice.value_or(std::array<float, 4>{});
  return fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {:d}\n", source.name, placement.x,
                     placement.y, rect.width, rect.height, rect.x / pixelsPerUnit - pivotX,
                     -(rect.y + rect.height) / pixelsPerUnit - pivotY, rect.width / pixelsPerUnit,
                     rect.height / pixelsPerUnit, pivotX, pivotY, left / unit, top / unit, right / unit, bottom / unit,
                     IsPlainWhite(*placement.sprite));
}

}  // namespace

bool WriteAtlas(const std::vector<SpriteGroup>& groups, const fs::path& outDir) {
  std::vector<Queue> waiting;
  for (const SpriteGroup& group : groups) waiting.emplace_back(group.begin(), group.end());
  // The sprites of no group fill the gaps that the groups leave, and then pages of their own.
  Queue& rest = waiting.back();
  std::vector<Page> pages;
  std::vector<std::string> names;
  for (Queue& group : waiting) {
    while (!group.empty()) names.push_back(FileName(pages.emplace_back(FillPage(group, rest))));
  }

  fs::create_directories(outDir);
  std::atomic<bool> pagesWritten = true;
  ParallelFor(pages.size(), [&](std::size_t i) {
    if (!WritePage(pages[i], outDir / names[i])) pagesWritten = false;
  });
  const auto writeIndex = [&](std::ostream& out) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      out << "page " << names[i] << '\n';
      for (const Placement& placement : pages[i]) out << IndexLine(placement);
    }
  };
  if (!pagesWritten || !WriteWhole(outDir / "index.txt", writeIndex)) return false;

  for (const fs::path& file : fs::directory_iterator(outDir)) {
    if (file.extension() == ".page" && std::ranges::count(names, file.filename().string()) == 0) fs::remove(file);
  }
  return true;
}

}  // namespace tf
