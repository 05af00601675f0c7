#include "engine/render/screen.h"

#include <set>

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
  MakeRoomForPages();
  for (CameraSubject subject : kSubjects) {
    const DrawList& list = lists[Index(subject)];
    std::vector<GlRun> runs;
    for (const DrawList::Run& run : list.runs()) {
      runs.push_back({&run.texture->Upload(device), run.clip ? std::optional(Edges(*run.clip)) : std::nullopt,
                      run.quadCount, run.shading});
    }
    device.Draw(list.vertices(), runs, Edges(Camera::ViewOf(subject)));
  }
}

// Every page is counted once, however many runs and cameras draw from it.
void Screen::MakeRoomForPages() {
  std::set<const Texture*> drawn, arriving;
  for (const DrawList& list : lists) {
    for (const DrawList::Run& run : list.runs()) {
      if (!run.texture->IsPageSized()) continue;
      drawn.insert(run.texture);
      if (!run.texture->IsOnDevice()) arriving.insert(run.texture);
    }
  }
  device.MakeRoomForPages(static_cast<int>(drawn.size()), static_cast<int>(arriving.size()));
}

}  // namespace tf
