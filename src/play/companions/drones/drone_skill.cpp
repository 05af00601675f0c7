/*
 * Plays a drone's skill and carries out its effect. Action voices the hero and starts the skill
 * animation, whose event then calls Perform. Effects that last run as routines: healing by the
 * second, missiles fired in turning pairs, or a ring that grows and freezes. Coron_Skill and
 * Craze_Skill also stop their running routines in Action, so a new use cuts off what is left of
 * the last.
 */
#include "play/companions/drones/drone_skill.h"

#include <algorithm>

#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/combat/hit.h"
#include "play/companions/companion.h"
#include "play/heroes/aim.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_heal.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/bullet_curve.h"
#include "play/projectiles/tornado_storm.h"
#include "play/run/game_play_load_character.h"

namespace tf {

namespace {

constexpr float kWidestCurve = 3;
constexpr float kRingSpeed = 10;
constexpr float kRingLingerSeconds = 1;

}  // namespace

REGISTER(Coron_Skill, Craze_Skill, Fronzy_Skill_FindTarget, Fronzy_Skill, Tornado_Skill);

void Drone_Skill::OnWake() {
  data = Get<Drone_Data>();
  skeletonAnimation = GetInChildren<Skeleton>();
  skeletonAnimation->OnEventOf(stateSkill, {this, &Drone_Skill::Perform});
}

void Drone_Skill::Action() {
  const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero();
  if (hero && GameDatas::IsVoice()) AudioManager::PlaySoundStatic(hero->Get<Hero_Data>()->database->voiceSkill);
  skeletonAnimation->PlayOnce(kOverTrack, stateSkill, kActionMix);
}

float Drone_Skill::Strengthened(float value) { return Upgraded(value, GeneralUpgradeID::increaseSkillDamageSpirit); }

void Coron_Skill::Action() {
  Drone_Skill::Action();
  StopRoutines();
}

Routine Coron_Skill::IEHeal() {
  AudioManager::PlaySoundStatic("heal");
  // Rounds up: 2.5 seconds give three heals, at about 0, 1 and 2 seconds.
  for (int second = 0; second < CeilToInt(timeHeal()); ++second) {
    if (const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero()) hero->Get<Hero_Heal>()->Heal(damageHeal());
    co_await Seconds(1);
  }
}

void Craze_Skill::Action() {
  Drone_Skill::Action();
  StopRoutines();
}

Routine Craze_Skill::IESkill() {
  const RoutineHandle fireAction = Run(IEFire());
  co_await Seconds(timeAction());
  // IEFire loops without end, so it has to be stopped from here.
  fireAction.Stop();
}

Routine Craze_Skill::IEFire() {
  float angle = 0;
  while (true) {
    for (const float side : {1.0F, -1.0F}) {
      auto* missile = Arm<BulletCurve>(bulletSource, Position(), damager(), layerTarget);
      missile->curve = Random::Range(-kWidestCurve, kWidestCurve);
      missile->Range = rangeExplosive;
      // `angle` is in radians and Direction takes degrees; `side` puts the second missile's mark
      // opposite the first, before the scatter.
      missile->Fire(ScatteredRound(Position() + Direction(angle * kRadToDeg) * radius * side, rangeFire));
    }
    angle += Time::Delta() * speedRotate;
    co_await Seconds(Time::Delta());
  }
}

Routine Fronzy_Skill::IERing() {
  targets.clear();
  freezeObj->SetActive(true);
  const float full = rangeFreeze();
  for (float radius = 0; radius < full;) {
    Catch(radius);
    // MoveTowards does not overshoot, so the radius reaches `full` exactly and ends the loop; a
    // range of 3 takes about 0.3 seconds.
    radius = MoveTowards(radius, full, kRingSpeed * Time::Delta());
    co_await Seconds(Time::Delta());
  }
  co_await Seconds(kRingLingerSeconds);
  freezeObj->SetActive(false);
}

void Fronzy_Skill::Catch(float radius) {
  findTarget->Range = radius;
  for (SceneObject* victim : findTarget->FindTargets()) {
    // The widening search finds earlier victims again, so `targets` lets each be frozen and hit
    // once per ring.
    if (std::ranges::find(targets, victim, &Ref<SceneObject>::Get) != targets.end()) continue;
    if (auto* status = victim->Get<IFreeze>()) status->Freeze(timeFreeze());
    Hit(*victim, damager());
    targets.emplace_back(victim);
  }
  freezeObj->SetLocalScale(radius);
}

void Tornado_Skill::Perform() {
  const int count = countTornado();
  for (int i = 0; i < count; ++i) {
    // Four tornadoes head for 0, 90, 180 and 270 degrees; a count of 0 skips the loop and its
    // division.
    const Vec2 direction = Direction(360.0F * static_cast<float>(i) / static_cast<float>(count));
    Shoot<TornadoStorm>(tornadoStormSource, Position(), Position() + direction, damager(), layerTarget);
  }
}

}  // namespace tf
