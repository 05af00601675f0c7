#include "core/catalogue/gift.h"

#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/hero_database.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"

namespace tf {

void GoldGift::Use() const { GameDatas::SetGold(SaturatedSum(GameDatas::Gold(), count)); }

void GemGift::Use() const { GameDatas::SetGem(SaturatedSum(GameDatas::Gem(), count)); }

void HeroGift::Use() const {
  if (const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID)) hero->Unlock();
}

void DroneGift::Use() const {
  if (const DroneDatabase* drone = ResourcesData::GetDroneDatabase(droneID)) drone->Unlock();
}

void EquipmentGift::Use() const {
  if (const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(equipmentID)) kind->Grant(rank);
}

std::shared_ptr<Gift> GiftPack::GetGift() const {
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
