/*
 * Turns one finger or mouse press into a direction. An update claims a pointer that has just gone
 * down, follows it by its id while it lasts, and releases the stick when it is over or can no
 * longer be found. The handle's offset from the stick's centre is the only record of the push, so
 * both directions and the arrow are read from it.
 */
#include "play/hud/joystick.h"

#include "core/util/phase_input.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"

namespace tf {
namespace {

constexpr float kDeadZone = 0.05F;
constexpr float kHardPush = 0.7F;
constexpr float kScreenMargin = 3;
constexpr float kFollowRate = 10;

Vec2 WorldPoint(const Pointer& pointer) {
  return Camera::Showing(CameraSubject::interface)->ScreenToWorld(pointer.position);
}

}  // namespace

REGISTER(Joystick);

Vec2 Joystick::direction() const { return DirectionBeyond(kDeadZone); }

Vec2 Joystick::directionMax() const { return DirectionBeyond(kHardPush); }

void Joystick::SetActive(bool value) {
  // Resets the handle first, so that a stick hidden in mid-drag does not go on reporting a push.
  Release();
  Object().SetActive(value);
}

void Joystick::OnWake() {
  Instance = this;
  root = Get<Element>()->anchoredPosition();
  TurnArrow();
}

void Joystick::OnUpdate() {
  for (const Pointer& pointer : Input::pointers()) {
    // The first pointer claimed keeps the stick, and further fingers are ignored until it is
    // released.
    if (pointerID || pointer.phase != PointerPhase::began || IsBlocked(pointer)) continue;
    pointerID = pointer.id;
    // Centres the stick under the finger, so a press alone steers nowhere.
    Object().SetPosition(WorldPoint(pointer));
  }
  if (!pointerID) return;
  const Pointer* tracked = Input::FindPointer(*pointerID);
  if (tracked && !tracked->IsOver()) {
    Drag(WorldPoint(*tracked));
  } else {
    Release();
  }
}

Vec2 Joystick::DirectionBeyond(float threshold) const {
  const Vec2 push = handler->Position() - Position();
  // A push of 0.5 passes the dead zone and gives a unit vector, but falls short of 0.7 and gives
  // zero for the hard push. The threshold also keeps a zero vector from being normalized.
  return Length(push) < threshold ? Vec2() : Normalized(push);
}

bool Joystick::IsBlocked(const Pointer& pointer) const {
  // A press on the stick itself counts even where a blocking layer lies there too.
  return PhaseInput::IsPointerOverGameObject(pointer, layerBlock) && !PhaseInput::IsPointerOverGameObject(Object());
}

void Joystick::Drag(Vec2 point) {
  const Vec2 centre = Position();
  handler->SetPosition(MoveTowards(centre, point, radius));
  TurnArrow();

  const float leash = radius + radiusExtent;
  if (Distance(centre, point) < leash) return;
  const Rect room = Camera::ViewOf(CameraSubject::interface).Grown(-kScreenMargin);
  // The point that leaves the finger exactly one leash away: with the default leash of 1.8 + 2 =
  // 3.8, a finger 5 units off draws the stick 1.2 towards it. The clamp keeps the centre 3 units
  // inside the view.
  const Vec2 target = glm::clamp(MoveTowards(point, centre, leash), room.min, room.max);
  // Covers a share of the gap at each update, so the stick eases after the finger instead of
  // jumping.
  Object().SetPosition(Lerp(centre, target, kFollowRate * Time::kRealDelta));
}

void Joystick::Release() {
  pointerID.reset();
  handler->SetLocalPosition({});
  Get<Element>()->SetAnchoredPosition(root);
  TurnArrow();
}

void Joystick::TurnArrow() {
  const bool pushed = direction() != Vec2();
  arrow->SetActive(pushed);
  // The arrow points up when unrotated: a push to the right is at 0 degrees and turns it by -90.
  arrow->SetLocalRotation(pushed ? AngleOf(direction()) - 90 : 0);
}

}  // namespace tf
