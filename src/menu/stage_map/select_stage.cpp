/*
 * Keeps the map's stage nodes, finds them by number and opens the difficulty board for the one
 * chosen. Its start scrolls the map to the current stage.
 */
#include "menu/stage_map/select_stage.h"

#include "core/boards/board_uis.h"
#include "core/save/game_datas.h"
#include "core/widgets/scroll_rect_fixed.h"
#include "engine/content/register.h"
#include "engine/ui/element.h"
#include "menu/stage_map/board_select_level.h"

namespace tf {

REGISTER(SelectStage, Zone);

void SelectStage::OnWake() {
  // Other classes reach the map through Instance, and ZoneBarrierGenerator does so in its OnStart,
  // so the nodes are gathered this early too.
  Instance = this;
  stageItems = Object().GetAllInChildren<StageItem>();
}

void SelectStage::OnStart() {
  auto* scroll = GetInChildren<ScrollRectFixed>();
  const float travel = scroll->content->height() - Element::BoxOf(scroll->Object()).Size().y;
  if (stageItems.empty() || travel <= 0) return;
  const StageItem* node = GetStageItem(GameDatas::StageCurrent());
  if (!node) node = stageItems.back();
  // With a travel of 1000, a node at height 0 gives 0.5 and one at 250 gives 0.75; beyond 500
  // either way the result is clamped.
  scroll->SetPosition({0, Clamp01((travel / 2 + node->Object().LocalPosition().y) / travel)}, 0);
}

StageItem* SelectStage::GetStageItem(int stage) const {
  const auto found = std::ranges::find(stageItems, stage, &StageItem::stage);
  return found == stageItems.end() ? nullptr : *found;
}

void SelectStage::SelectStageItem(const StageItem& stageItem) {
  if (auto* board = Board_UIs::Instance->Open<BoardSelectLevel>("BoardSelectLevel")) board->Setup(stageItem.stage());
}

}  // namespace tf
