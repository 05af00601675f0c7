#include "engine/render/screen.h"

#include <limits>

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

/// The least number of texels that a step of one pixel across or up the frame crosses along a texture's width or
/// height, in either triangle of a quad: what a driver may take for the level of detail. A quad that covers no pixel
/// reads none.
float TexelsPerPixel(std::span<const GlVertex, 4> corners, Vec2 texels, float pixelsPerUnit) {
  float least = std::numeric_limits<float>::infinity();
  for (const auto [b, c] : {std::pair{1, 2}, std::pair{2, 3}}) {
    const GlVertex& a = corners[0];
    const Vec2 ab(corners[b].x - a.x, corners[b].y - a.y), ac(corners[c].x - a.x, corners[c].y - a.y);
    const Vec2 uvAb = Vec2(corners[b].u - a.u, corners[b].v - a.v) * texels;
    const Vec2 uvAc = Vec2(corners[c].u - a.u, corners[c].v - a.v) * texels;
    const float area = (ab.x * ac.y - ab.y * ac.x) * pixelsPerUnit;
    if (area == 0) continue;
    // The texels crossed along u and v for a pixel along x and along y.
    const std::array steps{uvAb.x * ac.y - uvAc.x * ab.y, uvAc.x * ab.x - uvAb.x * ac.x, uvAb.y * ac.y - uvAc.y * ab.y,
                           uvAc.y * ab.x - uvAb.y * ac.x};
    const float largest = std::ranges::max(steps, {}, [](float step) { return std::abs(step); });
    least = std::min(least, std::abs(largest / area));
  }
  return least;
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
  std::map<const Texture*, int> sampled;
  for (const DrawList& list : lists) {
    std::size_t quad = 0;
    for (const DrawList::Run& run : list.runs()) {
      const std::size_t end = quad + run.quadCount;
      if (!run.texture->IsPageSized() || !IsTextured(run.shading)) {
        quad = end;
        continue;
      }
      const auto [entry, _] = sampled.try_emplace(run.texture, std::numeric_limits<int>::max());
      const Vec2 texels(run.texture->width(), run.texture->height());
      for (; quad < end; ++quad) {
        const std::span<const GlVertex, 4> corners(list.vertices().data() + 4 * quad, 4);
        const float texelsPerPixel = TexelsPerPixel(corners, texels, list.pixelsPerUnit());
        entry->second = std::min(entry->second, GlDevice::SampledLevel(texelsPerPixel));
      }
    }
  }
  std::map<const Texture*, int> kept;
  std::array<GlDevice::PageCount, kPageLevels> counts{};
  for (const auto& [texture, level] : sampled) {
    const int wanted = device.KeptLevel(level);
    const bool onDevice = texture->IsOnDevice(wanted);
    kept[texture] = wanted;
    GlDevice::PageCount& count = counts[onDevice ? texture->keptLevel() : wanted];
    ++count.drawn;
    if (!onDevice) ++count.arriving;
  }
  device.MakeRoomForPages(counts);
  return kept;
}

}  // namespace tf
