/*
 * Presents the outcome of an arena room: the old and new rank, the place reached and the gifts.
 * Setup fills and opens the panel and keeps the gifts, because Close needs them again for the
 * currency effect before it hides the panel.
 */
#include "menu/arena/board_reward_arena.h"

#include "core/language/language_manager.h"
#include "core/sound/audio_manager.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "menu/rewards/claiming.h"
#include "online/arena/arena_api.h"

namespace tf {
namespace {

constexpr std::string_view kPlaceColor = "FF5900FF";

std::string_view StateOf(int rankPlus) {
  if (rankPlus == 0) return "rank_noChange";
  return rankPlus > 0 ? "rank_up" : "rank_down";
}

}  // namespace

REGISTER(BoardRewardArena);

void BoardRewardArena::Setup(int rank, int rankPlus, int top, const Gifts& gifts) {
  Object().SetActive(true);
  anim->Restart(StateOf(rankPlus));
  // An unchanged rank has its own animation state but shares the sound of a rise.
  PlaySound(rankPlus < 0 ? "rank_down" : "rank_up");
  this->gifts = gifts;
  GenerateGift(gifts);

  // Rank 3 with a rankPlus of -1 shows 3 on uiOld and 2 on ui.
  const int newRank = SaturatedSum(rank, rankPlus);
  rankText->text = ArenaAPI::GetRankTex(newRank);
  describeText->text = Format(LanguageManager::GetText("notice_rewardArena"), GameExtension::ToColor(top, kPlaceColor));
  noticeText->text = RankChangeText(rankPlus);
  uiOld->Present(rank);
  ui->Present(newRank);
}

void BoardRewardArena::Close() {
  PopCurrencies(gifts, Object());
  Object().SetActive(false);
}

void BoardRewardArena::PlaySound(const std::string& soundName) { AudioManager::PlaySoundStatic(soundName); }

}  // namespace tf
