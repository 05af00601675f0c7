/*
 * Gives circling blades their hit effect, sound and push, and switches the saw between its two
 * looks.
 */
#include "play/weapons/talents/orbiters.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/weapons/hero_find_target.h"

namespace tf {
namespace {

constexpr float kSuperSawScale = 1.2F;

}  // namespace

REGISTER(Saw, Axe, LaserVortex);

void OrbitBlade::OnStruck(Collider& target) {
  ScaleToVictim(ShowEffect(hitSource, target.Position()), target.Object());
  AudioManager::PlaySoundStatic("saw_hit");
  // The push runs from the hero through the target, not from the blade, which may be on its far
  // side.
  Push(target, Normalized(target.Position() - HeroPosition(Position())) * Force);
}

void Saw::SetState(bool super) const {
  superObj->SetActive(super);
  normalObj->SetActive(!super);
  Object().SetLocalScale(super ? kSuperSawScale : 1);
}

}  // namespace tf
