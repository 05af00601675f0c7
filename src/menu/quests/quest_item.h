#pragma once

#include "core/catalogue/quest_data.h"
#include "core/widgets/rewards_list.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tf {

/// A quest's row. It pays the reward twice, for two taps, and then hides.
class QuestItem : public Component {
 public:
  Ref<Text> describeText;
  Ref<Text> progressText;
  Ref<Image> progress;
  Ref<RewardsList> rewardList;
  Ref<SceneObject> buttonClaim;
  Ref<SceneObject> buttonClaimByAds;

  void Setup(const QuestData& quest);
  void Claim();
  void ClaimByAds();

 private:
  void OnStart() override;
  void ClaimReward(void (QuestData::*mark)(bool) const);

  const QuestData* questData = nullptr;

  DESCRIBE(QuestItem, Component, describeText, progressText, progress, rewardList, buttonClaim, buttonClaimByAds, Claim,
           ClaimByAds)
};

}  // namespace tf
