#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tf {

/// The badge of an arena rank.
class ArenaRankUI : public Component {
 public:
  Ref<SceneObject> lockObj;
  std::vector<Ref<Image>> images;
  /// One for each rank, from the lowest.
  std::vector<Sprite> sprites;

  void Active(bool value) { lockObj->SetActive(!value); }
  void Highlight(bool value);
  /// The rank is held to those that exist.
  void SetRank(int rank);
  /// That rank, unlocked and at full size.
  void Present(int rank);

  std::string Validate() const override;

  DESCRIBE(ArenaRankUI, Component, lockObj, images, sprites)
};

/// The strip of all the badges, with the player's in the middle and those above it locked.
class ArenaRankSort : public Component {
 public:
  /// Carries the badges, in order.
  Ref<SceneObject> body;
  Ref<Text> rankText;

  void SetRank(int rank);

 private:
  void OnWake() override { arenaRankUIs = Object().GetAllInChildren<ArenaRankUI>(); }

  Routine IESetRank(int rank);

  std::vector<ArenaRankUI*> arenaRankUIs;

  DESCRIBE(ArenaRankSort, Component, body, rankText)
};

/// "Rank up", "rank down" or "no change", in the player's language.
std::string RankChangeText(int rankPlus);

}  // namespace tf
