#include "menu/shell/player_experience.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"

namespace tf {

REGISTER(PlayerExperience);

void PlayerExperience::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::PlayerChanged, this, &PlayerExperience::Setup);
  EventDispatcher::AddEvent(EventID::NationalChanged, this, &PlayerExperience::Setup);
}

void PlayerExperience::Setup() {
  const int level = GameDatas::playerLevel();
  levelText->text = std::to_string(level);
  expBar->fillAmount = static_cast<float>(GameDatas::playerExp()) /
                       static_cast<float>(GameDatas::GetPlayerExpForLevel(SaturatedSum(level, 1)));
  playerNameText->text = GameDatas::playerName();
}

}  // namespace tf
