/*
 * Glides a support hero after its post beside the run's hero and brings it back after a
 * knock-down. A fallen hero is handed to a pooled reborner left at the spot. The reborner waits,
 * revives the hero at its post and then switches itself off.
 */
#include "play/companions/hero_auto.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/combat/base_take_damage.h"
#include "play/combat/object_init.h"
#include "play/heroes/aim.h"
#include "play/weapons/hero_find_target.h"

namespace tf {
namespace {

constexpr float kFollowRate = 10;
constexpr float kTurnRate = 10;
constexpr float kSlack = 0.1F;

}  // namespace

Vec2 Hero_Auto::Post() const { return HeroPosition() + offset; }

void Hero_Auto::SetImediatePosition() { Object().SetPosition(Post()); }

void Hero_Auto::OnUpdate() {
  // `oldPos` changes only when a step is taken, so a hero resting within the slack keeps turning
  // towards its last heading.
  const Vec2 travel = Normalized(Position() - oldPos);
  if (travel != Vec2()) TurnUpTowards(*body, travel, kTurnRate);
  if (Distance(Position(), Post()) <= kSlack || Time::Delta() == 0) return;
  oldPos = Position();
  Object().SetPosition(Lerp(Position(), Post(), kFollowRate * Time::Delta()));
}

Routine HeroAutoReborner::IEAction(Ref<SceneObject> target) {
  co_await Seconds(timeReborn);
  if (target) {
    target->SetActive(true);
    // The object is switched on before it is set up, then snapped to its post so that it does not
    // glide there from where it fell.
    target->Get<ObjectInit>()->InitObject();
    target->Get<Hero_Auto>()->SetImediatePosition();
  }
  Object().SetActive(false);
}

void HeroAuto_Destroyed::OnWake() {
  Get<Base_TakeDamage>()->onKnockedDown.Add(this, &HeroAuto_Destroyed::OnKnockedDown);
}

void HeroAuto_Destroyed::OnKnockedDown() {
  Get<ObjectInit>()->DestroyObject();
  if (auto* reborner = PoolingManager::GetObjectPooled<HeroAutoReborner>(rebornerSource, Position())) {
    reborner->Action(Object());
  }
}

REGISTER(Hero_Auto, HeroAutoReborner, HeroAuto_Destroyed);

}  // namespace tf
