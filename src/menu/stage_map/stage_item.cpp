/*
 * Draws a stage's node and the dotted path that leads on from it, and answers a tap on the node.
 * Setup works out the state from the saved progress and leaves two flags, which Select later reads
 * to open the stage, explain that it is still to come, or do nothing. SetupPath lights the dots
 * and may also move the map.
 */
#include "menu/stage_map/stage_item.h"

#include <algorithm>

#include "core/boards/popup_uis.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/language/language_manager.h"
#include "core/notices/popups.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "menu/shell/item_state.h"
#include "menu/stage_map/select_stage.h"

namespace tf {
namespace {

constexpr float kSecondsPerDot = 0.1F;
constexpr float kLatestWinHeight = 300;
// A tooltip centred this near the middle clears the columns of buttons at both sides of the map.
constexpr float kTooltipReach = 1;

}  // namespace

REGISTER(Node_StageItem, StageItem);

void Node_StageItem::SetAlpha(float alpha) {
  for (const SceneObject* dot : Object().Children()) dot->Get<Image>()->color.a = alpha;
}

Routine Node_StageItem::IELight() {
  // Dimming the dots first makes the run visible when they were already lit. Ten dots then take a
  // second.
  HideAllChild();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    Object().Child(i)->Get<Image>()->color.a = 1;
    co_await Seconds(kSecondsPerDot);
  }
}

void StageItem::OnStart() {
  Setup();
  // Claiming a zone's reward can unlock its stages, so the node is worked out again.
  EventDispatcher::AddEvent(EventID::ZoneRewardClaimed, this, &StageItem::Setup);
}

void StageItem::Setup() {
  const int number = stage();
  const ItemState state = StateOfStep(number, GameDatas::StageCurrent());
  star->Setup(GameDatas::GetStarStage(number));
  stageText->text = std::to_string(number);
  // Reaching a stage is not enough: its zone's reward must have been claimed too.
  locked = state == ItemState::locked || !GameDatas::ClaimedZone(GameDatas::GetZoneOfStage(number));
  commingSoon = GameDatas::maxMap() < number;

  passObj->SetActive(state == ItemState::done);
  currentObj->SetActive(state == ItemState::next && !locked);
  lockedObj->SetActive(locked || commingSoon);
  star->Object().SetActive(state == ItemState::done && !commingSoon);
  SetupPath();
}

void StageItem::SetupPath() {
  // The path counts one stage behind the node: with StageCurrent at 5 it asks with 4. The lower
  // bound of 1 keeps the count from falling below 0.
  switch (StateOfStep(stage(), std::max(GameDatas::StageCurrent(), 1) - 1)) {
    case ItemState::done: return nodeStageItemObj->ShowAllChild();
    case ItemState::next:
      nodeStageItemObj->ShowAllChildStage();
      // A node at 1200 moves the content to -900, which leaves the node at a height of 300.
      return parentGObj->SetAnchoredPosition({0, kLatestWinHeight - Get<Element>()->anchoredPosition().y});
    case ItemState::locked: return nodeStageItemObj->HideAllChild();
  }
}

void StageItem::Select() {
  // This test comes first, so a locked stage gives no tooltip even if it is also still to come.
  if (locked) return;
  if (!commingSoon) return GetInParents<SelectStage>()->SelectStageItem(*this);
  if (auto* tooltip = Popup_UIs::OpenPopup<Description>("Description")) {
    const Vec2 node = Position();
    tooltip->Setup({std::clamp(node.x, -kTooltipReach, kTooltipReach), node.y},
                   LanguageManager::GetText("stage_coming_soon"));
  }
}

}  // namespace tf
