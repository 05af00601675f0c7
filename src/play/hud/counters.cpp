/*
 * Keeps small readouts and panels of the play screen current. The gold, kill and time displays
 * subscribe to the run's data on start and rewrite their text when it changes. The speed mark and
 * the side panel listen for events instead, and also refresh once on start, because their state
 * may have been set before they listened. Only the frame counter works on every update.
 */
#include "play/hud/counters.h"

#include "core/catalogue/game_setup.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/scenes/time_game.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/element.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

// The offsets mirror each other, as x counts from the anchored corner: 35 goes inwards from the
// left edge and -35 inwards from the right.
const Vec2 kLeftPanelOffset(35, 600);
const Vec2 kRightPanelOffset(-35, 600);

}  // namespace

REGISTER(GoldCatcher, CountEnemiesCatcher, TimeGameCatcher, FPS, SpeedMark, UISide);

void GoldCatcher::OnStart() {
  GamePlay_Data::Instance->onGoldChanged.Add(this, [this] { goldText->text = std::to_string(GamePlay_Data::Gold()); });
}

void CountEnemiesCatcher::OnStart() {
  GamePlay_Data::Instance->onCountEnemiesKilledChanged.Add(
      this, [this] { countEnemiesText->text = std::to_string(GamePlay_Data::CountEnemiesKilled()); });
}

void TimeGameCatcher::OnStart() {
  GamePlay_Data::Instance->onTimeChanged.Add(this, &TimeGameCatcher::OnTimeChanged);
  const GamePlay_SpawnEnemies& spawner = *GamePlay_SpawnEnemies::Instance;
  // The countdown starts from the length of all waves together: 10 waves of 30 seconds make 300
  // seconds, shown as 05:00.
  maxTime = TimeSpan::FromSeconds(spawner.WaveDuration() * static_cast<float>(spawner.MaxWave()));
}

void TimeGameCatcher::OnTimeChanged() {
  // Leaves the last time standing once the run is over.
  if (GamePlay_Controller::Instance->endGame()) return;
  if (GameSetup::Current().gameMode != GameMode::normal) {
    timeText->text = GameExtension::Display(GamePlay_Data::TimeGame());
  } else if (GamePlay_SpawnEnemies::IsBossPhase()) {
    timeText->text = LanguageManager::GetText("hud_boss");
  } else {
    // Held at zero, so that a stage running past its planned length shows 00:00 and not a negative
    // time.
    const TimeSpan left = std::max(maxTime - GamePlay_Data::TimeGame(), TimeSpan());
    timeText->text = Format("{0:00}:{1:00}", left.minutes(), left.seconds());
  }
}

void FPS::OnUpdate() {
  ++frames;
  const auto now = std::chrono::steady_clock::now();
  // Measured on a steady clock, so neither the game's speed nor a change of the system time
  // distorts the figure.
  const float seconds = std::chrono::duration<float>(now - since).count();
  if (seconds < 1) return;
  // Divides by the time that really passed, since a frame seldom ends exactly on the second: 63
  // frames in 1.05 seconds show as 60.
  Get<Text>()->text = Format("FPS: {0}f/s", RoundToInt(static_cast<float>(frames) / seconds));
  since = now;
  frames = 0;
}

void SpeedMark::OnStart() {
  EventDispatcher::AddEvent(EventID::SpeedGameChanged, this, &SpeedMark::Refresh);
  Refresh();
}

void SpeedMark::Refresh() { mark->SetActive(TimeGame::TimeSpeedGame() > 1); }

void UISide::OnStart() {
  EventDispatcher::AddEvent(EventID::UIGamePlayAnchorChanged, this, &UISide::Place);
  Place();
}

void UISide::Place() {
  const bool left = GameDatas::uiGamePlayAnchorLeft();
  Element& panel = *Get<Element>();
  panel.anchor = left ? Anchor::bottomLeft : Anchor::bottomRight;
  panel.SetAnchoredPosition(left ? kLeftPanelOffset : kRightPanelOffset);
}

}  // namespace tf
