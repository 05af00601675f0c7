/*
 * Fills the top bar from the player's profile, at the start and whenever the player or the
 * nationality changes. Each refresh fetches the profile anew and rewrites every field, so neither
 * event needs separate handling.
 */
#include "menu/shell/player_experience.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "engine/content/register.h"
#include "online/profile/profile.h"

namespace tf {

REGISTER(PlayerExperience);

void PlayerExperience::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::PlayerChanged, this, &PlayerExperience::Setup);
  EventDispatcher::AddEvent(EventID::NationalChanged, this, &PlayerExperience::Setup);
}

void PlayerExperience::Setup() {
  const Profile mine = Profile::GetMine();
  levelText->text = std::to_string(mine.level);
  expBar->fillAmount = mine.expRatio;
  playerNameText->text = mine.playerName;
  flag->Setup(mine.national);
}

}  // namespace tf
