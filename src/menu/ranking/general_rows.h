#pragma once

#include "menu/ranking/ranked_row.h"
#include "online/leaderboards/general_leaderboard.h"

namespace tf {

/// A row of a general leaderboard.
class GeneralLeaderboardElement : public RankedRow {
 public:
  /// Six; the last is the player's own.
  Looks borders;

  virtual void Setup(int rank, bool mine, const GeneralLeaderboardData& data);
  void ShowProfile();

 private:
  std::string id;

  DESCRIBE(GeneralLeaderboardElement, RankedRow, borders, ShowProfile)
};

/// A row of the endless board. The player's own never sinks out of sight: it waits at the foot of the list.
class EndlessLeaderboardElement : public GeneralLeaderboardElement {
 public:
  Ref<Text> timeText;
  Ref<Text> killedText;
  /// All that is seen of the row.
  Ref<SceneObject> body;

  void Setup(int rank, bool mine, const GeneralLeaderboardData& data) override;

 private:
  void OnLateUpdate() override;

  bool mine = false;

  DESCRIBE(EndlessLeaderboardElement, GeneralLeaderboardElement, timeText, killedText, body)
};

}  // namespace tf
