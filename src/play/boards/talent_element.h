#pragma once

#include <vector>

#include "play/boards/talent_views.h"

namespace tf {

class ImageMaterial;

/// One card of the talent board.
class TalentElement : public Component {
 public:
  /// The last two look alike.
  enum class State { open, chosen, passedOver, passedOverForSeveral };

  Ref<Text> nameText;
  Ref<Text> describeText;
  Ref<Image> icon;
  Ref<TalentStar> star;
  std::vector<Ref<ImageMaterial>> bgs;
  Ref<SceneObject> buttonSelect;
  Ref<SceneObject> selectedObj;
  Ref<SceneObject> buttonWatchVideo;
  /// Marks a talent that the player has never been shown.
  Ref<SceneObject> newObj;

  TalentID talentID() const { return talent; }

  /// Offers the talent's next level.
  void Setup(TalentID talentID);
  void Select();
  /// Selects after a rewarded advert.
  void WatchVideo();
  /// Gives the run its talent without telling the board.
  void ClaimAll();
  void SetState(State state);

 private:
  TalentID talent = TalentID::magnetic;

  DESCRIBE(TalentElement, Component, nameText, describeText, icon, star, bgs, buttonSelect, selectedObj,
           buttonWatchVideo, newObj, Select, WatchVideo)
};

}  // namespace tf
