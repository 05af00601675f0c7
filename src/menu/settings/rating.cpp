/*
 * Turns a star mark into a visit to the store or to the feedback board, and notes store visits in
 * the save.
 */
#include "menu/settings/rating.h"

#include "core/boards/board_uis.h"
#include "core/save/game_datas.h"
#include "core/util/link.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(BoardRate, BoardRateStore, PopupFeedback);

void BoardRate::SetStar(int value) {
  star = value;
  // A value of 3 lights the stars at indices 0 to 2; 0 lights none and hides the OK button.
  for (int i = 0; i < Count(starObjs); ++i) starObjs[i]->SetActive(i < star);
  buttonOK->SetActive(star > 0);
}

void BoardRate::Rate() {
  constexpr int kGoodMark = 4;
  Board_UIs::Instance->CloseBoard(Object().name);
  // Three stars or fewer leave the store flag unset, so RatePop may ask again.
  if (star < kGoodMark) return Board_UIs::Instance->OpenBoard("BoardFeedback");
  GameDatas::SetRateOnStore(true);
  Link::Open(Link::linkGame());
}

void BoardRateStore::GoToStore() {
  Board_UIs::Instance->CloseBoard(Object().name);
  GameDatas::SetRateOnStore(true);
}

void PopupFeedback::SendMail(const std::string& topic) { Link::Open(Link::GetLinkMail(topic)); }

}  // namespace tf
