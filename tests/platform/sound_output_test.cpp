#include "platform/sound_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/files.h"
#include "platform/memory.h"
#include "support/sanitizers.h"

namespace tf {
namespace {

using namespace std::chrono_literals;

// The device mixes 48,000 frames a second of two channels, and music is held whole while it plays.
TEST(SoundOutput, HoldsAPlayingPieceOfMusicAtTwoBytesASample) {
  SKIP_UNDER_THE_SANITIZERS();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  HandLargeBlocksBack();
  SoundOutput output;
  auto music = Sound::Load(Files::AssetDir() / "audio/music/game_soundTrack_1.ogg");
  ASSERT_TRUE(music);
  ASSERT_NEAR(music->seconds(), 80, 1);
  const double before = ResidentMb();
  const Voice voice(*music, true, 1);
  // It decodes on a thread of its own; wait until the memory it holds stops growing.
  double held = 0;
  for (auto steady = 0ms, waited = 0ms; steady < 500ms && waited < 30s; waited += 50ms) {
    std::this_thread::sleep_for(50ms);
    const double now = ResidentMb() - before;
    steady = now - held < 0.1 && now > 4 ? steady + 50ms : 0ms;
    held = now;
  }
  const double twoBytes = 80 * 48'000 * 2 * 2 / 1048576.0;
  EXPECT_GT(held, twoBytes / 2);
  EXPECT_LT(held, twoBytes * 5 / 4);
}

}  // namespace
}  // namespace tf
