/*
 * Shows the difficulties of one stage, lets the player choose among them and starts the game.
 * Setup records the stage, gives every button its state from the stars won, and then selects the
 * hardest open one. SelectLevel refreshes the rewards and description, and passes the choice to
 * GameSetup if it can be played. Play relies on that choice being there already.
 */
#include "menu/stage_map/board_select_level.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/gift.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/rewards.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/util/enum_names.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"

namespace tf {
namespace {

std::string DescribeUpTo(GameLevel hardest) {
  std::string lines;
  for (const GameLevel level : EnumValues<GameLevel>()) {
    // Stopping here counts on the levels coming in rising order. For the second level the text has
    // two lines, with a line break after the first alone.
    if (level > hardest) break;
    lines += Format("* {0}{1}", LanguageManager::GetText("describe_" + EnumName(level)), level == hardest ? "" : "\n");
  }
  return lines;
}

}  // namespace

REGISTER(StageLevel, BoardSelectLevel);

void StageLevel::Setup(ItemState state) {
  activate = state != ItemState::locked;
  starObj->SetActive(state == ItemState::done);
  imageUI->SetIndex(activate ? 0 : 1);
  icon->SetFloat(kGreyValue, activate ? 0 : 1);
}

void StageLevel::Select() { GetInParents<BoardSelectLevel>()->SelectLevel(this); }

void BoardSelectLevel::Setup(int value) {
  GameSetup::Current().stageSelected = stage = value;
  const int won = GameDatas::GetStarStage(stage);
  star->Setup(won);
  stageText->text = Format("{0} {1}", LanguageManager::GetText("stage"), stage);
  // The buttons need their states before the selection below, because SelectLevel asks IsActivate.
  for (StageLevel* level : stageLevels) level->Setup(StateOfStep(static_cast<int>(level->gameLevel), won));
  SelectHardestOpen();
}

void BoardSelectLevel::SelectHardestOpen() {
  const auto hardest = std::ranges::find(stageLevels, GameDatas::HardestOpenLevel(stage), &StageLevel::gameLevel);
  // With no button for that difficulty, null is passed and SelectLevel leaves the selection as it
  // was.
  SelectLevel(hardest != stageLevels.end() ? *hardest : nullptr);
}

void BoardSelectLevel::SelectLevel(StageLevel* level) {
  if (!level) return;
  // The old button loses its mark before the new one gets it, so choosing the same button twice
  // leaves it marked.
  if (stageLevel) stageLevel->Selected(false);
  stageLevel = level;
  level->Selected(true);
  const VictoryReward* reward = ResourcesData::GetVictoryReward(stage);
  rewardsList->Setup(reward ? reward->GetGifts(level->gameLevel) : Gifts());
  // A locked difficulty can be selected to see its rewards, but GameSetup then keeps the last
  // playable one.
  if (level->IsActivate()) GameSetup::Current().gameLevel = level->gameLevel;
  describeText->text = DescribeUpTo(level->gameLevel);
}

void BoardSelectLevel::Play() {
  if (!stageLevel || !stageLevel->IsActivate()) return SelectHardestOpen();
  GameSetup::Current().gameMode = GameMode::normal;
  LoadingManager::LoadScene(kPlayScene);
}

}  // namespace tf
