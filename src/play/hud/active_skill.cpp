#include "play/hud/active_skill.h"

#include "core/catalogue/game_setup.h"
#include "core/language/language_manager.h"
#include "core/notices/game_layout.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"

namespace tf {

REGISTER(ActiveSkill);

void ActiveSkill::Select() {
  if (!active) return Coming(StageOpen);
  if (Quantity() <= 0) return;
  SetQuantity(Quantity() - 1);
  SkillActiveManager::Instance->UseSkill(SkillActiveType);
}

void ActiveSkill::OnStart() {
  // The other modes play no stage of the campaign, so the stages that the player has passed open the skills there.
  const GameSetup& setup = GameSetup::Current();
  active = StageOpen < (setup.gameMode == GameMode::normal ? setup.stageSelected : GameDatas::StageCurrent());
  GrayIcon->SetActive(!active);
  lockIcon->SetActive(!active);
  loader->Object().SetActive(active);
  if (active) Arm(1, timeLoad);
}

void ActiveSkill::Coming(int stage) {
  GameLayout::ShowToastText(Format(LanguageManager::GetText("notice_requireUnlockArena"), stage + 1));
}

}  // namespace tf
