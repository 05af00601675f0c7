/*
 * Plays at random from a seed. Each turn first observes: it notes a new scene or screen, and logs
 * an error for a screen that has stayed too long or a balance below zero. Then either the bot
 * plays on or one whim is drawn by weight and acted out. The counts in `taps` link the turns:
 * ChooseButton raises them and favours low ones, and BeginVisit adds to the button that led out.
 * Once a visit has lasted too long, the bot and those counts are set aside and only whims remain.
 */
#include "playtest/player/monkey.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "engine/engine.h"
#include "engine/render/scene_painter.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "platform/log.h"
#include "play/run/game_play_controller.h"

namespace tf {
namespace {

// Repeats make a value likelier: 10 and 20 each come up twice as often as 5.
constexpr std::array kFramesAfterWhim = {0, 0, 1, 2, 5, 10, 10, 20, 20, 60};
/// Some runs are played nearly undisturbed, and others hardly at all.
constexpr std::array kTurnsPerWhim = {1, 3, 10, 30, 300};
constexpr std::array kClockJumpHours = {1, 5, 24, 24, 24 * 8, 24 * 400, -1, -48};
constexpr int kLongestDragFrames = 30;
constexpr int kMostWheelNotches = 12;
/// A button that led out of a scene counts as tapped this often, or the menu would be left before it is explored.
constexpr int kTapsForAnExit = 8;
constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;

constexpr std::array kAwkwardTexts = {"Ana",
                                      " ",
                                      "ñandú 戦車 🐞",
                                      "<size=9999><sprite name=no>",
                                      "{0} {1:D9} {",
                                      "\xff\xc3",
                                      "a\nb\tc",
                                      "'; -- \"\\",
                                      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

std::vector<std::string> OpenBoards() {
  std::vector<std::string> names;
  const std::array<const Component*, 2> holders = {Board_UIs::Instance.Get(), Popup_UIs::Instance.Get()};
  for (const Component* holder : holders) {
    // A scene may lack either holder.
    if (!holder) continue;
    for (const SceneObject* board : holder->Object().Children()) {
      if (board->IsActive()) names.push_back(board->name);
    }
  }
  return names;
}

}  // namespace

std::string Monkey::CurrentScreen() { return fmt::format("{} [{}]", Scenes::Current(), fmt::join(OpenBoards(), " ")); }

void Monkey::TakeTurn() {
  Observe();
  const bool inBattle = bot && Time::Scale() > 0;
  // With 30 turns a whim, the bot takes 29 turns of 30 on average; with 1, each turn is a whim.
  // While time stands still the bot has no turn, so whims deal with whatever paused the run.
  if (inBattle && !WantsToLeave() && Below(turnsPerWhim) != 0) return bot->TakeTurn();
  // The bot may still hold the stick, and its finger must not mix with the whim's own presses.
  if (bot) bot->ReleaseStick();
  FollowWhim();
  game.Step(OneOf(kFramesAfterWhim));
}

void Monkey::FollowWhim() {
  struct Whim {
    int weight;
    void (Monkey::*act)();
  };
  // Weights count against their sum, 2141: a plain button tap takes nearly half the whims, and a
  // relaunch comes up once in 2141.
  static constexpr Whim kWhims[] = {
      {1000, &Monkey::TapButton},     {100, &Monkey::TapTwoButtonsAtOnce},
      {100, &Monkey::TapButtonTwice}, {100, &Monkey::TapAnywhere},
      {150, &Monkey::Drag},           {100, &Monkey::TurnWheel},
      {150, &Monkey::PressKey},       {200, &Monkey::TypeText},
      {20, &Monkey::LoseFocus},       {10, &Monkey::Minimise},
      {10, &Monkey::WindClock},       {1, &Monkey::Relaunch},
      {200, &Monkey::Draw},
  };
  (this->*OneByWeight(kWhims).act)();
}

void Monkey::TapButton() {
  if (const auto point = ChooseButton()) game.TapAt(*point);
}

void Monkey::TapTwoButtonsAtOnce() {
  const auto first = ChooseButton();
  // Both are chosen before either is pressed, and may be the same button. The presses overlap, and
  // the second finger lifts some frames after the first.
  const auto second = ChooseButton();
  if (!first || !second) return;
  Driver::Press(*first, kFirstFinger);
  Driver::Press(*second, kSecondFinger);
  game.Step();
  Driver::Release(*first, kFirstFinger);
  game.Step(OneOf(kFramesAfterWhim));
  Driver::Release(*second, kSecondFinger);
  game.Step();
}

void Monkey::TapButtonTwice() {
  const auto point = ChooseButton();
  if (!point) return;
  game.TapAt(*point);
  // Goes to the same point even if the first tap has changed what lies there.
  game.TapAt(*point);
}

void Monkey::TapAnywhere() { game.TapAt(AnyPoint()); }

void Monkey::Drag() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  game.Drag(from, to, Below(kLongestDragFrames));
}

void Monkey::TurnWheel() {
  // Below(25) gives 0 to 24, so the wheel turns by -12 to 12 notches.
  Input::Push(WheelEvent{AnyPoint(), {0, Below(2 * kMostWheelNotches + 1) - kMostWheelNotches}});
}

void Monkey::PressKey() {
  constexpr std::array kBusyKeys = {Key::escape, Key::escape, Key::enter, Key::space, Key::backspace};
  game.PressKey(Below(2) == 0 ? OneOf(kBusyKeys) : OneOf(EnumValues<Key>()));
}

void Monkey::TypeText() {
  // Typing is pointless unless a field is being edited.
  if (std::ranges::none_of(World::FindAll<TextField>(), &TextField::IsEditing)) return;
  game.Type(Below(3) == 0 ? Settings::Current().testCode : OneOf(kAwkwardTexts));
}

void Monkey::LoseFocus() {
  const Vec2 point = ChooseButton().value_or(AnyPoint());
  Driver::Press(point);
  game.Step();
  Input::Push(FocusLostEvent{});
  game.Step();
  // The release arrives after the focus is lost, for a press that the game may already have
  // dropped.
  Driver::Release(point);
  game.Step();
}

void Monkey::Minimise() {
  Engine::OnApplicationPause()(true);
  // The clock jumps between pause and resume, as if the player had been away for hours.
  WindClock();
  Engine::OnApplicationPause()(false);
}

void Monkey::WindClock() { game.clock.Advance({OneOf(kClockJumpHours) * TimeSpan::kTicksPerHour}); }

// Quitting is no way out of a screen, so it is only done on one that has just been reached.
void Monkey::Relaunch() {
  // Observe has set `screenBegan` this very turn if the screen is new, so the two are equal only
  // then or while a run is being played.
  if (WantsToLeave() || frames() != screenBegan) return;
  // Taken before the relaunch, so that frames() carries on when the engine's own count starts
  // again.
  framesOfPastLaunches = frames();
  game.Relaunch();
  game.Start();
}

// All of drawing but GL.
void Monkey::Draw() {
  ScenePainter painter;
  painter.Gather();
  for (const CameraSubject subject : {CameraSubject::field, CameraSubject::interface}) {
    painter.Paint(subject, kCanvasHeight / 2, drawing);
  }
}

std::optional<Vec2> Monkey::ChooseButton() {
  struct Candidate {
    const SceneObject* button;
    int weight;
  };
  constexpr int kUntriedWeight = 100'000;
  std::vector<Candidate> candidates;
  for (const Widget* widget : World::FindAll<Widget>()) {
    if (!widget->IsInteractable()) continue;
    const auto tried = WantsToLeave() ? taps.end() : taps.find(widget->Object().Path());
    // An untried button weighs 100001, one tapped once 50001, one tapped nine times 10001. Adding
    // 1 keeps a much-tapped button possible. When it is time to leave, all weigh the same, so that
    // exits are no longer shunned.
    candidates.push_back({&widget->Object(), 1 + kUntriedWeight / (tried == taps.end() ? 1 : 1 + tried->second)});
  }
  // A hit test is dear, so only those that are drawn get one.
  while (!candidates.empty()) {
    const Candidate& drawn = OneByWeight(candidates);
    if (Driver::CanTap(*drawn.button)) {
      lastButton = drawn.button->Path();
      ++taps[lastButton];
      Log::Info("frame {}: {}", frames(), lastButton);
      return Ui::ScreenPointOf(*drawn.button);
    }
    // `drawn` refers into the vector, so the erase must be its last use. The next draw is among
    // the rest.
    candidates.erase(candidates.begin() + (&drawn - candidates.data()));
  }
  return std::nullopt;
}

void Monkey::Observe() {
  // The mark went with the old scene, so an empty reference means a new visit.
  if (!sceneMark) BeginVisit();
  if (std::string now = CurrentScreen(); now != screen) {
    screen = std::move(now);
    screenBegan = frames();
    for (std::string& board : OpenBoards()) boards.insert(std::move(board));
  }
  const bool isPlaying = bot && Time::Scale() > 0 && !WantsToLeave();
  // A run may rightly last longer than a screen is allowed to, so play keeps resetting the timer
  // until the visit is over its time.
  if (isPlaying) screenBegan = frames();
  if (frames() - screenBegan > kScreenFrames || frames() - visitBegan > 2 * kVisitFrames) {
    Log::Error("found no way out of {} by frame {}", screen, frames());
  }
  if (std::min({GameDatas::Gold(), GameDatas::Gem(), GameDatas::AncientCoin()}) < 0) {
    Log::Error("a balance is below zero after {}", lastButton);
  }
}

void Monkey::BeginVisit() {
  sceneMark = &World::Create("MonkeyWasHere");
  visitBegan = frames();
  ++visits;
  // With its own tap the exit now counts 9, so it weighs 10001 against 100001 for an untried
  // button.
  if (!lastButton.empty()) taps[lastButton] += kTapsForAnExit;
  turnsPerWhim = OneOf(kTurnsPerWhim);
  // The old bot belongs to the scene that was left. A new one is made only where there is a run to
  // play.
  bot.reset();
  if (GamePlay_Controller::Instance) bot.emplace(game, PlayerKind::bot);
}

}  // namespace tf
