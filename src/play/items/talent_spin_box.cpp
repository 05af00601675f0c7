#include "play/items/talent_spin_box.h"

#include "engine/content/register.h"
#include "play/boards/board_talent_spin.h"
#include "play/combat/base_shield.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

constexpr float kShieldSeconds = 2;

}  // namespace

REGISTER(TalentSpinBox);

void TalentSpinBox::Pick() {
  GamePlay_Controller& run = *GamePlay_Controller::Instance;
  if (!Object().IsActive() || run.endGame()) return;
  // First, because a talent won may strike what lies around the hero.
  Object().SetActive(false);
  if (auto* wheel = run.OpenBoardAs<BoardTalentSpin>(BoardTalentSpin::kName)) wheel->Setup();
  if (const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero()) hero->Get<Base_Shield>()->Shield(kShieldSeconds);
}

}  // namespace tf
