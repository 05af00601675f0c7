/*
 * Shows the stage and the held talents on the pause board, and ties the option toggles to the
 * save. BoardSummaryTalent rebuilds its list from the run's talents on each Setup. InGameSettings
 * copies the saved options into its toggles once and then stores each change.
 */
#include "play/boards/pause_board.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/util/enum_names.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "play/boards/talent_views.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

std::string Title() {
  const GameSetup& setup = GameSetup::Current();
  if (setup.gameMode != GameMode::normal) return LanguageManager::GetText("pause");
  return Format("{0} {1} (<color=#F6FF2F>{2}</color>)", LanguageManager::GetText("stage"), setup.stageSelected,
                LanguageManager::GetText(EnumName(setup.gameLevel)));
}

}  // namespace

REGISTER(BoardSummaryTalent, InGameSettings);

void BoardSummaryTalent::Setup() {
  titleText->text = Title();
  item.Clear();
  for (const auto& [talentID, level] : GamePlay_Data::GetTalents()) {
    const TalentDatabase* record = ResourcesData::GetTalentDatabase(talentID);
    // A talent without a record gets no entry, and emptyObj goes by the entries made, not by the
    // talents held.
    if (auto* entry = record ? item.Generate<TalentSummaryElement>() : nullptr) entry->Setup(*record, level);
  }
  emptyObj->SetActive(item.objs.empty());
}

void BoardSummaryTalent::Quit() { LoadingManager::LoadScene(kMenuScene); }

void InGameSettings::OnStart() {
  // The toggles are set before the listeners are added, so that showing an option does not save it
  // again.
  left->SetIsOn(GameDatas::uiGamePlayAnchorLeft());
  right->SetIsOn(!GameDatas::uiGamePlayAnchorLeft());
  vibration->SetIsOn(GameDatas::IsVibration());
  voice->SetIsOn(GameDatas::IsVoice());

  const auto chooseSide = [](bool isLeft) {
    return [isLeft](bool on) {
      // Only the toggle that goes on saves: in a change from left to right, left's off is ignored
      // and right stores false.
      if (on) GameDatas::SetUiGamePlayAnchorLeft(isLeft);
    };
  };
  left->onValueChanged.Add(this, chooseSide(true));
  right->onValueChanged.Add(this, chooseSide(false));
  vibration->onValueChanged.Add(this, GameDatas::SetIsVibration);
  voice->onValueChanged.Add(this, GameDatas::SetIsVoice);
}

}  // namespace tf
