#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/settings.h"
#include "support/game_test.h"

namespace tf {
namespace {

using namespace std::chrono_literals;

TEST(Launch, TheDataFoldersSettingsOverrideKeyByKey) {
  const TemporaryFolder folder;
  Files::Write(folder.path() / "settings.yaml", "timeHost: clock.example\nremoteValues: {latest_version: 2.0}");
  const auto game = Game::Open(folder.path(), 1);
  ASSERT_TRUE(game);
  const Settings& settings = Settings::Current();
  EXPECT_EQ(settings.timeHost, "clock.example");
  EXPECT_EQ(settings.timePort, 13);
  EXPECT_EQ(settings.remoteValues.at("latest_version"), "2.0");
  EXPECT_EQ(settings.remoteValues.at("in_game_reward_enabled"), "true");
}

TEST(Launch, BadSettingsAreRefusedWithFileAndLine) {
  const TemporaryFolder folder;
  for (const char* text : {"storeUrl: ''\ntimePort: soon", "storeUrl: ''\ntimeHots: x", "storeUrl: ''\ntimeHost: ]",
                           "storeUrl: ''\ntimeHost: &loop [*loop, *loop]"}) {
    Files::Write(folder.path() / "settings.yaml", text);
    const auto game = Game::Open(folder.path(), 1);
    ASSERT_FALSE(game) << text;
    EXPECT_THAT(game.failure().message, testing::HasSubstr("settings.yaml:2"));
  }
}

TEST(Launch, ADataFolderWithNoNameIsRefused) {
  const auto game = Game::Open("", 1);
  ASSERT_FALSE(game);
  EXPECT_THAT(game.failure().message, testing::HasSubstr("name one with --data-dir"));
}

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplayAndGivesUpOnALongStall) {
  for (const int hertz : {20, 30, 59, 60, 75, 144}) {
    FramePacer::Instant now;
    FramePacer pacer(now);
    int frames = 0;
    for (int drawing = 0; drawing < 10 * hertz; ++drawing) frames += pacer.TakeFrames(now += 1'000'000'000ns / hertz);
    EXPECT_NEAR(frames, 600, 1) << hertz;

    EXPECT_EQ(pacer.TakeFrames(now += 3s), FramePacer::kMostFramesPerDrawing);
    EXPECT_EQ(pacer.TakeFrames(now += FramePacer::kFrame), 1);
  }
}

TEST_F(GameTest, WhatAFrameWroteIsOnDiskWhenItEnds) {
  Start();
  Store::Current().SetInt("written", 7);
  Step();
  const TemporaryFolder copy;
  std::filesystem::copy(Files::DataDir(), copy.path());
  EXPECT_EQ((*Store::Open(copy.path()))->GetInt("written"), 7);
}

}  // namespace
}  // namespace tf
