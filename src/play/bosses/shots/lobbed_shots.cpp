#include "play/bosses/shots/lobbed_shots.h"

#include "core/sound/audio_manager.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/enemies/spawning.h"

namespace tf {
namespace {

constexpr float kPoisonSeconds = 8;

}  // namespace

REGISTER(Boss2_BulletPoison, BulletCurve_Boss10);

void Boss2_BulletPoison::Fire(Vec2 point) {
  Get<PointerMovement>()->SetDestination(point, {this, &Boss2_BulletPoison::Burst});
  GameExtension::LookAt(Object(), kUp, point);
}

void Boss2_BulletPoison::Burst() {
  HitTargets();
  SpawnPoison(poisonSource, Position(), damager, Range, kPoisonSeconds, layerTarget);
  VanishIn(explosiveSource);
  AudioManager::PlaySoundStatic("boss2_attack1.1");
}

void BulletCurve_Boss10::OnTriggerEnter(Collider& other) {
  if (GameExtension::EqualsLayer(other, layerTarget)) {
    Explosive();
  } else if (GameExtension::EqualsLayer(other, pathMovement->layerBlock)) {
    DestroyObj();
  }
}

}  // namespace tf
