/*
 * Steers a run through its music, its pauses and its end. Opening a board stops game time, and
 * closing one starts it again only when no other is open and the run has not ended. The music is
 * either a routine that changes tracks or the boss theme, and the routine's handle is kept so that
 * it can be stopped before anything else plays. The `ended` flag is set once and never cleared
 * here.
 */
#include "play/run/game_play_controller.h"

#include "core/boards/board_uis.h"
#include "core/catalogue/equipment_data.h"
#include "core/catalogue/game_setup.h"
#include "core/language/language_manager.h"
#include "core/scenes/time_game.h"
#include "core/sound/audio_manager.h"
#include "core/util/enum_names.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "online/analytics/game_analytics.h"
#include "play/boards/story_boards.h"
#include "play/heroes/hero_take_damage.h"
#include "play/run/game_play_load_character.h"
#include "play/run/run_ending.h"

namespace tf {
namespace {

constexpr std::string_view kBossSoundTrack = "game_soundTrack_boss";
constexpr float kSecondsBetweenTracks = 10;
constexpr float kFastSpeed = 1.5F;
constexpr float kTestSpeed = 5;

// One line for each difficulty up to the chosen one, since each adds to those below.
std::string DescribeUpTo(GameLevel chosen) {
  std::string text;
  for (const GameLevel level : EnumValues<GameLevel>()) {
    // This relies on EnumValues giving the levels in rising order.
    if (level > chosen) break;
    if (!text.empty()) text += '\n';
    text += "* " + LanguageManager::GetText("describe_" + EnumName(level));
  }
  return text;
}

}  // namespace

REGISTER(GamePlay_Controller);

void GamePlay_Controller::EndGame(bool victory) {
  // The flag is set before any other work, so a second call, even one made from within EndRun,
  // returns here.
  if (std::exchange(ended, true)) return;
  TimeGame::SetTimeScalePauseGame(0);
  // A waiting track routine could otherwise start new music over the end of the run.
  soundTrack.Stop();
  AudioManager::PlayMusicStatic(AudioPackClip());
  EndRun(victory);
}

SceneObject* GamePlay_Controller::OpenAndReturnBoard(const std::string& boardName) {
  TimeGame::SetTimeScalePauseGame(0);
  return Board_UIs::Instance->OpenAndReturnBoard(boardName);
}

void GamePlay_Controller::CloseBoard(const std::string& boardName) {
  Board_UIs::Instance->CloseBoard(boardName);
  // Closing one of two open boards keeps the game paused. After the end the time scale stays at 0,
  // whatever is closed.
  if (!ended && !Board_UIs::Instance->IsBoardOpening()) TimeGame::SetTimeScalePauseGame(1);
}

void GamePlay_Controller::PlaySoundTrack(bool boss) {
  // Without this the track routine would replace the boss theme after its wait, or two routines
  // would run side by side.
  soundTrack.Stop();
  if (boss) {
    AudioManager::PlayMusicStatic(kBossSoundTrack);
  } else {
    soundTrack = Run(IESoundTrack());
  }
}

// Any speed above 1 goes back to 1, so this also leaves the test speed of 5.
void GamePlay_Controller::SpeedUpX2() { TimeGame::SetTimeSpeedGame(TimeGame::TimeSpeedGame() > 1 ? 1 : kFastSpeed); }

void GamePlay_Controller::SpeedUpX3() {
  // The exact comparison works because 5 has an exact float value. From 1.5 this goes to 5, not to
  // 1.
  TimeGame::SetTimeSpeedGame(TimeGame::TimeSpeedGame() == kTestSpeed ? 1 : kTestSpeed);
}

void GamePlay_Controller::Undead() {
  Hero_TakeDamage& intake = *GamePlay_LoadCharacter::Instance->hero()->Get<Hero_TakeDamage>();
  intake.isUnDead = !intake.isUnDead;
}

void GamePlay_Controller::OnWake() {
  Instance = this;
  EquipmentValues::CaculateData();
}

void GamePlay_Controller::OnStart() {
  PlaySoundTrack(false);
  const GameSetup& setup = GameSetup::Current();
  // Other modes get the music but neither the event nor the board.
  if (setup.gameMode != GameMode::normal) return;
  if (setup.gameLevel == GameLevel::normal) {
    GameAnalytics::LogEventPlayGame(setup.stageSelected);
  } else if (auto* board = OpenBoardAs<BoardDescribeLevel>("BoardDescribeLevel")) {
    board->Setup(DescribeUpTo(setup.gameLevel));
  }
}

Routine GamePlay_Controller::IESoundTrack() {
  // With no tracks listed the routine ends at once.
  while (!soundTracks.empty()) {
    const AudioPackClip track = CosmeticRandom::Pick(soundTracks);
    AudioManager::PlayMusicStatic(track);
    // A track of 120 seconds is followed by the next after 130.
    co_await Seconds(track.audioClip.length() + kSecondsBetweenTracks);
  }
}

}  // namespace tf
