#include "play/bosses/shots/falling_strikes.h"

#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr Vec2 kMeteorStart{5, 10};
constexpr float kMeteorSpeed = 20;
constexpr float kMeteorRadius = 1;

constexpr Vec2 kRocketStart{0, 10};
constexpr float kRocketDelay = 0.1F;
constexpr float kRocketRadius = 3;

}  // namespace

REGISTER(Boss10_SpawnMetoer, Boss10_Metoer, Boss6_RocketSpawn, RoketBoss6);

void Boss10_SpawnMetoer::OffWarning() {
  if (auto* meteor = PoolingManager::GetObjectPooled<Boss10_Metoer>(rocketSource, pos + kMeteorStart)) {
    meteor->damager = damager;
    meteor->Fire(pos, kMeteorSpeed);
  }
  Object().SetActive(false);
}

float Boss10_Metoer::range() const { return kMeteorRadius; }

void Boss10_Metoer::Fire(Vec2 position, float speed, Callback<> explosive) {
  GameExtension::LookAt(Object(), kDown, position);
  auto* pointerMovement = Get<PointerMovement>();
  pointerMovement->speed = speed;
  pointerMovement->SetDestination(position, {this, [this, explosive] {
                                               HitTargets();
                                               explosive();
                                               VanishIn(explosiveSource);
                                               AudioManager::PlaySoundStatic("explosive");
                                             }});
}

void Boss6_RocketSpawn::OffWarning() {
  if (auto* rocket = PoolingManager::GetObjectPooled<RoketBoss6>(rocketSource, Position() + kRocketStart)) {
    rocket->Fire(Position());
  }
  Object().SetActive(false);
}

float RoketBoss6::range() const { return kRocketRadius; }

Routine RoketBoss6::IEFire(Vec2 target) {
  co_await Seconds(kRocketDelay);
  pointerMovement->SetDestination(target, {this, &RoketBoss6::Explosive});
}

void RoketBoss6::OnTriggerEnter(Collider& other) {
  if (GameExtension::EqualsLayer(other, layerTarget)) {
    Hit(other.Object(), {damage, this});
    ShowEffect(explosiveSource, Position());
  }
  if (GameExtension::EqualsLayer(other, pointerMovement->layerBlock)) End();
}

void RoketBoss6::Explosive() {
  HitAll(FindTargets(), {damage, this});
  End();
}

void RoketBoss6::End() {
  ShowEffect(explosiveSource, Position());
  Object().SetActive(false);
}

}  // namespace tf
