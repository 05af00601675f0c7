/*
 * Calls a cloud at the skill animation's event and leaves it to work alone. The cloud trails the
 * hero in its late update while its own routine looks for a victim and strikes it with a bolt, and
 * it switches itself off when its time runs out.
 */
#include "play/heroes/hadad/hadad_skill.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/heroes/aim.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/lightning_strike.h"

namespace tf {
namespace {

constexpr float kCloudRange = 4;
constexpr float kCloudFollowRate = 2;
constexpr float kStrikeGap = 0.05F;

}  // namespace

float CloundThunder_Hadad_Skill::range() const { return kCloudRange; }

void CloundThunder_Hadad_Skill::OnLateUpdate() {
  if (!targetFollow) return;
  // Covers a share of the remaining gap, so the cloud lags behind: a frame of 0.02 seconds closes
  // 4 percent of it.
  Object().SetPosition(Lerp(Position(), targetFollow->Position() + offset, kCloudFollowRate * Time::Delta()));
}

Routine CloundThunder_Hadad_Skill::IEFire() {
  // Time passes whether or not a victim is found, so idle moments are not made up later.
  for (float left = timeSkill; left > 0; left -= kStrikeGap) {
    if (SceneObject* victim = FindTarget()) Strike(*victim);
    co_await Seconds(kStrikeGap);
  }
  Object().SetActive(false);
}

void CloundThunder_Hadad_Skill::Strike(SceneObject& victim) {
  auto* bolt = Arm<LightningStrike_Hadad>(lightningSource, Position(), damager, layerTarget);
  if (!bolt) return;
  // These bolts do not spread, unlike those of the hero's own attack, which take the number from
  // its level.
  bolt->spread = 0;
  bolt->Fire(Object(), &victim);
}

void Hadad_Skill::OnWake() {
  Hero_Skill::OnWake();
  skeletonAnimation->OnEventOf(stateSkill, {this, &Hadad_Skill::CallCloud});
}

Routine Hadad_Skill::IEAction() {
  AudioManager::PlaySoundStatic("raphen_skill");
  SetIsSkilling(true);
  skeletonAnimation->PlayOnce(kAttackTrack, stateSkill);
  co_await Seconds(skeletonAnimation->Duration(stateSkill));
  // The skill counts as running for the animation alone; the cloud may stay on after it.
  SetIsSkilling(false);
}

void Hadad_Skill::CallCloud() {
  auto* cloud = Arm<CloundThunder_Hadad_Skill>(thunderCloundSource, Position(), damager(), layerTarget);
  if (!cloud) return;
  cloud->SetFollow(Object());
  // Set before Fire, as the cloud's routine reads its time once, at the start.
  cloud->timeSkill = data->StatsAs<HadadData>().timeMainSkill;
  cloud->Fire();
}

REGISTER(CloundThunder_Hadad_Skill, Hadad_Skill);

}  // namespace tf
