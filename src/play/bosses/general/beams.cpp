/*
 * Three beam attacks, each with a warning phase before it hurts. The fixed beams are timed by
 * their routine alone. The bouncing beams and the lightning start an animation whose event sets
 * them off, so without that event they show only their hints. Lightning lines come from the pool
 * and are tracked in lists, so that they can be turned off after a strike or when the boss is
 * destroyed.
 */
#include "play/bosses/general/beams.h"

#include "core/pools/pooling_manager.h"
#include "core/widgets/animator_event_catcher.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/projectiles/pointer_connect.h"
#include "play/run/boss_barrier.h"

namespace tf {

REGISTER(Boss_Laser, Boss_LaserReflection, Boss_Lightning);

namespace {

constexpr float kAimSeconds = 1;

// Equals one second of aiming plus three of beams, so the controller picks again as the beams go
// out.
constexpr float kLaserWait = 4;
constexpr float kLaserSeconds = 3;

constexpr float kReflectionWait = 9;
constexpr float kHintSeconds = 2;

constexpr float kLightningWait = 5;
constexpr int kLineCount = 5;
constexpr float kStrikeSeconds = 10;

void HideAll(std::vector<Ref<SceneObject>>& objects) {
  // The list is emptied before its objects are turned off, so no handle to a pooled object stays
  // behind.
  for (SceneObject* object : std::exchange(objects, {})) object->SetActive(false);
}

}  // namespace

void Boss_Laser::OnWake() {
  for (Laser* laser : lasers) laser->damager = {damage, this};
}

float Boss_Laser::Action() {
  Run(IEFire());
  return kLaserWait;
}

void Boss_Laser::OnObjectDestroyed() {
  lookAtPlayer = false;
  laserObj->SetActive(false);
}

Routine Boss_Laser::IEFire() {
  co_await IEAim(kAimSeconds);
  laserObj->SetActive(true);
  co_await Seconds(kLaserSeconds);
  laserObj->SetActive(false);
}

void Boss_LaserReflection::OnStart() {
  GetInChildren<AnimatorEventCatcher>()->Listen("fire", {this, &Boss_LaserReflection::Fire});
}

float Boss_LaserReflection::Action() {
  Run(IEPrepare());
  return kReflectionWait;
}

Routine Boss_LaserReflection::IEPrepare() {
  co_await IEAim(kAimSeconds);
  // Spreads the beams evenly about the middle: three get -1, 0 and 1, four get -1.5 to 1.5. An
  // offset of 1 points 45 degrees off the axis.
  float aside = static_cast<float>(1 - Count(lasers)) / 2;
  for (LaserReflection* laser : lasers) laser->Setup(posAttack->Right() + posAttack->Up() * aside++);
  co_await Seconds(kHintSeconds);
  anim->Play("attack");
}

void Boss_LaserReflection::Fire() {
  for (LaserReflection* laser : lasers) {
    laser->damager = {damage, this};
    laser->Fire();
  }
}

void Boss_Lightning::OnWake() {
  // Each event runs its own routine beside earlier ones, since a strike lasts ten seconds and the
  // action waits only five.
  GetInChildren<AnimatorEventCatcher>()->Listen("attack", {this, [this] { Run(IEStrike()); }});
}

float Boss_Lightning::Action() {
  Hint();
  anim->Play("attack");
  return kLightningWait;
}

void Boss_Lightning::OnObjectDestroyed() {
  HideAll(hintObjs);
  for (Objects& strike : std::exchange(lightningObjs, {})) HideAll(strike);
}

void Boss_Lightning::Hint() {
  const BossBarrierData arena = BossBarrier::Instance->data();
  const Vec2 half = Vec2(arena.width, arena.height) / 2.0F;
  const Vec2 across = Random::Range(0, 2) == 1 ? Vec2(1, 0) : Vec2(0, 1);
  // Keeps just the half-extent on the other axis, so each line spans the arena from edge to edge.
  const Vec2 along = half * (1.0F - across);
  const float side = glm::dot(HeroPosition() - arena.position, across) > 0 ? 1 : -1;
  points.clear();
  for (int i = 1; i <= kLineCount; ++i) {
    // Steps from the centre to the edge on the hero's side: with a half-width of 10 the lines lie
    // at 2, 4, 6, 8 and 10.
    const Vec2 middle = arena.position + half * across * (side * static_cast<float>(i) / kLineCount);
    points.emplace_back(middle - along, middle + along);
  }
  HideAll(hintObjs);
  hintObjs = LayOut(hintSource);
}

Boss_Lightning::Objects Boss_Lightning::LayOut(const Template& source) const {
  Objects lines;
  for (const auto& [from, to] : points) {
    if (auto* line = PoolingManager::GetObjectPooled<PointerConnect>(source, Vec2())) {
      line->Setup(from, to);
      lines.emplace_back(&line->Object());
    }
  }
  return lines;
}

Routine Boss_Lightning::IEStrike() {
  HideAll(hintObjs);
  lightningObjs.push_back(LayOut(lightningSource));
  for (const SceneObject* line : lightningObjs.back()) line->Get<Laser>()->damager = {damage, this};
  co_await Seconds(kStrikeSeconds);
  // Strikes all last equally long, so the one that ends now is the oldest, at the front.
  HideAll(lightningObjs.front());
  lightningObjs.erase(lightningObjs.begin());
}

}  // namespace tf
