/*
 * Plays a chest's opening animation and holds the contents back until it ends. Setup in each
 * subclass stores the rewards and calls Open, and the animation's completion then brings up the
 * continue button and calls Reveal.
 */
#include "menu/rewards/chest_popups.h"

#include "core/sound/audio_manager.h"
#include "core/widgets/equipment_preview.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(PopupChestEquipment, PopupChestReward);

void ChestPopup::OnWake() {
  // PopupChestEquipment keeps one of its two chests inactive, so a search of active children alone
  // would leave that one without handlers.
  for (Skeleton* chest : Object().GetAllInChildren<Skeleton>(Inactive::include)) {
    chest->onComplete.Add(this, &ChestPopup::OnAnimationComplete);
    // A chest's animation names its events after the sounds that it makes.
    chest->onEvent.Add(this,
                       [](const std::string&, const std::string& event) { AudioManager::PlaySoundStatic(event); });
  }
}

void ChestPopup::Open(Skeleton& chest) {
  // A reveal still running from an earlier chest would go on adding previews to this one.
  StopRoutines();
  buttonContinue->SetActive(false);
  chest.Clear();
  chest.Set(0, stateOpen, Loop::no);
  chest.Queue(0, stateIdleOpen, Loop::yes);
}

void ChestPopup::OnAnimationComplete(const std::string& animation) {
  // The idle loop's completions must not reveal the rewards again.
  if (animation != stateOpen) return;
  buttonContinue->SetActive(true);
  Reveal();
}

void PopupChestEquipment::Setup(std::vector<Item> items, bool vip) {
  equipments = std::move(items);
  Skeleton* chest = skeletonGraphics[vip ? 1 : 0];
  for (Skeleton* each : skeletonGraphics) each->Object().SetActive(each == chest);
  equipmentStruct.Clear();
  Open(*chest);
}

Routine PopupChestEquipment::IEReveal() {
  // With three items, previews appear at 0, 0.1 and 0.2 seconds.
  constexpr float kSecondsPerItem = 0.1F;
  for (const Item& item : equipments) {
    equipmentStruct.Generate<EquipmentPreview>()->Setup(*item.kind, item.property);
    co_await RealSeconds(kSecondsPerItem);
  }
}

void PopupChestReward::Setup(Gifts value) {
  gifts = std::move(value);
  // Clears the previous gifts from view while the chest opens.
  rewardsList->Setup(Gifts());
  Open(*GetInChildren<Skeleton>());
}

}  // namespace tf
