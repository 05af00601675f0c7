/*
 * Shows one owned item and lets the player equip it, take it off or raise its level with gems.
 * Setup stores the item and draws everything from its saved property; the actions write through
 * the item's database, and an EquipmentChanged event for the same item runs Setup again. The
 * actions read the stored item, so Setup has to come before them.
 */
#include "menu/equipment/board_equipment_infomation.h"

#include "core/boards/board_uis.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/notices/game_purchaser.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"
#include "menu/equipment/equipment_slots.h"

namespace tf {

REGISTER(BoardEquipmentInfomation, PopupEquipmentInfo);

void BoardEquipmentInfomation::OnStart() {
  EventDispatcher::AddEvent(EventID::EquipmentChanged, this, &BoardEquipmentInfomation::OnEquipmentChanged);
}

void BoardEquipmentInfomation::OnEquipmentChanged(const EquipmentKey& key) {
  // An empty item matches no key, so events that arrive before the first Setup do nothing. The
  // argument is a copy, which lets Setup move it back into `item`.
  if (item.Is(key)) Setup(item);
}

void BoardEquipmentInfomation::Setup(OwnedItem value) {
  item = std::move(value);
  const EquipmentProperty property = item.property();
  // The cap follows from the rank, so it can differ between two items of the same kind. At the
  // cap, maxObj takes the place of the upgrade button.
  const int cap = EquipmentDatabase::GetLevelMax(property.rank);
  tile->Setup(*item.database, property);
  nameText->text = LanguageManager::GetText(item.database->equipmentName);
  levelText->text = Format(LanguageManager::GetText("equipment_level_of"), property.level, cap);
  priceUpgradeText->text = Format("{0} {1}", TextIcon::gem, priceUpgrade());
  SetDescribe(true);
  buttonSelect->SetActive(!property.isPlaced());
  buttonRemove->SetActive(property.isPlaced());
  buttonUpgrade->SetActive(property.level < cap);
  maxObj->SetActive(property.level >= cap);
}

void BoardEquipmentInfomation::SetDescribe(bool showNext) {
  describeText->text = item.database->GetDescribes(item.property(), showNext);
}

void BoardEquipmentInfomation::Select() {
  const int slot = EquipmentSlotPreview::Instance->FindSlot();
  if (slot == GameDatas::kNoSlot) return GameNotice::PushNotice(LanguageManager::GetText("notice_equipment_full_slot"));
  item.database->UseEquipment(item.id, slot);
  Board_UIs::Instance->CloseBoard(kName);
}

// Taking an item off is equipping it in kNoSlot.
void BoardEquipmentInfomation::Remove() { item.database->UseEquipment(item.id, GameDatas::kNoSlot); }

int BoardEquipmentInfomation::priceUpgrade() const {
  // The price is looked up by the level to be reached: an item at level 4 asks for the price of
  // level 5.
  return EquipmentDatabase::GetpriceUpgrade(SaturatedSum(item.property().level, 1));
}

void BoardEquipmentInfomation::Upgrade() {
  GamePurchaser::UseGem(priceUpgrade(), {this, [this] { item.database->UpgradeLevelEquipment(item.id); }});
}

void BoardEquipmentInfomation::NoticeMaxLevel() {
  GameNotice::PushNotice(LanguageManager::GetText("notice_equipment_max_level"));
}

// Works from the property it is given and not from a saved item, so the merge board can use it for
// a result that does not exist yet.
void PopupEquipmentInfo::Setup(const EquipmentDatabase& database, const EquipmentProperty& property) {
  nameText->text = LanguageManager::GetText(database.equipmentName);
  describeText->text = Format("{0}: {1}\n{2}", LanguageManager::GetText("level_limited"),
                              EquipmentDatabase::GetLevelMax(property.rank), database.GetDescribes(property, false));
}

}  // namespace tf
