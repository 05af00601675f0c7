/*
 * Saves the player's name as it is edited and redraws the flag when the nationality changes.
 */
#include "menu/profile/board_profile.h"

#include "core/events/event_dispatcher.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(BoardProfile);

void BoardProfile::OnStart() {
  playerNameInputField->onValueChanged.Add(this, &BoardProfile::OnNameEdited);
  EventDispatcher::AddEvent(EventID::NationalChanged, this, &BoardProfile::OnNationalChanged);
}

void BoardProfile::OnNameEdited(const std::string& value) {
  // An emptied field is not saved: deleting "Ann" letter by letter leaves "A" as the name.
  if (!value.empty()) GameDatas::SetPlayerName(value);
}

void BoardProfile::OnNationalChanged() { flag->Setup(GameDatas::national()); }

}  // namespace tf
