#include "play/bosses/straight_shots.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/bosses/shots/homing_shots.h"
#include "play/bosses/shots/shoving_shots.h"
#include "play/bosses/shots/snowballs.h"
#include "play/projectiles/bullet.h"
#include "play/run/game_play_load_character.h"

namespace tf {

REGISTER(Boss2_StraightBullet, Boss3_StraightBulletSpawn, Boss4_StraightBullets, Boss5_AttackStraightBullet,
         Boss6_StraightBullet, Boss8_SnowBullet, Boss9_StaightBullet, Boss9_SnowBall, Boss9_SnowBullet);

void BossShotAttack::OnAttack() {
  Fire(posAttack->Position());
  AudioManager::PlaySoundStatic(sound);
}

void Boss2_StraightBullet::Fire(Vec2 muzzle) {
  action = false;
  Shoot<BulletBoss2>(bulletSource, muzzle, PastHero());
}

void Boss3_StraightBulletSpawn::Fire(Vec2 muzzle) {
  if (auto* shell = Arm<BulletSpawner>(bulletSource, muzzle, damager(), layerTarget)) {
    shell->listEnemySources = listEnemySources;
    shell->Fire(PastHero());
  }
}

void Boss4_StraightBullets::Fire(Vec2 muzzle) { Shoot<Bullet>(bulletSource, muzzle, PastHero()); }

void Boss5_AttackStraightBullet::OnAttack() {
  const SceneObject& muzzle = countAttack == 0 ? *posAttack1 : *posAttack2;
  countAttack = (countAttack + 1) % 2;
  Shoot<Bullet>(bulletSource, muzzle.Position(), AimPoint(*this, DirectionToHero(*this)));
  AudioManager::PlaySoundStatic("strong_shoots");
}

void Boss6_StraightBullet::Fire(Vec2 muzzle) {
  if (auto* missile = Arm<BulletTarget_Boss6>(bulletSource, muzzle, damager(), layerTarget)) {
    missile->Fire(GamePlay_LoadCharacter::CurrentHero());
  }
}

void Boss8_SnowBullet::Fire(Vec2 muzzle) { Shoot<BulletSnow_Boss8>(bulletSource, muzzle, HeroPosition()); }

void Boss9_StaightBullet::Fire(Vec2 muzzle) { Shoot<Bullet>(bulletSource, muzzle, HeroPosition()); }

void Boss9_SnowBall::Fire(Vec2 muzzle) {
  if (auto* ball = Arm<BulletTarget>(bulletSource, muzzle, damager(), layerTarget)) {
    ball->Fire(GamePlay_LoadCharacter::CurrentHero());
  }
}

void Boss9_SnowBullet::Fire(Vec2 muzzle) {
  constexpr std::array kFan{0.0F, 45.0F, -45.0F};
  for (const float turn : kFan)
    Shoot<BulletSnow>(bulletSource, muzzle, muzzle + Rotated(HeroPosition() - muzzle, turn));
}

}  // namespace tf
