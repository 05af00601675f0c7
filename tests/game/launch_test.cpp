/*
 * Checks what happens around the start of a game: settings in the data folder are merged over the
 * defaults or refused with a message. The frame pacer is driven by hand with made-up instants, so
 * no real time passes. The last test reads the save from a copy of the data folder while the game
 * is still running.
 */
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/settings.h"
#include "support/game_test.h"

namespace tf {
namespace {

using namespace std::chrono_literals;

TEST(Launch, TheDataFoldersSettingsOverrideKeyByKey) {
  const TemporaryFolder folder;
  Files::Write(folder.path() / "settings.yaml",
               "timeHost: clock.example\nremoteValues: {latest_version: 2.0}\nfeedbackRecipients: [team@example.org]\n"
               "advertUnits: {banner: network/banner}");
  const auto game = Game::Open(folder.path(), 1);
  ASSERT_TRUE(game);
  const Settings& settings = Settings::Current();
  EXPECT_EQ(settings.timeHost, "clock.example");
  EXPECT_THAT(settings.feedbackRecipients, testing::ElementsAre("team@example.org"));
  // The file does not name the port, so the default stays. The maps are merged entry by entry in
  // the same way: in_game_reward_enabled and the rewarded unit keep their defaults beside the
  // overridden entries.
  EXPECT_EQ(settings.timePort, 13);
  EXPECT_EQ(settings.remoteValues.at("latest_version"), "2.0");
  EXPECT_EQ(settings.remoteValues.at("in_game_reward_enabled"), "true");
  EXPECT_EQ(settings.AdvertUnit("banner"), "network/banner");
  EXPECT_EQ(settings.AdvertUnit("rewarded"), "local/rewarded");
}

TEST(Launch, BadSettingsAreRefusedWithFileAndLine) {
  const TemporaryFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {"timePort: soon", "expected a whole number"},
      {"timePort: -5", "expected a port from 1 to 65535"},
      {"timeHots: x", "unknown field"},
      {"timeHost: ]", "expected valid YAML"},
      {"timeHost: &loop [*loop, *loop]", "inside its own anchor"},
      {"feedbackRecipients: 5", "expected a mail address, found \"5\""},
      {"feedbackRecipients: [team@example.org, 'a@b.org?bcc=c@d.org']", "expected a mail address"},
      {fmt::format("feedbackRecipients: [{}]", fmt::join(std::vector<std::string>(10'001, "team@example.org"), ", ")),
       "feedbackRecipients: a list holds more than 10000 entries"},
      {"timeHost: " + std::string(70, '[') + std::string(70, ']'), "lists and maps nest more than 64 deep"},
      {"remoteValues: {in_game_level_show_ads: '4.5'}", "expected a whole number"},
      {"remoteValues: {show_interstitial_ads_interval: '99999999999999999999'}", "expected a whole number"},
      {"remoteValues: {in_game_reward_enabled: 'yes'}", "expected true or false"},
      {"remoteValues: {in_game_rewards_enabled: 'true'}", "unknown remote value"},
      {"advertUnits: {rewardd: network/rewarded}", "rewardd: unknown advert unit; expected one of: app_open, banner"},
      {"advertUnits: {banner: network/banner, 5: network/banner}", "5: unknown advert unit"},
      {"advertUnits: {type: GameSettings}", "type: unknown advert unit"},
      {"advertUnits: {show_interstitial_ads_interval: -5}", "unknown advert unit"},
      {"timeHost: [&a [x, x, x, x, x, x, x, x, x, x], &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a],"
       " [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]]",
       "aliases repeat more than"},
  };
  for (const auto& [text, message] : cases) {
    Files::Write(folder.path() / "settings.yaml", fmt::format("storeUrl: ''\n{}", text));
    const auto game = Game::Open(folder.path(), 1);
    // If the game opens after all, "it launched" matches neither part and the case fails.
    EXPECT_THAT(game ? "it launched" : game.failure().message,
                testing::AllOf(testing::HasSubstr("settings.yaml:2"), testing::HasSubstr(message)))
        << text;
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
    // Ten seconds of drawings must give 600 frames at each rate: at 20 hertz three per drawing on
    // average, at 144 one in about 2.4. The nanosecond division rounds down, so the total may be
    // one off.
    for (int drawing = 0; drawing < 10 * hertz; ++drawing) frames += pacer.TakeFrames(now += 1'000'000'000ns / hertz);
    EXPECT_NEAR(frames, 600, 1) << hertz;

    // Three seconds would be 180 frames at sixty a second. The pacer gives its maximum and drops
    // the rest, so one more frame's time gives just one frame again.
    EXPECT_EQ(pacer.TakeFrames(now += 3s), FramePacer::kMostFramesPerDrawing);
    EXPECT_EQ(pacer.TakeFrames(now += FramePacer::kFrame), 1);
  }
}

TEST_F(GameTest, WhatAFrameWroteIsOnDiskWhenItEnds) {
  Start();
  Store::Current().SetInt("written", 7);
  Step();
  const TemporaryFolder copy;
  // No exit or relaunch comes before the copy, so the value can only have reached the disk by the
  // end of that one step.
  std::filesystem::copy(Files::DataDir(), copy.path());
  EXPECT_EQ((*Store::Open(copy.path()))->GetInt("written"), 7);
}

}  // namespace
}  // namespace tf
