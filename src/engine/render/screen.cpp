#include "engine/render/screen.h"

#include <glm/mat2x2.hpp>

#include "engine/math/numbers.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace tf {
namespace {

constexpr int kGlyphPages = 1;
constexpr std::array kSubjects{CameraSubject::field, CameraSubject::interface};
constexpr float kLeastResolutionScale = 0.25F;

constexpr std::array kQualityScales{0.6F, 0.8F, 1.0F};

struct Resolution {
  float scale = 1;
  float qualityScale = 1;
};

glm::vec4 Edges(const Rect& rect) { return {rect.min, rect.max}; }

std::size_t Index(CameraSubject subject) { return subject == CameraSubject::field ? 0 : 1; }

/// How many texels along the texture's width and height a step of one pixel across the frame (the first column) and up
/// it (the second) crosses, in the triangle of corners a, b and c. None for a triangle that covers no pixel.
std::optional<glm::mat2> TexelSteps(const GlVertex& a, const GlVertex& b, const GlVertex& c, Vec2 texels,
                                    float pixelsPerUnit) {
  const glm::mat2 place = glm::mat2(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y) * pixelsPerUnit;
  if (glm::determinant(place) == 0) return std::nullopt;
  const glm::mat2 texture(Vec2(b.u - a.u, b.v - a.v) * texels, Vec2(c.u - a.u, c.v - a.v) * texels);
  return texture * glm::inverse(place);
}

}  // namespace

Screen::Screen(std::optional<GlDevice::PageRoom> room)
    : device(Count(Atlas::Shipped().pageFiles) + kGlyphPages, room) {}

void Screen::SetResolutionScale(float scale) {
  Global<Resolution>().scale = std::clamp(scale, kLeastResolutionScale, 1.0F);
}
void Screen::SetQualityLevel(int level) { Global<Resolution>().qualityScale = kQualityScales.at(level); }
float Screen::ResolutionScale() { return Global<Resolution>().scale * Global<Resolution>().qualityScale; }

void Screen::Show(const Viewport& viewport) {
  const glm::ivec2 corner(viewport.x, viewport.y), size(viewport.width, viewport.height);
  const glm::ivec2 drawn = glm::ceil(Vec2(size) * ResolutionScale());
  if (drawn == size) return DrawFrame(size, corner);
  DrawFrame(drawn);
  device.Show(corner, size);
}

std::optional<Bitmap> Screen::ReadShown() {
  if (!device.isInWindow()) return std::nullopt;
  return device.ReadFrame();
}

Bitmap Screen::Capture(int width, int height) {
  DrawFrame({width, height});
  return device.ReadFrame();
}

void Screen::DrawFrame(glm::ivec2 size, std::optional<glm::ivec2> windowCorner) {
  const Camera* camera = Camera::Showing(CameraSubject::field);
  const Color background = camera ? camera->background : kBlack;
  const glm::vec4 clear(background.r, background.g, background.b, 1);
  if (windowCorner) {
    device.BeginWindowFrame(*windowCorner, size, clear);
  } else {
    device.BeginFrame(size, clear);
  }
  painter.Gather();
  for (CameraSubject subject : kSubjects) painter.Paint(subject, size.y, lists[Index(subject)]);
  const auto kept = MakeRoomForPages();
  for (CameraSubject subject : kSubjects) {
    const DrawList& list = lists[Index(subject)];
    std::vector<GlRun> runs;
    for (const DrawList::Run& run : list.runs()) {
      const auto level = kept.find(run.texture);
      runs.push_back({&run.texture->Upload(device, level != kept.end() ? level->second : 0),
                      run.clip ? std::optional(Edges(*run.clip)) : std::nullopt, run.quadCount, run.shading});
    }
    device.Draw(list.vertices(), runs, Edges(Camera::ViewOf(subject)));
  }
}

// Every page is counted once, however many runs and cameras draw from it, at the finest level that any of them reads.
std::map<const Texture*, int> Screen::MakeRoomForPages() {
  // With a graphics card every page is kept whole, and no quad need be looked at.
  const int coarsest = device.KeptLevel(kPageLevels - 1);
  std::map<const Texture*, int> sampled;
  for (const DrawList& list : lists) {
    std::size_t quad = 0;
    for (const DrawList::Run& run : list.runs()) {
      const std::size_t end = quad + run.quadCount;
      if (!run.texture->IsPageSized() || !IsTextured(run.shading)) {
        quad = end;
        continue;
      }
      const auto [entry, _] = sampled.try_emplace(run.texture, coarsest);
      const Vec2 texels(run.texture->width(), run.texture->height());
      for (; quad < end && entry->second > 0; ++quad) {
        // The driver draws a quad as two triangles, 0 1 2 and 0 2 3.
        const GlVertex* corners = list.vertices().data() + 4 * quad;
        for (const int last : {2, 3}) {
          const auto steps = TexelSteps(corners[0], corners[last - 1], corners[last], texels, list.pixelsPerUnit());
          if (steps) entry->second = std::min(entry->second, device.SampledLevel(*steps));
        }
      }
      quad = end;
    }
  }
  std::map<const Texture*, int> kept;
  for (const auto& [texture, level] : sampled) kept[texture] = device.KeptLevel(level);
  KeepBatches(kept);
  std::array<GlDevice::PageCount, kPageLevels> counts{};
  for (const auto& [texture, level] : kept) {
    const bool onDevice = texture->IsOnDevice(level);
    GlDevice::PageCount& count = counts[onDevice ? texture->keptLevel() : level];
    ++count.drawn;
    if (!onDevice) ++count.arriving;
  }
  device.MakeRoomForPages(counts);
  return kept;
}

// Pages kept from different levels lie in different arrays, and a batch breaks wherever the frame goes from one to the
// other. Where that would break it often, as in a crowd drawn in turn from pages of both, the pages that break it most
// are kept whole as well.
void Screen::KeepBatches(std::map<const Texture*, int>& kept) const {
  constexpr int kMostBreaks = 24;
  const auto levelOf = [&](const Texture* texture) {
    const int level = kept.at(texture);
    return texture->IsOnDevice(level) ? texture->keptLevel() : level;
  };
  for (;;) {
    std::map<const Texture*, int> breaks;
    int count = 0;
    for (const DrawList& list : lists) {
      const DrawList::Run* last = nullptr;
      for (const DrawList::Run& run : list.runs()) {
        const bool batches = run.texture->IsPageSized() && IsTextured(run.shading);
        if (batches && last && last->clip == run.clip && levelOf(last->texture) != levelOf(run.texture)) {
          ++count;
          ++breaks[levelOf(last->texture) > levelOf(run.texture) ? last->texture : run.texture];
        }
        last = batches ? &run : nullptr;
      }
    }
    if (count <= kMostBreaks) return;
    kept[std::ranges::max_element(breaks, {}, [](const auto& entry) { return entry.second; })->first] = 0;
  }
}

}  // namespace tf
