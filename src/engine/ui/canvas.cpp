/*
 * Draws a tree of interface objects and finds which of them lie under a point. Both jobs walk from
 * parent to child, so what comes later lies in front, and both leave out a child with its own
 * Canvas, which does the same for its part. Such a nested canvas starts from itself, and so
 * gathers the opacity and blocking of the groups above it separately. The live canvases are in one
 * global list, kept by enabling and disabling.
 */
#include "engine/ui/canvas.h"

#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/widget.h"

namespace tf {
namespace {

// Outlines and inline pictures reach a little beyond a graphic's rectangle. In world units.
constexpr float kCullMargin = 0.5F;

struct LiveCanvases {
  std::vector<Canvas*> all;
};

/// What the widgets above an object do to its look.
struct WidgetLook {
  Color tint;
  Vec2 shift;
};

bool BelongsToParentCanvas(const SceneObject& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

void Paint(Renderer& renderer, const Rect& box, const WidgetLook& look, DrawList& list) {
  auto* graphic = renderer.As<Graphic>();
  if (!graphic) return renderer.Draw(list);
  Affine toWorld = graphic->Object().ToWorld();
  toWorld.origin += look.shift;
  if (!Transformed(box, toWorld).Grown(kCullMargin).Overlaps(list.visible())) return;
  graphic->Paint(list, box, toWorld, graphic->material.Tinted(graphic->color * look.tint));
}

// Box and look are copies, so changes reach descendants but not siblings. The opacity sits in the
// shared list instead and has to be put back at the end.
void DrawTree(const SceneObject& object, Rect box, WidgetLook look, DrawList& list) {
  if (const auto* element = object.Get<Element>()) box = element->box();
  if (const auto* widget = object.Get<Widget>()) {
    look.tint = look.tint * widget->Tint();
    if (widget->IsPressed()) look.shift += object.ToWorld().Vector({0, -widget->sink});
  }
  const float opacity = list.opacity;
  if (const auto* group = object.Get<Group>()) list.opacity *= Clamp01(group->alpha);

  for (const auto& component : object.Components()) {
    auto* renderer = component->As<Renderer>();
    // The canvas being drawn is itself among these components; without the DrawsDescendants test
    // it would call its own Draw without end.
    if (renderer && renderer->IsLive() && !renderer->DrawsDescendants()) Paint(*renderer, box, look, list);
  }
  const bool clips = object.Get<Clip>() != nullptr;
  // Pushed after the object's own renderers, so a Clip cuts its descendants and not its own
  // picture.
  if (clips) list.PushClip(Transformed(box, object.ToWorld()));
  for (const SceneObject* child : object.Children()) {
    if (BelongsToParentCanvas(*child)) DrawTree(*child, box, look, list);
  }
  if (clips) list.PopClip();
  list.opacity = opacity;
}

bool TakesPointers(Component& component) {
  const auto* graphic = component.As<Graphic>();
  return component.IsLive() &&
         (graphic ? graphic->blocks : component.As<IPressHandler>() || component.As<IDragHandler>());
}

bool Covers(const SceneObject& object, Vec2 point) {
  const Affine& toWorld = object.ToWorld();
  // An object scaled to zero on an axis has no inverse transform, so it covers nothing.
  return std::isnormal(toWorld.Determinant()) && Element::BoxOf(object).Contains(toWorld.Inverse().Point(point));
}

void CollectFrom(SceneObject& object, Vec2 point, std::vector<SceneObject*>& hits) {
  if (const auto* group = object.Get<Group>(); group && !group->blocks) return;
  const bool takes =
      std::ranges::any_of(object.Components(), [](auto& component) { return TakesPointers(*component); });
  if (takes && Covers(object, point)) hits.push_back(&object);
  // Outside the clip the descendants are not drawn, so they take no pointer there either.
  if (object.Get<Clip>() && !Covers(object, point)) return;
  for (SceneObject* child : object.Children()) {
    if (BelongsToParentCanvas(*child)) CollectFrom(*child, point, hits);
  }
}

std::vector<const Group*> GroupsAbove(const SceneObject& object) {
  std::vector<const Group*> groups;
  // Starts at the parent, because the walk down from the canvas applies the Group on its own
  // object. Two groups of alpha 0.5 above make 0.25.
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (const auto* group = above->Get<Group>()) groups.push_back(group);
  }
  return groups;
}

}  // namespace

REGISTER(Canvas);

const std::vector<Canvas*>& Canvas::All() { return Global<LiveCanvases>().all; }

Rect Canvas::View() const {
  return Camera::ViewOf(order >= DrawOrder::interface ? CameraSubject::interface : CameraSubject::field);
}

void Canvas::CollectHits(Vec2 point, std::vector<SceneObject*>& hits) const {
  if (std::ranges::all_of(GroupsAbove(Object()), &Group::blocks)) CollectFrom(Object(), point, hits);
}

void Canvas::Draw(DrawList& list) {
  const float opacity = list.opacity;
  for (const Group* group : GroupsAbove(Object())) list.opacity *= Clamp01(group->alpha);
  DrawTree(Object(), Element::BoxOf(Object()), {}, list);
  list.opacity = opacity;
}

void Canvas::OnWake() {
  outermost = !Object().Parent() || !Object().Parent()->GetInParents<Canvas>();
  if (!outermost) return;
  // A local scale of 1 becomes 1/96. Only the outermost canvas divides, or nested ones would
  // shrink twice.
  Object().SetLocalScale(Object().LocalScale() / kCanvasUnitsPerWorldUnit);
  if (!Get<Element>()) Object().Add<Element>().size = {kCanvasWidth, kCanvasHeight};
  // Hidden screens too, so that their places are right when code reads or sets them before they are shown.
  Element::LayOut(Object(), Inactive::include);
}

// A canvas enabled again goes to the end. All() returns this same vector, so enabling or disabling
// one inside a loop over it can invalidate the loop.
void Canvas::OnEnable() { Global<LiveCanvases>().all.push_back(this); }
void Canvas::OnDisable() { std::erase(Global<LiveCanvases>().all, this); }

}  // namespace tf
