/*
 * Sends shots outwards from the boss at each OnAttack, aimed either along RingAngle directions or
 * along the line from the boss's centre through each muzzle.
 */
#include "play/bosses/ring_shots.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/projectiles/bullet.h"

namespace tf {

REGISTER(Boss4_RadiusBullets, Boss5_RadianBulletAttack, Boss7_RadianBulletAttack, Boss10_RadianBulletAttack);

void Boss4_RadiusBullets::OnAttack() {
  for (int i = 0; i < countFire; ++i) {
    Shoot<Bullet>(bulletSource, Position(), AimPoint(*this, Direction(RingAngle(i, countFire))));
  }
}

void BossMuzzleRing::OnAttack() {
  for (const SceneObject* muzzle : posAttacks) {
    Shoot<Bullet>(bulletSource, muzzle->Position(), AimPoint(*this, Normalized(muzzle->Position() - Position())));
  }
}

void Boss7_RadianBulletAttack::OnAttack() {
  AudioManager::PlaySoundStatic("boss7_attack3");
  BossMuzzleRing::OnAttack();
}

void Boss10_RadianBulletAttack::OnAttack() {
  constexpr int kShots = 6;
  constexpr float kAimDistance = 15;
  // Fewer muzzles mean fewer shots, not wider gaps: four muzzles use the first four of the six
  // directions.
  for (int i = 0; i < std::min(kShots, Count(posAttacks)); ++i) {
    // The aim point is measured from the boss's centre, so a muzzle's offset does not shift it.
    Shoot<Bullet>(bulletSource, posAttacks[i]->Position(), Position() + Direction(RingAngle(i, kShots)) * kAimDistance);
  }
}

}  // namespace tf
