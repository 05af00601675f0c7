/*
 * Fills leaderboard rows and, on the endless board, keeps the player's own row in view by moving
 * its body apart from the row itself.
 */
#include "menu/ranking/general_rows.h"

#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "menu/profile/profile_table.h"
#include "menu/stage_map/board_play_endless.h"

namespace tf {
namespace {

constexpr int kOwnBorder = 5;

}  // namespace

REGISTER(GeneralLeaderboardElement, EndlessLeaderboardElement);

void GeneralLeaderboardElement::Setup(int rank, bool mine, const GeneralLeaderboardData& data) {
  ShowPlace(rank, data.profile.playerName);
  ShowOnly(borders, LookOf(rank, mine, kOwnBorder));
  id = data.profile.id;
}

void GeneralLeaderboardElement::ShowProfile() { PopupProfilePlayer::Show(id); }

void EndlessLeaderboardElement::Setup(int rank, bool mine, const GeneralLeaderboardData& data) {
  GeneralLeaderboardElement::Setup(rank, mine, data);
  this->mine = mine;
  // Undoes the shift of an earlier use, since only the player's own row is placed again each
  // frame.
  body->SetLocalPosition({});
  timeText->text = GameExtension::Display(data.GetTime(EndlessValue::timePlayed));
  killedText->text = Captioned("enemies_killed", data.GetNumber(EndlessValue::killed));
}

void EndlessLeaderboardElement::OnLateUpdate() {
  if (!mine) return;
  // Read every frame, because the board changes size as it pops in.
  const float bottom = GetInParents<BoardPlayEndless>()->posBottom();
  // With the row at -40 and the bottom at -25, the body is drawn at -25. Only the body is moved,
  // so the row's position still tells where it belongs in the list.
  body->SetPosition({Position().x, std::max(Position().y, bottom)});
}

}  // namespace tf
