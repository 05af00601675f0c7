#pragma once

#include "core/widgets/rewards_list.h"
#include "engine/animation/animator.h"
#include "menu/arena/arena_rank_views.h"

namespace tf {

/// The panel over the arena board that tells how the last room ended. Its gifts have been granted already.
class BoardRewardArena : public Component {
 public:
  Ref<RewardsList> rewardsList;
  Ref<ArenaRankUI> ui;
  Ref<ArenaRankUI> uiOld;
  Ref<Text> rankText;
  Ref<Text> describeText;
  Ref<Text> noticeText;
  Ref<Animator> anim;

  void Setup(int rank, int rankPlus, int top, const Gifts& gifts);
  void GenerateGift(const Gifts& gifts) { rewardsList->Setup(gifts); }
  /// Sends the gold and gems flying to their counters.
  void Close();
  void PlaySound(const std::string& soundName);

 private:
  Gifts gifts;

  DESCRIBE(BoardRewardArena, Component, rewardsList, ui, uiOld, rankText, describeText, noticeText, anim, Close,
           PlaySound)
};

}  // namespace tf
