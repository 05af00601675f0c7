/*
 * Runs the audio manager frame by frame and looks at the AudioSource objects it drives. Short
 * sounds are limited per key and hand out a Playback that is valid only while its sound lasts;
 * music cross-fades from one source to another, and a scene load fades it to silence. The music
 * tests overlap these fades in different orders, because a fade still under way must not silence
 * music started after it.
 */
#include "core/sound/audio_manager.h"

#include "engine/scenes.h"
#include "support/engine_test.h"

namespace tf {
namespace {

constexpr std::string_view kMenuMusic = "menu_soundTrack";
constexpr std::string_view kBossMusic = "game_soundTrack_boss";

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() {
    AudioManager::CreateInstance();
    Step();
  }

  // The reference stays with the source that was current at this call, so a test can go on
  // watching a piece while the next one replaces it.
  static AudioSource& PlayMusic(std::string_view key) {
    AudioManager::PlayMusicStatic(key);
    return *AudioManager::currentMusic();
  }
  // Counts music and sounds alike, so a faded piece that keeps running unheard is noticed.
  static auto Playing() { return std::ranges::count_if(World::FindAll<AudioSource>(), &AudioSource::IsPlaying); }
};

TEST_F(AudioManagerTest, DropsAKeyRepeatedWithinATenthOfASecondEvenWhilePaused) {
  Time::SetScale(0);
  EXPECT_TRUE(AudioManager::PlaySoundStatic("gold"));
  EXPECT_TRUE(AudioManager::PlaySoundStatic("heal"));
  // At 60 frames a second a tenth is 6 frames: frame 5 is refused and frame 6 accepted. The forced
  // play in between does not start the wait anew.
  Step(5);
  EXPECT_FALSE(AudioManager::PlaySoundStatic("gold"));
  EXPECT_TRUE(AudioManager::PlaySoundStatic("gold", true));
  Step();
  EXPECT_TRUE(AudioManager::PlaySoundStatic("gold"));
  EXPECT_FALSE(AudioManager::PlaySoundStatic("no such sound"));
}

TEST_F(AudioManagerTest, AnEndedSoundFreesItsSourceAndItsHandleLetsGo) {
  AudioManager::SetVolumeSound(0.5F);
  const Playback first = AudioManager::PlaySoundStatic("heal");
  const AudioSource* source = first.source();
  EXPECT_EQ(source->volume(), 0.5F);
  EXPECT_NEAR(StepUntil([&] { return !first; }), source->clip().length() * Time::kFramesPerSecond, 1);

  const Playback second = AudioManager::PlaySoundStatic("win");
  EXPECT_EQ(second.source(), source);
  // The source now belongs to the second sound, so stopping through the outdated handle must do
  // nothing.
  first.Stop();
  EXPECT_TRUE(second);
}

TEST_F(AudioManagerTest, MusicCrossFadesOverASecondAndThenLoops) {
  AudioManager::SetVolumeMusic(0.8F);
  const AudioSource& menu = PlayMusic(kMenuMusic);
  StepSeconds(2);
  EXPECT_EQ(&PlayMusic(kMenuMusic), &menu);
  EXPECT_NEAR(menu.position(), 2, 0.02);

  const AudioSource& boss = PlayMusic(kBossMusic);
  StepSeconds(0.5F);
  // Halfway through the one-second fade both pieces stand at half of the set volume, 0.8 * 0.5 =
  // 0.4.
  EXPECT_NEAR(menu.volume(), 0.4, 0.02);
  EXPECT_NEAR(boss.volume(), 0.4, 0.02);
  StepSeconds(boss.clip().length());
  EXPECT_FALSE(menu.IsPlaying());
  EXPECT_NEAR(boss.position(), 0.5, 0.02);
  EXPECT_FLOAT_EQ(boss.volume(), 0.8F);
}

TEST_F(AudioManagerTest, ASceneLoadFadesTheMusicOut) {
  const AudioSource& menu = PlayMusic(kMenuMusic);
  StepSeconds(2);
  Scenes::OnLoaded()();
  // The volume falls by 0.3 a second from 1, which takes about 200 frames.
  EXPECT_NEAR(StepUntil([&] { return !menu.IsPlaying(); }), Time::kFramesPerSecond / 0.3, 2);
}

TEST_F(AudioManagerTest, ThePieceThatIsFadingOrHasEndedCanBeStartedAgain) {
  // After 1 second the fade is still running; after 5 it is over and the source has stopped.
  for (const float wait : {1.0F, 5.0F}) {
    PlayMusic(kMenuMusic);
    StepSeconds(2);
    Scenes::OnLoaded()();
    StepSeconds(wait);
    const AudioSource& again = PlayMusic(kMenuMusic);
    StepSeconds(5);
    EXPECT_TRUE(again.IsPlaying() && again.IsLooping());
    EXPECT_EQ(again.volume(), 1);
    EXPECT_EQ(Playing(), 1);
  }
}

TEST_F(AudioManagerTest, MusicStartedBehindTheCurtainOutlivesTheFadeToSilence) {
  PlayMusic(kMenuMusic);
  StepSeconds(2);
  // An empty clip fades to silence, and the scene load then arrives in the middle of that fade.
  AudioManager::PlayMusicStatic(AudioPackClip());
  StepSeconds(0.5F);
  Scenes::OnLoaded()();
  const AudioSource& boss = PlayMusic(kBossMusic);
  StepSeconds(5);
  EXPECT_TRUE(boss.IsPlaying());
  EXPECT_EQ(boss.volume(), 1);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioManagerTest, ASounderPlaysAfterItsDelayAndByItsChance) {
  Make("Sounder: {soundName: win, timeDelay: 0.5}");
  Make("Sounder: {soundName: lose, percentage: 0}");
  Make("Sounder: {isRandomSound: true}");
  StepSeconds(0.4F);
  EXPECT_EQ(Playing(), 0);
  StepSeconds(0.2F);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioManagerTest, ContentThatNamesAnUnknownSoundIsAFault) {
  const LogCapture log;
  Make("Sounder: {soundNames: [win, wim]}");
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(log.Contains("wim"));
}

}  // namespace
}  // namespace tf
