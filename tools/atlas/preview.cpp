#include "atlas/preview.h"

#include <fmt/format.h>

#include <algorithm>

namespace tf {
namespace {

constexpr int kWidth = 1500;
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kLetterWidth = 8;
constexpr int kLargestShown = 740;

void Blend(Bitmap& under, const Bitmap& over, int left, int top) {
  for (int y = 0; y < over.height; ++y) {
    for (int x = 0; x < over.width; ++x) {
      const Pixel front = over.At(x, y);
      Pixel& back = under.At(left + x, top + y);
      const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>(a + b * (255 - front.a) / 255); };
      back = {mix(front.r, back.r), mix(front.g, back.g), mix(front.b, back.b), mix(front.a, back.a)};
    }
  }
}

Bitmap Assemble(const std::vector<RasterSprite>& sheet) {
  int left = sheet[0].rect.x, top = sheet[0].rect.y, right = left, bottom = top;
  for (const auto& [source, rect, cacheFile] : sheet) {
    left = std::min(left, rect.x);
    top = std::min(top, rect.y);
    right = std::max(right, rect.x + rect.width);
    bottom = std::max(bottom, rect.y + rect.height);
  }
  Bitmap whole(right - left, bottom - top);
  for (const RasterSprite& sprite : sheet)
    Blend(whole, sprite.LoadPicture(), sprite.rect.x - left, sprite.rect.y - top);
  return whole;
}

/// Lays labelled pictures out like words on a page.
class Flow {
 public:
  void Add(Bitmap picture, std::string label) {
    if (std::max(picture.width, picture.height) > kLargestShown) return Add(picture.Halved(), label + " /2");
    const int width = std::max(picture.width, static_cast<int>(label.size()) * kLetterWidth);
    if (x + width > kWidth - kGap) NewLine();
    labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x, y + kLabelHeight - 5, label);
    lineHeight = std::max(lineHeight, kLabelHeight + picture.height);
    items.push_back({std::move(picture), x, y + kLabelHeight});
    x += width + kGap;
  }

  void NewLine() {
    x = kGap;
    y += lineHeight + kGap;
    lineHeight = 0;
  }

  bool Save(const std::string& background, const std::filesystem::path& file) {
    NewLine();
    const std::string markup = fmt::format(
        R"(<rect width="100%" height="100%" fill="{}"/><g font-family="Roboto" font-size="14" fill="#fff">{}</g>)",
        background, labels);
    auto page = RenderSvg(markup, {0, 0, kWidth, y}, 1, file);
    if (!page) return false;
    for (const Item& item : items) Blend(*page, item.picture, item.x, item.y);
    return page->SavePng(file);
  }

 private:
  struct Item {
    Bitmap picture;
    int x, y;
  };

  std::vector<Item> items;
  std::string labels;
  int x = kGap, y = kGap, lineHeight = 0;
};

}  // namespace

bool WritePreview(const std::vector<std::vector<RasterSprite>>& sheets, const std::string& background,
                  const std::filesystem::path& file) {
  Flow flow;
  std::vector<Bitmap> small;
  for (const std::vector<RasterSprite>& sheet : sheets) {
    for (const RasterSprite& sprite : sheet) {
      flow.Add(sprite.LoadPicture(), std::filesystem::path(sprite.source.name).filename());
    }
    const bool hasJoints =
        std::ranges::any_of(sheet, [](const auto& s) { return s.source.pivot != std::array<float, 2>{}; });
    if (hasJoints && sheet.size() > 1) {
      const Bitmap whole = Assemble(sheet);
      flow.Add(whole, std::filesystem::path(sheet[0].source.name).parent_path());
      small.push_back(whole.Halved());
    } else {
      for (const RasterSprite& sprite : sheet) small.push_back(sprite.LoadPicture().Halved());
    }
    flow.NewLine();
  }
  for (Bitmap& picture : small) flow.Add(std::move(picture), "");
  return flow.Save(background, file);
}

}  // namespace tf
