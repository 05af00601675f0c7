#pragma once

#include "core/widgets/image_parts.h"
#include "menu/profile/flag_views.h"
#include "menu/ranking/ranked_row.h"
#include "online/arena/arena.h"

namespace tf {

/// One run in a room's standing.
class ArenaPlayerItem : public RankedRow {
 public:
  Ref<ProfileAvatar> avatar;
  Ref<Text> countKilledText;
  Ref<Text> timeText;
  Ref<SceneObject> borderMineObj;
  Looks backgrounds;
  Ref<ImageSprite> herosUsedItem;
  Ref<ImageSprite> droneUsedItem;
  /// The marks of rising and of dropping.
  std::array<Ref<SceneObject>, 2> rankPlusObjs;

  /// `rank` is the place in the room.
  void Setup(int rank, int rankPlus, const ArenaRun& data);
  void SetBackground(int index) { ShowOnly(backgrounds, index); }
  void ShowProfile();

 private:
  std::string id;

  DESCRIBE(ArenaPlayerItem, RankedRow, avatar, countKilledText, timeText, borderMineObj, backgrounds, herosUsedItem,
           droneUsedItem, rankPlusObjs, ShowProfile)
};

/// The line in a standing above which players rise, or below which they drop.
class ArenaBarrierItem : public Component {
 public:
  Ref<Text> describe;
  Ref<SceneObject> upObj;
  Ref<SceneObject> downObj;

  void Setup(int rankPlus);

  DESCRIBE(ArenaBarrierItem, Component, describe, upObj, downObj)
};

}  // namespace tf
