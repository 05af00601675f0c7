/*
 * Runs a timed skill state and, separately from it, the contact damage of a drill. The skill
 * routine raises the skilling flag, drains the loader as time passes and lowers the flag at the
 * end.
 */
#include "play/heroes/raphen/raphen_skill.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"

namespace tf {
namespace {

constexpr float kDrillStunTime = 0.5F;
constexpr float kDrillForceUnit = 100;

}  // namespace

void Raphen_Skill::SetIsSkilling(bool value) {
  Hero_Skill::SetIsSkilling(value);
  loaderObj->SetActive(value);
}

Routine Raphen_Skill::IEAction() {
  AudioManager::PlaySoundStatic("raphen_skill");
  SetIsSkilling(true);
  const float time = data->StatsAs<RaphenData>().timeMainSkill;
  // A time of zero skips the loop, so the division is never by zero. The last step can take the
  // time left below zero, which the clamp shows as empty.
  for (float left = time; left > 0;) {
    left -= Time::Delta();
    loader->fillAmount = Clamp01(left / time);
    co_await NextFrame();
  }
  SetIsSkilling(false);
}

void RaphenDrill::OnCollisionEnter(Collider& other) {
  if (!layerTarget.Contains(other.GetLayer())) return;
  // The push grows with the distance between the two positions: at a force of 3, a body 0.5 away
  // gets 0.5 * 3 * 100 = 150.
  Push(other, (other.Position() - Position()) * force * kDrillForceUnit);
  if (auto* motor = other.Get<IStun>()) motor->Stun(kDrillStunTime);
  Hit(other.Object(), {Dmg});
}

REGISTER(Raphen_Skill, RaphenDrill);

}  // namespace tf
