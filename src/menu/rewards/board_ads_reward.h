#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/gift.h"
#include "core/motion/line.h"
#include "core/widgets/rewards_list.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "menu/shell/item_state.h"

namespace tf {

/// A step of the advert ladder, which pays its gifts for one advert. One other sibling comes before the first.
class AdsRewardItem : public Component {
 public:
  Ref<SceneObject> buttonWatch;
  Ref<SceneObject> watchedObj;
  Ref<SceneObject> lockObj;
  Ref<Text> orderText;
  Ref<RewardsList> rewardsList;
  std::vector<GiftPack> giftPacks;

  void Setup(ItemState state);
  void WatchVideo();

 private:
  void OnStart() override;
  void OnVideoWatched();

  DESCRIBE(AdsRewardItem, Component, buttonWatch, watchedObj, lockObj, orderText, rewardsList, giftPacks, WatchVideo)
};

/// A step's marker on the ladder's path, joined to the next once the step is taken.
class AdsRewardNode : public Component {
 public:
  Ref<SceneObject> normalObj;
  Ref<Line> line;
  Optional<Ref<SceneObject>> next;

  void Setup(ItemState state);

  DESCRIBE(AdsRewardNode, Component, normalObj, line, next)
};

/// Three rewards, one for each advert watched, after which the ladder closes for some hours and starts again.
class BoardAdsReward : public Component, public IBoard, public INotice {
 public:
  Ref<Text> timeResetText;

  static bool IsOpen();

  void Setup();
  void OnBegin() override { Setup(); }
  bool NoticeActivate() override { return IsOpen(); }

 private:
  void OnWake() override;
  void OnStart() override;
  Routine IEWaitForReset();

  std::vector<AdsRewardItem*> adsRewardItems;
  std::vector<AdsRewardNode*> adsRewardNodes;

  DESCRIBE(BoardAdsReward, Component, timeResetText)
};

}  // namespace tf
