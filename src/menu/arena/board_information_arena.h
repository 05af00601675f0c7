#pragma once

#include "core/widgets/rewards_list.h"
#include "menu/arena/arena_rank_views.h"
#include "online/arena/arena_reward.h"

namespace tf {

/// The panel over the arena board with the rules and the rewards of every rank.
class BoardInformationArena : public Component {
 public:
  Ref<Text> rulesText;
  RecordRef<ArenaReward> reward;

 private:
  void OnEnable() override;

  DESCRIBE(BoardInformationArena, Component, rulesText, reward)
};

/// The heading of a rank's section. The section's place among its siblings says which rank that is.
class ArenaRankTitle : public Component {
 public:
  Ref<ArenaRankUI> ui;
  Ref<Text> nameText;

  int rank() const { return Object().Parent()->SiblingIndex() + 1; }
  void Setup();

 private:
  void OnEnable() override { Setup(); }

  DESCRIBE(ArenaRankTitle, Component, ui, nameText)
};

/// What the places from `topX` to `topY` win at one rank.
class RewardInfomationItem : public Component {
 public:
  Ref<RewardsList> rewardsList;
  Ref<Text> titleText;
  int topX = 1;
  int topY = 1;
  Ref<ArenaRankTitle> rankTitle;

  void Setup();
  void GenerateGift(const Gifts& gifts) { rewardsList->Setup(gifts); }

 private:
  void OnStart() override { Setup(); }

  DESCRIBE(RewardInfomationItem, Component, rewardsList, titleText, topX, topY, rankTitle)
};

/// Shows off the arena's best prize.
class RewardMaxInfomationItem : public Component {
 public:
  Ref<RewardsList> rewardsList;
  std::vector<GiftPack> giftPacks;

  void Setup() { GenerateGift(GiftsOf(giftPacks)); }
  void GenerateGift(const Gifts& gifts) { rewardsList->Setup(gifts); }

 private:
  void OnStart() override { Setup(); }

  DESCRIBE(RewardMaxInfomationItem, Component, rewardsList, giftPacks)
};

}  // namespace tf
