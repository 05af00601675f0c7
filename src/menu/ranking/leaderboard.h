#pragma once

#include "core/boards/board_interfaces.h"
#include "core/pools/element_struct.h"
#include "menu/profile/flag_views.h"
#include "menu/ranking/ranked_row.h"
#include "online/leaderboards/leaderboard_api.h"

namespace tf {

/// A row of the profile leaderboard.
class LeaderboardElement : public RankedRow {
 public:
  Ref<Text> valueText;
  Ref<NationalFlag> flag;
  Looks backgrounds;

  void Setup(int rank, const Profile& profile);
  void SetBackground(int index) { ShowOnly(backgrounds, index); }
  /// Shows the row's profile.
  void Select();

 private:
  Profile profile;

  DESCRIBE(LeaderboardElement, RankedRow, valueText, flag, backgrounds, Select)
};

/// Lists the players by progress. It starts empty and asks again each time it is enabled.
class LeaderboardGenerator : public Component {
 public:
  ElementStruct generateStruct;
  /// Repeats the player's own row outside the list.
  Ref<LeaderboardElement> mineElement;
  Ref<SceneObject> noticeNoData;
  LeaderboardID id = LeaderboardID::stageUnlocked;

  /// The player is listed even when the answer lacks them.
  void OnLoaded(const std::map<std::string, Profile>& profiles);

 private:
  void OnEnable() override;

  void Reset(bool answered);
  Routine IEGenerate(std::vector<Profile> list);

  DESCRIBE(LeaderboardGenerator, Component, generateStruct, mineElement, noticeNoData, id)
};

class BoardLeaderboard : public Component, public IBoard {
  DESCRIBE(BoardLeaderboard, Component)
};

}  // namespace tf
