#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/gift.h"
#include "core/widgets/count_down.h"
#include "core/widgets/rewards_list.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "platform/clock.h"

namespace tf {

/// One gift for each calendar day, in a fixed order that waits for the player.
class BoardDailyGift : public Component, public IBoard, public INotice {
 public:
  Ref<CountDown> timer;
  Ref<Text> timeText;

  /// Whether a gift can be claimed now.
  static bool IsWaiting();

  void TimeSetup();
  void OnBegin() override { TimeSetup(); }
  bool NoticeActivate() override { return IsWaiting(); }

 private:
  void OnStart() override;
  void ShowTimeLeft(TimeSpan left);

  DESCRIBE(BoardDailyGift, Component, timer, timeText)
};

/// One day's gift. Its parent is a page of seven: the first page is the first week, the second every later one.
class DailyGiftItem : public Component {
 public:
  Ref<Text> dayText;
  Ref<SceneObject> receivedObj;
  Ref<SceneObject> claimableObj;
  Ref<RewardsList> rewardsList;
  std::vector<GiftPack> giftPacks;

  int week() const;
  int day() const;
  bool canClaim() const;

  void Setup();
  void Select();

 private:
  void OnStart() override;

  DESCRIBE(DailyGiftItem, Component, dayText, receivedObj, claimableObj, rewardsList, giftPacks, Select)
};

}  // namespace tf
