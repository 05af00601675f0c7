/*
 * Turns authored reward entries into gifts, shows them and pays them out. GiftsOf copies each
 * pack's gift with the pack's count; the copies can then be displayed through GetObject and
 * granted through UseGifts. The two steps are independent, so showing a gift grants nothing.
 */
#include "core/catalogue/gift.h"

#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/pools/pooling_manager.h"
#include "core/save/game_datas.h"
#include "core/widgets/equipment_preview.h"
#include "core/widgets/rewards_list.h"
#include "engine/content/register.h"

namespace tf {

SceneObject* Gift::GetObject(SceneObject& parent) const {
  SceneObject* view = PoolingManager::GetObjectPooled(source, &parent);
  if (auto* prefab = view ? view->Get<GiftPrefab>() : nullptr) prefab->SetCount(count);
  return view;
}

// The saturating sum stops at the limit of the type, so a large reward cannot wrap the balance
// round.
void GoldGift::Use() const { GameDatas::SetGold(SaturatedSum(GameDatas::Gold(), count)); }

void GemGift::Use() const { GameDatas::SetGem(SaturatedSum(GameDatas::Gem(), count)); }

void HeroGift::Use() const {
  if (const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID)) hero->Unlock();
}

void DroneGift::Use() const {
  if (const DroneDatabase* drone = ResourcesData::GetDroneDatabase(droneID)) drone->Unlock();
}

void EquipmentGift::Use() const {
  // Grants at level 1, the default, which is also the level that the preview below shows.
  if (const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(equipmentID)) kind->Grant(rank);
}

SceneObject* EquipmentGift::GetObject(SceneObject& parent) const {
  const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(equipmentID);
  SceneObject* view = kind ? Gift::GetObject(parent) : nullptr;
  // `kind` can be dereferenced here because a view exists only if the kind was found.
  if (auto* preview = view ? view->Get<EquipmentPreview>() : nullptr) preview->Setup(*kind, {.rank = rank});
  return view;
}

std::shared_ptr<Gift> GiftPack::GetGift() const {
  // The count goes on a clone, since the authored gift may be shared by several packs.
  std::shared_ptr<Gift> copy = gift->Clone();
  copy->count = count;
  return copy;
}

Gifts GiftsOf(const std::vector<GiftPack>& packs) {
  Gifts gifts;
  for (const GiftPack& pack : packs) gifts.push_back(pack.GetGift());
  return gifts;
}

void UseGifts(const Gifts& gifts) {
  for (const auto& gift : gifts) gift->Use();
}

REGISTER(GoldGift, GemGift, HeroGift, DroneGift, EquipmentGift);

}  // namespace tf
