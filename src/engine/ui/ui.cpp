/*
 * Finds the objects under a screen point and converts points between the screen and the world. The
 * conversions use the view of the canvas around an object, or the interface camera's view when
 * there is none. Input and layout are only passed on, to the pointer router and to the outermost
 * canvases.
 */
#include "engine/ui/ui.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_router.h"

namespace tf {
namespace {

constexpr Vec2 kScreenSize{kCanvasWidth, kCanvasHeight};

// The point's fraction of the screen is applied to the view: the middle of the screen in a view
// from (-10, -5) to (10, 5) gives (0, 0).
Vec2 ToWorld(const Rect& view, Vec2 screenPoint) { return view.min + view.Size() * screenPoint / kScreenSize; }

Rect ViewOf(const SceneObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->View() : Camera::ViewOf(CameraSubject::interface);
}

}  // namespace

std::vector<SceneObject*> Ui::HitTest(Vec2 screenPoint) {
  std::vector<Canvas*> canvases = World::FindAll<Canvas>();
  // Sorts by `order`, then by falling Depth(): order 0 at depth 3, order 0 at depth 1, order 1.
  // The reversal below puts the last of these first.
  std::ranges::stable_sort(canvases, {},
                           [](auto* canvas) { return std::pair(canvas->order, -canvas->Object().Depth()); });
  std::vector<SceneObject*> hits;
  for (const Canvas* canvas : canvases) {
    if (canvas->IsLive()) canvas->CollectHits(ToWorld(canvas->View(), screenPoint), hits);
  }
  std::ranges::reverse(hits);
  return hits;
}

SceneObject* Ui::TopHit(Vec2 screenPoint) {
  const std::vector<SceneObject*> hits = HitTest(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

Vec2 Ui::ScreenPointOf(const SceneObject& object) {
  const Rect view = ViewOf(object);
  return (Element::WorldBoxOf(object).Centre() - view.min) / view.Size() * kScreenSize;
}

Vec2 Ui::ToLocal(const SceneObject& object, Vec2 screenPoint) {
  return object.ToWorld().Inverse().Point(ToWorld(ViewOf(object), screenPoint));
}

void Ui::HandleInput() { Global<PointerRouter>().Route(); }

void Ui::LayOut() {
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->IsOutermost()) Element::LayOut(canvas->Object());
  }
}

}  // namespace tf
