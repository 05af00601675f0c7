/*
 * Checks what the player is told when the save is damaged, cannot be written or is taken by
 * another game. Each test causes the trouble itself, then checks the text on screen and, where the
 * game relaunches, what is left of the save.
 */
#include "core/save/game_datas.h"
#include "platform/folder_lock.h"
#include "platform/store.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace tf {
namespace {

TEST(SaveTrouble, ThePlayerIsToldOfDamageOnce) {
  for (const bool hasBackup : {true, false}) {
    const TemporaryFolder folder;
    if (hasBackup) {
      // Each store is a temporary that closes at the end of its statement, so the second pass
      // opens a save that already holds 70.
      for (int launch = 0; launch < 2; ++launch) (*Store::Open(folder.path()))->SetInt("Gold", 70);
    }
    Files::Write(folder.path() / "save.db", "garbage");
    const LogCapture log;
    Driver game({.dataDir = folder.path()});
    game.Start();
    EXPECT_TRUE(Driver::ShowsText(hasBackup ? "gone back to its backup" : "starts afresh"));
    EXPECT_EQ(GameDatas::Gold(), hasBackup ? 70 : 0);
    EXPECT_TRUE(game.Tap("SaveDamaged/Ok"));
    EXPECT_FALSE(Driver::Find("SaveDamaged"));

    game.Relaunch();
    game.Start();
    EXPECT_FALSE(Driver::Find("SaveDamaged"));
  }
}

TEST_F(GameTest, ABannerShowsWhileTheDiskIsFullAndNothingIsLost) {
  StartAt("GameMenu");
  bool warned = false;
  {
    // The full disk lasts for this block only. After it the banner must go and the gold must be
    // saved without being set again.
    const LogCapture log;
    const FullDisk full;
    GameDatas::SetGold(123);
    Step(2);
    warned = ShowsText("not being saved");
  }
  EXPECT_TRUE(warned);
  Step(2);
  EXPECT_FALSE(ShowsText("not being saved"));
  Relaunch();
  EXPECT_EQ(GameDatas::Gold(), 123);
}

TEST(SaveTrouble, TheBannerSaysWhenAnotherGameHasTakenTheSaveOver) {
  const TemporaryFolder folder;
  Driver game({.dataDir = folder.path()});
  game.StartAt("GameMenu");
  // Another game comes in while the lock file is gone.
  std::filesystem::remove(folder.path() / "game.lock");
  // Held until the test ends, so the game finds its folder taken when it next saves.
  const auto other = FolderLock::Take(folder.path());
  ASSERT_TRUE(other);
  const LogCapture log;
  GameDatas::SetGold(123);
  game.Step(2);
  EXPECT_TRUE(Driver::ShowsText("another copy of the game is using this save"));
  EXPECT_FALSE(Driver::ShowsText("disk space"));
  EXPECT_TRUE(log.Contains("another game has taken over"));
}

}  // namespace
}  // namespace tf
