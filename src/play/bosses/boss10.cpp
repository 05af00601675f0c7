/*
 * Holds two attacks: one fires a single curved missile at the hero on each attack event, the other
 * keeps dropping warning marks round the boss for a set time. Each mark is given the damage and
 * the landing point.
 */
#include "play/bosses/boss10.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/bosses/shots/falling_strikes.h"
#include "play/projectiles/bullet_curve.h"

namespace tf {
namespace {

constexpr int kMuzzles = 5;
constexpr float kBend = 4;
constexpr float kMissileRadius = 2;

constexpr float kRainRadius = 8;
constexpr float kBurstSeconds = 0.3F;
constexpr float kFewestMeteors = 1;
constexpr float kMostMeteors = 3;

}  // namespace

REGISTER(Boss10_BulletCurve, Boss10_CallRoket);

void Boss10_BulletCurve::OnAttack() {
  // The count moves on before the list is checked, so with 3 muzzles two attacks in every five
  // fire nothing and make no sound.
  const int shot = std::exchange(count, (count + 1) % kMuzzles);
  if (shot >= Count(posAttacks)) return;
  if (auto* missile = Arm<BulletCurve>(bulletSource, posAttacks[shot]->Position(), damager(), layerTarget)) {
    missile->curve = shot % 2 == 0 ? kBend : -kBend;
    missile->Range = kMissileRadius;
    missile->Fire(HeroPosition());
  }
  AudioManager::PlaySoundStatic("strong_shoots");
}

void Boss10_CallRoket::CallRocket(Vec2 position, Vec2 offset) {
  if (auto* mark = PoolingManager::GetObjectPooled<Boss10_SpawnMetoer>(warningSource, position + offset)) {
    mark->damager = damager();
    mark->pos = position;
  }
}

Routine Boss10_CallRoket::IETimedRain() {
  // IERain never ends by itself, so the handle is kept to stop it.
  const RoutineHandle fireAction = Run(IERain());
  co_await Seconds(timeAction);
  fireAction.Stop();
}

Routine Boss10_CallRoket::IERain() {
  while (true) {
    // The limit is drawn anew at each test. Between 1 and 3, it always exceeds 0, nearly always 1,
    // about half the time 2 and never 3, so a burst is nearly always two or three marks.
    for (int called = 0; Random::Range(kFewestMeteors, kMostMeteors) > static_cast<float>(called); ++called) {
      const Vec2 direction = Direction(Random::Angle());
      CallRocket(Position() + direction * Random::Range(-kRainRadius, kRainRadius));
    }
    co_await Seconds(kBurstSeconds);
  }
}

}  // namespace tf
