/*
 * Tells the player how many stars a closed zone needs and what it pays, and scrolls the map to a
 * stage worth playing. Go closes the popup even when there is no such stage.
 */
#include "menu/stage_map/popup_zone_barrier.h"

#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/element.h"
#include "engine/ui/format.h"
#include "menu/stage_map/select_stage.h"
#include "menu/stage_map/stage_item.h"
#include "menu/stage_map/zone_barrier.h"

namespace tf {
namespace {

/// 0 when there is none.
int StageToPlay() {
  const int current = GameDatas::StageCurrent();
  // The current stage comes first if its zone is open. Otherwise the search below takes the
  // earliest stage, up to the current one, that lacks stars.
  if (GameDatas::IsZoneUnlocked(GameDatas::GetZoneOfStage(current))) return current;
  for (int stage = 1; stage <= current; ++stage) {
    if (GameDatas::GetStarStage(stage) < GameDatas::kStarsPerStage) return stage;
  }
  return 0;
}

}  // namespace

REGISTER(PopupZoneBarrier);

void PopupZoneBarrier::Setup(const ZoneBarrier& barrier) {
  const std::string stars = Format("{0}/<size=120%>{1}</size> {2}", GameDatas::stars(),
                                   GameDatas::GetStarRequire(barrier.zone), TextIcon::star);
  describeText->text = Format(LanguageManager::GetText("notice_zone_barrier"), stars, TextIcon::star);
  rewardsList->Setup(barrier.reward->GetGifts(barrier.zone));
}

void PopupZoneBarrier::Go() {
  // Nodes are numbered from 1, so the answer 0 finds none and the map stays put.
  const StageItem* node = SelectStage::Instance->GetStageItem(StageToPlay());
  const float height = node ? Element::BoxOf(*node->Object().Parent()).Size().y : 0;
  // A node at 600 in a parent 2400 high scrolls to 0.25. The height is checked first because it is
  // the divisor.
  if (node && height > 0) scrollRect->SetPosition({0, Clamp01(node->Get<Element>()->anchoredPosition().y / height)}, 0);
  Object().SetActive(false);
}

}  // namespace tf
