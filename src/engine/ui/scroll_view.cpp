/*
 * Moves a content element within a view by drag, inertia and wheel. Drags and the late update both
 * go through MoveBy, which keeps to the range from Travel and stops the speed of an axis that
 * reaches its end. The wheel only changes the speed, and OnLateUpdate turns that into movement
 * unless a pointer holds the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/register.h"
#include "engine/ui/ui.h"

namespace tf {
namespace {

// Halves the speed in about 15 frames.
constexpr float kSpeedKeptPerFrame = 0.955F;
constexpr float kRestSpeed = 8;
// How much of the latest frame goes into the speed with which a released list glides on.
constexpr float kSpeedSmoothing = 0.35F;
constexpr float kSpeedPerNotch = 700;

}  // namespace

REGISTER(ScrollView);

// A view from 0 to 300 over content from 0 to 1000 gives first 0 and last -700, so last is the
// smaller one wherever there is travel.
std::pair<Vec2, Vec2> ScrollView::Travel() const {
  const Rect view = Element::BoxOf(Object());
  Vec2 first = view.min - content->box().min;
  Vec2 last = view.max - content->box().max;
  const Vec2 rest = content->Object().LocalPosition() - content->anchoredPosition();
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? horizontal : vertical) || last[axis] >= first[axis]) first[axis] = last[axis] = rest[axis];
  }
  return {first, last};
}

Vec2 ScrollView::normalizedPosition() const {
  const auto [first, last] = Travel();
  const Vec2 moved = content->Object().LocalPosition() - first;
  return {first.x == last.x ? 0 : moved.x / (last.x - first.x), first.y == last.y ? 0 : moved.y / (last.y - first.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  content->Place(Element::BoxOf(Object()));
  const auto [first, last] = Travel();
  content->Object().SetLocalPosition(first + (last - first) * glm::clamp(position, 0.0F, 1.0F));
}

void ScrollView::StopMovement() { speed = {}; }

void ScrollView::MoveBy(Vec2 step) {
  const auto [first, last] = Travel();
  const Vec2 wanted = content->Object().LocalPosition() + step;
  // The bounds look swapped because last lies below first.
  const Vec2 allowed = glm::clamp(wanted, last, first);
  for (const int axis : {0, 1}) {
    if (allowed[axis] != wanted[axis]) speed[axis] = 0;
  }
  if (allowed != content->Object().LocalPosition()) content->Object().SetLocalPosition(allowed);
}

void ScrollView::OnDragPrepare(const Pointer& pointer) {
  StopMovement();
  pointerID = pointer.id;
  // Measured in the view's space, since the content's own moves with the drag.
  lastPoint = Ui::ToLocal(Object(), pointer.position);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (pointerID != pointer.id) return;
  const Vec2 point = Ui::ToLocal(Object(), pointer.position);
  const Vec2 step = point - std::exchange(lastPoint, point);
  // From rest, a steady 1000 units a second reads as 350 after one frame and 578 after two. Set
  // before MoveBy, which may zero it.
  speed = Lerp(speed, step / Time::kRealDelta, kSpeedSmoothing);
  MoveBy(step);
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  if (pointerID == pointer.id) pointerID.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
  const Vec2 kept = speed;
  // Clears the speed, hence the copy above; being virtual, it may do more in a subclass.
  StopMovement();
  speed = kept + (vertical ? Vec2(0, -notches.y) : Vec2(notches.y, 0)) * kSpeedPerNotch;
}

void ScrollView::OnDisable() {
  pointerID.reset();
  speed = {};
}

void ScrollView::OnLateUpdate() {
  if (pointerID) return;
  speed = Length(speed) < kRestSpeed ? Vec2() : speed * kSpeedKeptPerFrame;
  MoveBy(speed * Time::kRealDelta);
}

}  // namespace tf
