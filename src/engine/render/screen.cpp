#include "engine/render/screen.h"

#include "engine/math/numbers.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace tf {
namespace {

constexpr int kGlyphPages = 1;
constexpr float kLeastResolutionScale = 0.25F;

constexpr std::array kQualityScales{0.6F, 0.8F, 1.0F};

struct Resolution {
  float scale = 1;
  float qualityScale = 1;
};

glm::vec4 Edges(const Rect& rect) { return {rect.min, rect.max}; }

}  // namespace

Screen::Screen() : device(Count(Atlas::Shipped().pageFiles) + kGlyphPages) {}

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
  for (CameraSubject subject : {CameraSubject::field, CameraSubject::interface}) {
    painter.Paint(subject, size.y, list);
    std::vector<GlRun> runs;
    for (const DrawList::Run& run : list.runs()) {
      runs.push_back({&run.texture->Upload(device), run.clip ? std::optional(Edges(*run.clip)) : std::nullopt,
                      run.quadCount, run.shading});
    }
    device.Draw(list.vertices(), runs, Edges(Camera::ViewOf(subject)));
  }
}

}  // namespace tf
