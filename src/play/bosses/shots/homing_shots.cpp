#include "play/bosses/shots/homing_shots.h"

#include "core/sound/audio_manager.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

constexpr float kGrowthPerFrame = 0.003F;
constexpr float kRumbleSeconds = 1;

}  // namespace

REGISTER(BulletTarget, BulletTarget_Boss6, SnowBall_Boss9);

void HomingShot::Fire(SceneObject* target) {
  Run(IELife());
  if (target) targetMovement->SetTarget(*target, {this, &HomingShot::DestroyBullet});
}

Routine HomingShot::IELife() {
  co_await Seconds(timeLife);
  DestroyBullet();
}

void HomingShot::OnTriggerEnter(Collider& other) {
  Projectile::OnTriggerEnter(other);
  if (GameExtension::EqualsLayer(other, targetMovement->layerBlock)) DestroyBullet();
}

void HomingShot::DestroyBullet() {
  if (!Object().IsActive()) return;
  ShowEffect(explosiveSource, Position());
  Object().SetActive(false);
}

void BulletTarget_Boss6::Fire(SceneObject* /*target*/) { HomingShot::Fire(GamePlay_LoadCharacter::CurrentHero()); }

void SnowBall_Boss9::OnEnable() {
  Object().SetLocalScale(1);
  Run(IEGrow());
  Run(IERumble());
}

Routine SnowBall_Boss9::IEGrow() {
  while (true) {
    Object().SetLocalScale(Object().LocalScale() + kGrowthPerFrame);
    // The next frame, but none while the game is paused.
    co_await Seconds(0);
  }
}

Routine SnowBall_Boss9::IERumble() {
  while (true) {
    AudioManager::PlaySoundStatic("boss9_attack3_lan");
    co_await Seconds(kRumbleSeconds);
  }
}

}  // namespace tf
