/*
 * Keeps blades circling the hero by moving the parts of a Ring each frame. A level change sets how
 * many parts are in use and gives them their hits, then ends the cooldown so that Attack follows
 * with the new figures. Attack shows the ring and books the call that hides it again.
 */
#include "play/weapons/talents/orbit_weapons.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kSuperSawReach = 1.5F;

}  // namespace

REGISTER(SawBlade_Attack, Axe_Attack, LaserVortex_Attack);

float SawBlade_Attack::Radius() const { return isSuper() ? radius * kSuperSawReach : radius; }

void SawBlade_Attack::OnObjectInited() {
  TalentWeapon::OnObjectInited();
  SetShow(show);
}

void SawBlade_Attack::OnStart() {
  TalentWeapon::OnStart();
  saws.parent->SetActive(false);
}

void SawBlade_Attack::OnUpdate() {
  saws.Turn();
  saws.Place(Radius());
}

void SawBlade_Attack::OnLevelChanged() {
  saws.parent->SetActive(true);
  saws.SetCount(Current(database->countSaws));
  for (Saw* saw : saws.parts) {
    saw->damager = damager().Scaled(database->ratioDamage);
    saw->SetState(isSuper());
  }
  ResetAttack();
}

void SawBlade_Attack::Attack() {
  // Silent when the blades are already out, as at each later attack of the super saw.
  if (!show) AudioManager::PlaySoundStatic("weapon_saw");
  SetShow(true);
  // Drops the hiding booked by the attack before, which would cut this one short or take the super
  // blades away.
  CancelCalls();
  if (!isSuper()) CallAfter(timeLife(), [this] { Deactive(); });
}

void SawBlade_Attack::SetShow(bool value) {
  if (active()) anim->SetBool("activate", value);
  show = value;
}

void Axe_Attack::OnStart() {
  TalentWeapon::OnStart();
  DeactiveAxe();
}

void Axe_Attack::OnUpdate() {
  axes.Turn();
  // The turning speed serves as units a second too: at 10, the axes are 5 units out after half a
  // second.
  range += axes.speedRotate * Time::Delta();
  axes.Place(range);
}

void Axe_Attack::OnLevelChanged() {
  axes.SetCount(Current(database->countAxes));
  for (Axe* axe : axes.parts) {
    axe->damager = damager().Scaled(database->ratioDamage);
    axe->Object().SetLocalScale(Current(database->sizeAxes));
  }
  ResetAttack();
}

void Axe_Attack::Attack() {
  axes.delta = range = 0;
  axes.Place(range);
  axes.parent->SetActive(true);
  AudioManager::PlaySoundStatic("weapon_axe");
  CancelCalls();
  CallAfter(timeLife(), [this] { DeactiveAxe(); });
}

}  // namespace tf
