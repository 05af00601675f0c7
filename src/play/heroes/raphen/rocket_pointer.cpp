/*
 * Fires a volley of pooled rockets whose arcs fan out from one side to the other. The attack
 * routine gives each rocket its damage, blast radius and homing shift, then Fire hands an arc to
 * the PathMovement, which calls Explosive when the path is done.
 */
#include "play/heroes/raphen/rocket_pointer.h"

#include "core/motion/path_movement.h"
#include "core/pools/pooling_manager.h"
#include "core/util/geometry.h"
#include "core/widgets/game_object_activate.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

constexpr float kRocketSpeed = 6.3F;
// A spent rocket drops out of sight, and is switched off once its smoke has cleared.
constexpr float kSpentDepth = -1000;
constexpr float kSpentTime = 2;

constexpr float kVolleyGap = 0.05F;
constexpr float kScatter = 0.2F;
constexpr float kFallShort = 0.5F;
constexpr float kMaxHoming = 1;

}  // namespace

void RocketPointer::OnWake() {
  auto* mover = Get<PathMovement>();
  mover->Speed = {this, [] { return kRocketSpeed; }};
  // Looks the member up at each call, so the shift that a later volley assigns to a reused rocket
  // counts without wiring the mover again.
  mover->offset = {this, [this] { return offset(); }};
  mover->onNext = {this, [this](Vec2 point) { GameExtension::LookAt(Object(), kRight, point); }};
}

void RocketPointer::Fire(Vec2 point, float curvature) {
  Get<PathMovement>()->SetPath(ArcBetween(Position(), point, curvature), 0, {this, &RocketPointer::Explosive});
  GameExtension::LookAt(Object(), kRight, point);
}

void RocketPointer::Explosive() {
  ShowEffect(explosiveSource, Position(), Range);
  HitTargets();
  GameExtension::SetOff(Object(), kSpentTime, kSpentDepth);
}

Routine RocketPointer_Attack::IEFire(Ref<SceneObject> target) {
  // The arcs lead to where the target stood when the volley began. The drift adds its movement
  // since then, capped in length: a target that has moved 3 units shifts the course by only 1.
  const Vec2 mark = target->Position();
  const auto drift = [target, mark] {
    // Once the target is gone the shift is zero, and the rockets follow their plain arcs.
    return target ? MoveTowards({}, target->Position() - mark, kMaxHoming) : Vec2();
  };
  const int count = Current(database->countRockets);
  for (int i = 0; i < count; ++i) {
    if (auto* rocket = PoolingManager::GetObjectPooled<RocketPointer>(rocketPointerSource, Position())) {
      rocket->damager = damager();
      rocket->Range = Current(database->ranges);
      rocket->offset = {kNoOwner, drift};
      // Each rocket aims at a random point 0.2 from the mark, then pulled back 0.5 towards the
      // shooter.
      const Vec2 end = MoveTowards(mark + Direction(Random::Angle()) * kScatter, Position(), kFallShort);
      // Four rockets get curvatures of -1, -0.5, 0 and 0.5. The value 1 is never reached, and a
      // lone rocket gets -1.
      rocket->Fire(end, 2.0F * static_cast<float>(i) / static_cast<float>(count) - 1);
    }
    co_await Seconds(kVolleyGap);
  }
}

REGISTER(RocketPointer, RocketPointer_Attack);

}  // namespace tf
