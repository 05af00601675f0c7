/*
 * Follows each pointer from press to lift and tells the handlers beneath it. Begin finds the
 * nearest press and drag handlers and keeps them in a grip; Move and End then work from that grip,
 * wherever the pointer has gone since. Wheel events need no grip and go straight to the drag
 * handler under them.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/component.h"
#include "engine/ui/ui.h"

namespace tf {
namespace {

/// The nearest live handler at or above the object.
template <class Handler>
Handler* HandlerFor(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    for (Handler* handler : object->GetAll<Handler>()) {
      // The handler interfaces are not components, so the cast crosses to the object's other base.
      // A class that implements one must therefore be a Component as well.
      if (dynamic_cast<Component*>(handler)->IsLive()) return handler;
    }
  }
  return nullptr;
}

template <class Handler>
SceneObject* ObjectOf(const Ref<Handler>& handler) {
  return handler ? &dynamic_cast<Component&>(*handler).Object() : nullptr;
}

}  // namespace

void PointerRouter::Route() {
  for (const Pointer& pointer : Input::pointers()) {
    if (pointer.phase == PointerPhase::began) {
      Begin(pointer);
      continue;
    }
    const auto grip = std::ranges::find(grips, pointer.id, &Grip::id);
    if (grip == grips.end()) continue;
    Move(*grip, pointer);
    if (!pointer.IsOver()) continue;
    const Grip ended = *grip;  // NOLINT(performance-unnecessary-copy-initialization): the erase frees the original
    grips.erase(grip);
    End(ended, pointer);
  }

  for (const InputEvent& event : Input::events()) {
    const auto* wheel = std::get_if<WheelEvent>(&event);
    if (!wheel) continue;
    if (auto* handler = HandlerFor<IDragHandler>(Ui::TopHit(wheel->position))) handler->OnWheel(wheel->notches);
  }
}

void PointerRouter::Begin(const Pointer& pointer) {
  const SceneObject* hit = Ui::TopHit(pointer.position);
  const Grip grip{pointer.id, pointer.position, HandlerFor<IPressHandler>(hit), HandlerFor<IDragHandler>(hit)};
  grips.push_back(grip);
  if (grip.dragged) grip.dragged->OnDragPrepare(pointer);
  if (grip.pressed) grip.pressed->OnPress(pointer);
}

void PointerRouter::Move(Grip& grip, const Pointer& pointer) {
  if (!grip.dragged || !dynamic_cast<Component&>(*grip.dragged).IsLive()) return;
  // A move of (10, 20) is about 22 units and may still click; (15, 20) is 25 and starts the drag,
  // which then lasts until the lift.
  if (!grip.isDragging && Distance(grip.start, pointer.position) > kDragThreshold) {
    grip.isDragging = true;
    // A handler on the dragged object itself keeps its press. Emptying the reference stops End
    // from releasing or clicking it again.
    if (grip.pressed && ObjectOf(grip.pressed) != ObjectOf(grip.dragged)) std::exchange(grip.pressed, {})->OnRelease();
  }
  if (grip.isDragging) grip.dragged->OnDrag(pointer);
}

void PointerRouter::End(const Grip& grip, const Pointer& pointer) {
  // Comes even if the drag never passed the threshold, to match OnDragPrepare.
  if (grip.dragged) grip.dragged->OnDragEnd(pointer);
  if (!grip.pressed) return;
  grip.pressed->OnRelease();
  const bool liftedOnIt = HandlerFor<IPressHandler>(Ui::TopHit(pointer.position)) == grip.pressed.Get();
  if (pointer.phase == PointerPhase::ended && liftedOnIt) grip.pressed->OnClick();
}

}  // namespace tf
