/*
 * Runs three lessons as separate routines on top of an ordinary run: movement with the two
 * speeches, the hero's skill, and the first talent choice. Each waits for a state of the game,
 * raises a control above the shade through UIActivateTutorial, points the one shared hand at it,
 * waits until the player has acted, then undoes both. Speeches and skill hints hold off until no
 * board or popup is open, while the talent lesson waits for its board to open.
 */
#include "play/tutorial/game_play_tutorial_stage.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/language/language_manager.h"
#include "core/scenes/time_game.h"
#include "core/tutorial/hand.h"
#include "core/tutorial/ui_activate_tutorial.h"
#include "engine/content/register.h"
#include "play/boards/board_select_talent.h"
#include "play/boards/story_boards.h"
#include "play/hud/joystick.h"
#include "play/hud/skill_loader.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

constexpr float kHeroSpeechDelay = 3;
constexpr float kBossSpeechDelay = 3;
constexpr float kFirstSkillHintDelay = 94;
constexpr float kBossSkillHintDelay = 15;
constexpr float kCardsLockedSeconds = 1;
constexpr float kChoiceLockedSeconds = 0.5F;
// Setup writes these over cards 0 to 2; kPointedCard is 1, so the hand points at magnetic.
constexpr std::array kFirstCards{TalentID::magnet, TalentID::magnetic, TalentID::oilBottle};
constexpr int kPointedCard = 1;

bool NothingIsOpen() { return !Board_UIs::Instance->IsBoardOpening() && !Popup_UIs::IsPopupOpening(); }

// Returns the board's object, so that a caller can raise it and later close it by its name.
SceneObject& Speak(const std::string& boardName, std::string_view key) {
  auto* board = GamePlay_Controller::Instance->OpenBoardAs<BoardCharacterTalking>(boardName);
  board->Setup(LanguageManager::GetText(key));
  return board->Object();
}

// Counts real seconds, so the lock ends even while game time stands still.
Routine IELockButtons(float seconds) {
  UIActivateTutorial::ActiveOnly(nullptr);
  co_await RealSeconds(seconds);
  UIActivateTutorial::ActiveAll();
}

}  // namespace

REGISTER(GamePlayTutorial_Stage);

void GamePlayTutorial_Stage::OnWake() {
  if (!Instance) Instance = this;
}

void GamePlayTutorial_Stage::OnStart() {
  if (!GameSetup::Current().isFirstStage()) return;
  Run(IEMovementLesson());
  // Kept so that IESkillHint can end the whole lesson from inside.
  skillLesson = Run(IESkillLesson());
  Run(IETalentLesson());
}

Routine GamePlayTutorial_Stage::IEMovementLesson() {
  Joystick& joystick = *Joystick::Instance;
  joystick.SetActive(false);
  co_await Seconds(kHeroSpeechDelay);
  co_await Until(NothingIsOpen);

  SceneObject& speech = Speak("BoardHeroTalking", "hero_talking");
  joystick.SetActive(true);
  hand->HintDrag(joystick.Position());
  UIActivateTutorial::SetLayer(speech);
  UIActivateTutorial::SetLayer(joystick.Object());
  // A zero vector means that the stick has not been pushed. The boss speech below waits behind
  // this too, since it belongs to the same routine.
  co_await Until([&joystick] { return joystick.directionMax() != Vec2(); });
  GamePlay_Controller::Instance->CloseBoard(speech.name);
  UIActivateTutorial::RemoveLayer(speech);
  Release(joystick.Object());

  co_await Until(GamePlay_SpawnEnemies::IsBossPhase);
  co_await Seconds(kBossSpeechDelay);
  // Covering another board would cut its routines short.
  co_await Until(NothingIsOpen);
  Speak("BoardBossTalking", "boss_talking");
}

Routine GamePlayTutorial_Stage::IESkillLesson() {
  co_await Seconds(kFirstSkillHintDelay);
  co_await IESkillHint();
  co_await Until(GamePlay_SpawnEnemies::IsBossPhase);
  co_await Seconds(kBossSkillHintDelay);
  co_await IESkillHint();
}

Routine GamePlayTutorial_Stage::IESkillHint() {
  const SkillLoader& skill = *buttonSkillHero->Get<SkillLoader>();
  co_await Until([&skill] { return skill.condition() && NothingIsOpen(); });
  const int charges = skill.Quantity();
  if (charges == 0) {
    // A bare co_return would only resume IESkillLesson, which would go on to its boss hint;
    // stopping the handle ends that outer routine too.
    skillLesson.Stop();
    co_return;
  }

  PointAt(*buttonSkillHero);
  TimeGame::SetTimeTutorial(0);
  // Compares with the count taken before the freeze: with 2 charges it waits for 1. It polls,
  // because game seconds would not pass here.
  co_await Until([&skill, charges] { return skill.Quantity() < charges; });
  TimeGame::SetTimeTutorial(1);
  Release(*buttonSkillHero);
}

Routine GamePlayTutorial_Stage::IETalentLesson() {
  co_await Until([] { return Board_UIs::Instance->IsBoardOpening(BoardSelectTalent::kName); });
  auto& board = *GamePlay_Controller::Instance->OpenBoardAs<BoardSelectTalent>(BoardSelectTalent::kName);
  for (int i = 0; i < Count(kFirstCards); ++i) board.GetElement(i).Setup(kFirstCards[i]);
  co_await IELockButtons(kCardsLockedSeconds);

  SceneObject& card = board.GetElement(kPointedCard).Object();
  UIActivateTutorial::SetLayer(card);
  hand->Hint(board.GetElement(kPointedCard).buttonSelect->Position());
  co_await Until([&board] { return board.hasSelected(); });
  Release(card);
  UIActivateTutorial::RemoveLayer(*expCatcherObj);
  co_await IELockButtons(kChoiceLockedSeconds);

  // Only a board whose template shows its continue button gets further.
  SceneObject& next = *board.buttonContinue;
  co_await Until([&next] { return next.IsActive(); });
  PointAt(next);
  // The button's disappearance stands for the tap, which is not observed itself.
  co_await Until([&next] { return !next.IsActive(); });
  Release(next);
}

void GamePlayTutorial_Stage::PointAt(SceneObject& control) {
  UIActivateTutorial::SetLayer(control);
  hand->Hint(control.Position());
}

void GamePlayTutorial_Stage::Release(SceneObject& control) {
  UIActivateTutorial::RemoveLayer(control);
  hand->Off();
}

}  // namespace tf
