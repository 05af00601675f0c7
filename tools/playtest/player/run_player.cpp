/*
 * Plays a run turn by turn until it ends, the time limit passes or the game stands still too long.
 * A turn either answers the board that has stopped time or steers by the Pilot, and steps the
 * game; Observe then copies the run's figures into the summary. A time scale of zero tells the two
 * kinds of turn apart. The stick is a pointer held down, so it is let go before a board is
 * answered.
 */
#include "playtest/player/run_player.h"

#include <bit>

#include "core/scenes/time_game.h"
#include "engine/ui/ui.h"
#include "platform/log.h"
#include "play/boards/board_select_talent.h"
#include "play/combat/base_data.h"
#include "play/enemies/enemy_data.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"
#include "play/run/game_play_spawn_enemies.h"
#include "playtest/player/talent_choice.h"

namespace tf {
namespace {

/// About a person's reaction time.
constexpr int kFramesPerTurn = 6;
// Counted in frames, since game time does not pass while the game is paused.
constexpr int kStallFrames = 60 * Time::kFramesPerSecond;
constexpr Vec2 kStickCentre{kCanvasWidth / 2, 420};
constexpr float kStickReach = 150;
constexpr int kCrowdWorthASkill = 10;
constexpr std::array kSkillKeys = {Key::space, Key::e, Key::digit1, Key::digit2, Key::digit3};
constexpr std::array kWaysOn = {"BoardTalentSpin/Skip", "BoardTalentDetail/Continue", "BoardDescribeLevel/Start",
                                "BoardBossTalking/Continue", "BoardReborn/GiveUp"};

const Base_Data& HeroHealth() { return *GamePlay_LoadCharacter::CurrentHero()->Get<Base_Data>(); }

bool IsBossOnField() {
  return std::ranges::any_of(GamePlay_SpawnEnemies::Instance->enemiesActivate,
                             [](const SceneObject* enemy) { return enemy->Get<Boss_Data>(); });
}

// Works on the exact bits, so the smallest drift between two runs shows. The multiplication makes
// the order of the values count too.
void Mix(uint64_t& hash, float value) {
  constexpr uint64_t kPrime = 0x100000001b3;
  hash = (hash ^ std::bit_cast<uint32_t>(value)) * kPrime;
}

}  // namespace

RunSummary RunPlayer::Play(int maxSeconds) {
  const Ref<GamePlay_Controller> run = GamePlay_Controller::Instance;
  int64_t lastRunningFrame = Time::Frame();
  while (!run->endGame() && summary.seconds < maxSeconds) {
    TakeTurn();
    Observe();
    if (onTurn) onTurn(summary);
    // A turn that ends with time running restarts the stall count, so a chain of boards is no
    // stall as long as play resumes in between.
    if (Time::Scale() > 0) lastRunningFrame = Time::Frame();
    if (Time::Frame() - lastRunningFrame > kStallFrames) {
      Log::Error("the run has stood still for a minute, {} s in", summary.seconds);
      break;
    }
  }
  ReleaseStick();
  if (run->endGame()) {
    // Either sign is enough: a hero who falls while the stage-clear object shows has still won.
    // Without an ended run the outcome stays at timeout, for a stall as well.
    summary.outcome = GamePlay_SpawnEnemies::Instance->stageClearObj->IsActiveSelf() || HeroHealth().isLife()
                          ? RunOutcome::won
                          : RunOutcome::lost;
  }
  return summary;
}

void RunPlayer::TakeTurn() {
  // A successful tap has already stepped the game, so the turn is over.
  if (AnswerBoard()) return;
  const SceneObject& hero = *GamePlay_LoadCharacter::CurrentHero();
  if (kind == PlayerKind::bot && hero.IsActive() && Time::Scale() > 0) {
    Drive(hero);
  } else {
    ReleaseStick();
  }
  game.Step(kFramesPerTurn);
}

// True only when something was tapped. After false the caller has to step the game itself, or no
// frame would pass.
bool RunPlayer::AnswerBoard() {
  if (Time::Scale() > 0) return false;
  ReleaseStick();
  if (const SceneObject* board = Driver::Find(BoardSelectTalent::kName)) {
    const auto& talents = *board->Get<BoardSelectTalent>();
    // A card is already chosen, so the turn just lets frames pass until the board closes.
    if (talents.hasSelected()) return false;
    // The tutorial lets only one card be taken.
    return std::ranges::any_of(CardsByPreference(talents, HeroHealth().hpCurrent() / HeroHealth().maxHp),
                               [this](SceneObject* card) { return TapIfReady(card); });
  }
  // Stops at the first button that takes a tap, so one turn answers at most one board.
  if (std::ranges::any_of(kWaysOn, [this](const char* name) { return TapIfReady(Driver::Find(name)); })) return true;
  if (Driver::Find("BoardHeroTalking")) {
    game.Drag(kStickCentre, kStickCentre + Vec2(0, kStickReach));
  } else if (TimeGame::TimeTutorial() == 0) {
    // A lesson that holds time without a speech board is answered with the first of the skill
    // keys.
    game.PressKey(Key::space);
  }
  return false;
}

bool RunPlayer::TapIfReady(SceneObject* button) {
  // Null counts as not ready, so a failed Driver::Find can be passed straight in.
  if (!button || !Driver::CanTap(*button)) return false;
  game.TapAt(Ui::ScreenPointOf(*button));
  game.Step(kFramesPerTurn);
  return true;
}

void RunPlayer::Drive(const SceneObject& hero) {
  // Steer has to come first, because it refreshes the count that crowd() returns.
  HoldStick(pilot.Steer(hero));
  if (pilot.crowd() >= kCrowdWorthASkill || bossCame) UseSkills();
}

// A key whose skill is not ready does nothing, and a locked one only brings a toast.
void RunPlayer::UseSkills() {
  for (const Key key : kSkillKeys) {
    for (const bool down : {true, false}) Input::Push(KeyEvent{key, down});
  }
}

void RunPlayer::HoldStick(Vec2 direction) {
  // The first hold presses at the centre and steps one frame, so that the press registers before
  // the pointer moves. Later calls only move it, and a zero direction brings it back to the
  // centre.
  if (!std::exchange(stickHeld, true)) {
    Driver::Press(kStickCentre);
    game.Step();
  }
  Driver::Move(kStickCentre + direction * kStickReach);
}

void RunPlayer::ReleaseStick() {
  if (!std::exchange(stickHeld, false)) return;
  Driver::Release(kStickCentre);
  // Lets the release register before another press, such as a tap on a card.
  game.Step();
}

void RunPlayer::Observe() {
  const std::vector<SceneObject*>& enemies = GamePlay_SpawnEnemies::Instance->enemiesActivate;
  summary.seconds = ToInt(Time::Now() - began);
  summary.level = GamePlay_Data::Level();
  summary.kills = GamePlay_Data::CountEnemiesKilled();
  summary.gold = GamePlay_Data::Gold();
  summary.peakEnemies = std::max(summary.peakEnemies, Count(enemies));
  // The upper bound is the lowest value so far, which makes this a running minimum: after 40, a
  // reading of 55 leaves 40. Hit points below zero count as 0.
  summary.lowestHealth =
      std::clamp(ToInt(100 * HeroHealth().hpCurrent() / HeroHealth().maxHp), 0, summary.lowestHealth);
  // Overwritten as long as the hero is at level 1, so it stops at the last look before the
  // level-up. Without one it equals the length of the run.
  if (summary.level == 1) summary.firstLevelUpSeconds = summary.seconds;

  // The clock starts when a boss is seen on the field, not when its phase begins, and stops when
  // the barrier is down. Resetting it lets a later boss be timed on its own.
  if (!bossCame && GamePlay_SpawnEnemies::IsBossPhase() && IsBossOnField()) bossCame = Time::Now();
  if (bossCame && !BossBarrier::Instance->barrier->IsActive()) {
    summary.bossSeconds.push_back(ToInt(Time::Now() - *bossCame));
    bossCame.reset();
  }

  Mix(summary.stateHash, HeroHealth().hpCurrent());
  Mix(summary.stateHash, HeroHealth().Position().x);
  // Goes in the list's order, so a different spawn order changes the hash as well.
  for (const SceneObject* enemy : enemies) Mix(summary.stateHash, enemy->Position().x + enemy->Position().y);
}

}  // namespace tf
