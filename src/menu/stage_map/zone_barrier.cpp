#include "menu/stage_map/zone_barrier.h"

#include "core/boards/popup_uis.h"
#include "core/catalogue/gift.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "menu/rewards/chest_popups.h"
#include "menu/stage_map/popup_zone_barrier.h"
#include "menu/stage_map/select_stage.h"

namespace tf {

REGISTER(ZoneBarrier, ZoneBarrierGenerator);

namespace {

// Far enough that a sign leaning away from the last stage of a zone clears the pin above it.
constexpr float kSignLean = 110;

}  // namespace

void ZoneBarrier::Setup(int value) {
  zone = value;
  unlocked = GameDatas::IsZoneUnlocked(zone);
  claimed = unlocked && GameDatas::ClaimedZone(zone);
  starRequireText->text = unlocked ? ""
                                   : Format(LanguageManager::GetText("notice_zone_barrier_star"),
                                            GameDatas::GetStarRequire(zone), TextIcon::star);
  claimableObj->SetActive(unlocked && !claimed);
  Object().SetActive(!claimed);
}

void ZoneBarrier::Claim() {
  if (claimed || !unlocked) {
    if (auto* popup = Popup_UIs::OpenPopup<PopupZoneBarrier>("PopupZoneBarrier")) popup->Setup(*this);
    return;
  }
  const Gifts gifts = reward->GetGifts(zone);
  UseGifts(gifts);
  if (auto* popup = Popup_UIs::OpenPopup<PopupChestReward>("PopupChestReward")) popup->Setup(gifts);
  GameDatas::ClaimZone(zone);
  Setup(zone);
}

void ZoneBarrier::LeanTowards(float x) {
  sign->SetLocalPosition({x < 0 ? -kSignLean : kSignLean, sign->LocalPosition().y});
}

void ZoneBarrierGenerator::Setup() {
  const SelectStage& map = *SelectStage::Instance;
  for (int last = GameDatas::kStagesPerZone; last < map.GetCountStage(); last += GameDatas::kStagesPerZone) {
    const float middle = (map.GetStageItem(last)->Position().y + map.GetStageItem(last + 1)->Position().y) / 2;
    auto* barrier = barrierSource.Instantiate({0, middle}, &Object())->Get<ZoneBarrier>();
    barrier->Setup(GameDatas::GetZoneOfStage(last + 1));
    // The pin stands over the zone's last stage while the player waits at the gate: the sign goes the other way.
    barrier->LeanTowards(map.GetStageItem(last + 1)->Position().x - map.GetStageItem(last)->Position().x);
  }
}

}  // namespace tf
