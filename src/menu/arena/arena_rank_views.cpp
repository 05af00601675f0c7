/*
 * Shows arena ranks as badges and slides the strip so that the player's badge is in the middle.
 * Ranks count from 1 while the lists count from 0, hence the `- 1` at each lookup.
 */
#include "menu/arena/arena_rank_views.h"

#include "core/language/language_manager.h"
#include "engine/content/register.h"
#include "online/arena/arena_api.h"
#include "online/arena/arena_setup.h"

namespace tf {
namespace {

constexpr float kUnlitScale = 0.5F;

}  // namespace

REGISTER(ArenaRankUI, ArenaRankSort);

void ArenaRankUI::Highlight(bool value) { Object().SetLocalScale(value ? 1 : kUnlitScale); }

void ArenaRankUI::SetRank(int rank) {
  for (Image* image : images) {
    // Rank 3 takes sprites[2]. The clamped rank is a valid index only while there is a sprite for
    // each rank, which Validate demands.
    image->sprite = sprites[ArenaSetup::Clamped(rank) - 1];
    image->SetNativeSize();
  }
}

void ArenaRankUI::Present(int rank) {
  Active(true);
  Highlight(true);
  SetRank(rank);
}

std::string ArenaRankUI::Validate() const {
  return Count(sprites) == ArenaSetup::rankMax ? "" : "needs one sprite for each rank";
}

void ArenaRankSort::SetRank(int rank) { Run(IESetRank(ArenaSetup::Clamped(rank))); }

Routine ArenaRankSort::IESetRank(int rank) {
  for (int i = 1; i <= Count(arenaRankUIs); ++i) {
    ArenaRankUI& badge = *arenaRankUIs[i - 1];
    // At rank 3 of 5, badges 1 to 3 are unlocked, and only the third has full size.
    badge.Active(rank >= i);
    badge.Highlight(rank == i);
    badge.SetRank(i);
  }
  rankText->text = ArenaAPI::GetRankTex(rank);
  // The badges have no places until they have been laid out.
  co_await EndOfFrame();
  // A rank beyond the badges has nothing to centre on, so the strip stays where it is.
  if (rank > Count(arenaRankUIs)) co_return;
  // A badge at x = 240 moves the body to -240, which brings the badge to the origin of the body's
  // parent.
  body->SetLocalPosition({-arenaRankUIs[rank - 1]->Object().LocalPosition().x, body->LocalPosition().y});
}

std::string RankChangeText(int rankPlus) {
  if (rankPlus == 0) return LanguageManager::GetText("arena_rank_noChange");
  return LanguageManager::GetText(rankPlus > 0 ? "arena_rank_increase" : "arena_rank_decrease");
}

}  // namespace tf
