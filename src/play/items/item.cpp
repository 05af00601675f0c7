/*
 * Carries a picked item through a hop away from its collector and a chase towards it, then raises
 * `onUse`, applies `Use` and switches the object off. Enabling resets the pick, so a pooled object
 * can serve again.
 */
#include "play/items/item.h"

namespace tf {
namespace {

constexpr float kDistanceBounce = 1.5F;
constexpr float kBounceSpeed = 10;
constexpr float kCloseEnough = 0.2F;
constexpr float kFirstSpeed = 1;
constexpr float kAcceleration = 100;
constexpr float kTopSpeed = 20;

}  // namespace

void Item::Pick(SceneObject& collector) {
  if (!std::exchange(picked, true)) Run(IEFly(&collector));
}

void Item::OnEnable() {
  picked = false;
  onUse = nullptr;
}

Routine Item::IEFly(Ref<SceneObject> target) {
  const Vec2 posBounce = Position() - Normalized(target->Position() - Position()) * kDistanceBounce;
  do {
    co_await NextFrame();
    // The hop slows as it nears its end, from 10 at the full 1.5 units to 5 at 0.75.
    const float speed = Distance(Position(), posBounce) / kDistanceBounce * kBounceSpeed;
    Object().SetPosition(MoveTowards(Position(), posBounce, speed * Time::Delta()));
  } while (Distance(Position(), posBounce) > kCloseEnough);

  for (float speed = kFirstSpeed; target && Distance(Position(), target->Position()) > kCloseEnough;) {
    co_await NextFrame();
    // The target may have gone during the wait. The chase then ends, and the item takes effect
    // where it is.
    if (target) Object().SetPosition(MoveTowards(Position(), target->Position(), speed * Time::Delta()));
    speed = std::min(speed + kAcceleration * Time::Delta(), kTopSpeed);
  }
  onUse(Object());
  Use();
  Object().SetActive(false);
}

}  // namespace tf
