/*
 * Turns a parked vehicle into a link of a hero's chain. A head that enters the trigger becomes the
 * charger, frame time fills the ring, and a full ring leads to `OnUse`. Leaving or joining empties
 * the ring through `SetCharger`. A separate hint alternates between its action and a random rest.
 */
#include "play/companions/vehicles/vehicle_charge.h"

#include "core/catalogue/game_setup.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "play/combat/object_init.h"
#include "play/companions/vehicles/vehicle_spawner.h"
#include "play/heroes/aim.h"

namespace tf {

namespace {

constexpr float kFirstStageLoadSeconds = 2;
constexpr float kLoadSeconds = 2.5F;
constexpr float kCallsInARow = 3;
constexpr float kShortestRest = 4;
constexpr float kLongestRest = 12;

}  // namespace

REGISTER(Vehicle_Charge, VehicleHelp);

void Vehicle_Charge::OnWake() {
  if (initAwake) Init();
  timeLoad = GameSetup::Current().isFirstStage() ? kFirstStageLoadSeconds : kLoadSeconds;
}

void Vehicle_Charge::Init() {
  SetCharger(nullptr);
  SetUsed(false);
}

void Vehicle_Charge::OnUse(Knot_Head& head) {
  head.AddKnot(Object());
  AudioManager::PlaySoundStatic("heal");
  Get<ObjectInit>()->InitObject();
  SetCharger(nullptr);
  SetUsed(true);
  skeletonAnimation->Set(kAttackTrack, stateAttack, Loop::yes);
  // Once collected it must leave the spawner's waiting list, or the next `Init` there would switch
  // it off.
  VehicleSpawner::Instance->RemoveVehicle(Object());
}

void Vehicle_Charge::ForceUse(Knot_Head& head) {
  trainObj->SetActive(false);
  OnUse(head);
}

void Vehicle_Charge::OnTriggerEnter(Collider& other) {
  // The first head keeps the charge until it leaves, so a second one cannot restart the ring.
  if (!used && !hero) SetCharger(other.Get<Knot_Head>());
}

void Vehicle_Charge::OnTriggerExit(Collider& other) {
  if (hero && &hero->Object() == &other.Object()) SetCharger(nullptr);
}

void Vehicle_Charge::OnUpdate() {
  if (!hero) return;
  if (t >= timeLoad) return OnUse(*hero);
  t += Time::Delta();
  // With 2.5 seconds to load, the ring is 0.4 full after one second. The clamp holds it at 1 when
  // the last frame overshoots.
  loader->fillAmount = Clamp01(t / timeLoad);
}

void Vehicle_Charge::SetUsed(bool value) {
  used = value;
  highlightObj->SetActive(!used);
  helpObj->SetActive(!used);
}

void Vehicle_Charge::SetCharger(Knot_Head* head) {
  hero = head;
  t = 0;
  loader->fillAmount = 0;
  loadObj->SetActive(head != nullptr);
}

Routine VehicleHelp::IEHelp() {
  co_await EndOfFrame();
  while (true) {
    anim->Play(action);
    // An action 0.8 seconds long is held for 2.4 seconds before the rest.
    co_await Seconds(kCallsInARow * anim->Length(action));
    anim->Play(idle);
    co_await Seconds(CosmeticRandom::Range(kShortestRest, kLongestRest));
  }
}

}  // namespace tf
