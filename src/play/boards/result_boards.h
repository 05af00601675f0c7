#pragma once

#include "core/catalogue/gift.h"
#include "online/arena/arena.h"
#include "platform/clock.h"
#include "play/boards/run_board.h"

namespace tf {

class Image;
class ImageUI;
class RewardsList;
class Text;

/// What victory and defeat both show: the difficulty, the gold, and a bar that counts up the player's experience.
/// The save has been written before either opens.
class ResultBoard : public RunBoard {
 public:
  Ref<ImageUI> levelIcon;
  Ref<Image> expBar;
  Ref<Text> levelText;
  Ref<Text> expPlusText;
  Ref<Text> goldEarnedText;

  /// Runs the bar up, through any level-ups.
  void LevelUp() { Run(IELevelUp()); }

 protected:
  struct Result {
    GameLevel gameLevel = GameLevel::normal;
    /// The player's level and experience before the gain.
    int level = 1;
    int expCurrent = 0;
    int expPlus = 0;
    int goldEarned = 0;
  };

  void Show(const Result& shown);

 private:
  void ShowLevel(int level, float exp);
  Routine IELevelUp();
  Routine IERise(int level, int from, int to);

  Result result;

  DESCRIBE(ResultBoard, Component, levelIcon, expBar, levelText, expPlusText, goldEarnedText, LevelUp)
};

/// A won stage or boss fight, with its rewards, which one advert grants again.
class BoardVictory : public ResultBoard {
 public:
  struct VictoryInfo : Result {
    int countStar = 0;
    /// Already granted.
    Gifts gifts;
  };

  Ref<Text> stageText;
  Ref<RewardsList> rewardsList;
  Ref<SceneObject> buttonAds;
  Ref<SceneObject> claimedAds;

  /// The board's opening animation goes on to call LevelUp.
  void Setup(const VictoryInfo& info);

  void Home();
  void PlayAgain();
  /// Goes home when there is no next stage to play.
  void Next();
  void ClaimByAds();

 private:
  void GrantAgain();

  Gifts gifts;

  DESCRIBE(BoardVictory, ResultBoard, stageText, rewardsList, buttonAds, claimedAds, Home, PlayAgain, Next, ClaimByAds)
};

/// A lost stage or boss fight.
class BoardDefeat : public ResultBoard {
 public:
  using DefeatInfo = Result;

  void Setup(const DefeatInfo& info);

  void Continue();
  void PlayAgain();

  DESCRIBE(BoardDefeat, ResultBoard, Continue, PlayAgain)
};

/// The figures of a run that has no victory.
class SummaryBoard : public RunBoard {
 public:
  Ref<Text> timeText;
  Ref<Text> killText;
  Ref<Text> goldText;

  void Setup(int gold, int64_t killed, TimeSpan timePlayed);
  void Continue();

  DESCRIBE(SummaryBoard, Component, timeText, killText, goldText, Continue)
};

class BoardSummaryEndless : public SummaryBoard {
  DESCRIBE(BoardSummaryEndless, SummaryBoard)
};

class BoardSummaryArena : public SummaryBoard {
 public:
  void Setup(const ArenaRun& data) { SummaryBoard::Setup(data.goldCollected, data.countKilled, data.time); }

  DESCRIBE(BoardSummaryArena, SummaryBoard)
};

}  // namespace tf
