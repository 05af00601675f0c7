/*
 * Walks the active scene tree for live renderers, sorts them, and paints the field's or the
 * interface's share of that one list. Entries hold plain pointers, so they must be gathered anew
 * before painting once renderers may have gone.
 */
#include "engine/render/scene_painter.h"

#include "engine/scene/world.h"

namespace tf {

void ScenePainter::Gather() {
  entries.clear();
  for (const SceneObject* root : World::Roots()) GatherFrom(*root, false);
  // Depth is negated to put 5 before 2, and the stable sort keeps tree order among equals.
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return std::pair(entry.order, -entry.depth); });
}

void ScenePainter::GatherFrom(const SceneObject& object, bool takenOver) {
  if (!object.IsActive()) return;
  const std::size_t firstOfObject = entries.size();
  for (const auto& component : object.Components()) {
    auto* renderer = component->As<Renderer>();
    if (!renderer) continue;
    const bool takesOver = renderer->DrawsDescendants();
    if (takenOver && !takesOver) continue;
    // Removes what earlier components of this same object added, even if this renderer is not live
    // itself.
    if (takesOver) entries.resize(firstOfObject);
    if (renderer->IsLive() && std::abs(object.Depth()) <= kDepthLimit) {
      entries.push_back({renderer->order, object.Depth(), renderer});
    }
    takenOver |= takesOver;
  }
  for (const SceneObject* child : object.Children()) GatherFrom(*child, takenOver);
}

void ScenePainter::Paint(CameraSubject subject, int frameHeight, DrawList& list) const {
  const Rect view = Camera::ViewOf(subject);
  list.Begin(view, static_cast<float>(frameHeight) / view.Size().y);
  for (const Entry& entry : entries) {
    if ((entry.order >= DrawOrder::interface) == (subject == CameraSubject::interface)) entry.renderer->Draw(list);
  }
}

}  // namespace tf
