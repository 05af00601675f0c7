/*
 * Turns changes of experience and level into a bar, a number and a queue of talent choices. Each
 * change of level starts a routine that opens one board for each level gained, waiting before each
 * until a choice is possible. The end of the run drops the choices still waiting.
 */
#include "play/hud/exp_catcher.h"

#include "core/boards/board_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/general_upgrade_database.h"
#include "engine/content/register.h"
#include "play/boards/board_select_talent.h"
#include "play/heroes/hero_skill.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

bool CanChooseNow() {
  return !GamePlay_LoadCharacter::CurrentHero()->Get<Hero_Skill>()->IsSkilling() &&
         !Board_UIs::Instance->IsBoardOpening();
}

}  // namespace

REGISTER(ExpCatcher);

void ExpCatcher::OnWake() {
  const GameSetup& setup = GameSetup::Current();
  const bool firstStage = setup.gameMode == GameMode::normal && setup.stageSelected < 2;
  const bool selectAwake = HasGeneralUpgrade(GeneralUpgradeID::selectTalentImediate) && !firstStage;
  // Makes the first level count as a gain: a report of level 1 then opens 1 - 0 = 1 board, while
  // the default of 1 opens none.
  if (selectAwake) levelCurrent = 0;
}

void ExpCatcher::OnStart() {
  GamePlay_Data::Instance->onExpChanged.Add(this, &ExpCatcher::OnExpChanged);
  GamePlay_Data::Instance->onLevelChanged.Add(this, &ExpCatcher::OnLevelChanged);
}

void ExpCatcher::OnLevelChanged() {
  const int level = GamePlay_Data::Level();
  levelText->text = std::to_string(level);
  // Stores the new level and subtracts the old one in a single step: going from 3 to 5 queues two
  // boards and leaves 5 behind. A repeated report of the same level queues none.
  Run(IESelectTalents(level - std::exchange(levelCurrent, level)));
}

void ExpCatcher::OnExpChanged() {
  expBar->fillAmount = static_cast<float>(GamePlay_Data::Exp()) / static_cast<float>(GamePlay_Data::ExpMax());
  highlightObj->SetActive(true);
}

Routine ExpCatcher::IESelectTalents(int count) {
  for (int i = 0; i < count; ++i) {
    // Waiting inside the loop keeps boards from piling up, as the one just opened holds back the
    // next until it closes.
    co_await Until(CanChooseNow);
    // Asked after the wait, because the run may have ended in the meantime.
    if (GamePlay_Controller::Instance->endGame()) co_return;
    if (auto* board = GamePlay_Controller::Instance->OpenBoardAs<BoardSelectTalent>(BoardSelectTalent::kName))
      board->Init();
  }
}

}  // namespace tf
