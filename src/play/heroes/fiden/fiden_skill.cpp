/*
 * Drops pairs of meteors round the hero for the skill's time. Fiden_Skill picks a landing point,
 * takes a meteor from the pool above it and gives it damage before Fire; the meteor then moves by
 * its PointerMovement and deals its damage on arrival.
 */
#include "play/heroes/fiden/fiden_skill.h"

#include "core/motion/pointer_movement.h"
#include "core/motion/quaternion2d.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

constexpr float kBlastRadius = 3;
constexpr float kVolleyGap = 0.2F;
constexpr int kMeteorsPerVolley = 2;
constexpr float kScatter = 8;
constexpr float kFallSpeed = 20;
// Added to the landing point, so the meteors fall along parallel lines, each about 11.2 units
// long.
constexpr Vec2 kFallFrom{5, 10};

}  // namespace

void FidenMetoer::Fire(Vec2 point, float speed, Callback<> explosive) {
  GameExtension::LookAt(Object(), kDown, point);
  auto* mover = Get<PointerMovement>();
  mover->speed = speed;
  const auto land = [this, explosive] {
    // The area is hit on landing, before the caller's callback runs and the meteor vanishes.
    HitTargets();
    explosive();
    VanishIn(explosiveSource);
    AudioManager::PlaySoundStatic("explosive");
  };
  mover->SetDestination(point, {this, land});
}

float FidenMetoer::range() const { return kBlastRadius; }

void Fiden_Skill::Perform() {
  AudioManager::PlaySoundStatic("BABY ROAR 4");
  RestartFor(data->StatsAs<FidenData>().timeMainSkill, IEFire());
}

Routine Fiden_Skill::IEFire() {
  // Has no end of its own: the time given to RestartFor bounds it.
  while (true) {
    for (int i = 0; i < kMeteorsPerVolley; ++i) DropMeteor();
    co_await Seconds(kVolleyGap);
  }
}

void Fiden_Skill::DropMeteor() {
  const Vec2 direction = Direction(Random::Angle());
  // Angle and distance are drawn separately, so landings crowd towards the hero rather than spread
  // evenly over the circle.
  const Vec2 point = Position() + direction * Random::Range(0.0F, kScatter);
  auto* meteor = PoolingManager::GetObjectPooled<FidenMetoer>(rocketSource, point + kFallFrom);
  if (!meteor) return;
  meteor->damager = damager();
  meteor->Fire(point, kFallSpeed);
}

REGISTER(FidenMetoer, Fiden_Skill);

}  // namespace tf
