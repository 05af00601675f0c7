/*
 * Shows one hero with three skill rows, and handles unlocking, levelling, selecting and the
 * spending of upgrade points. Setup stores the hero and fills each row with a callback that leads
 * back to RaiseSkill. The actions write to the hero's database or the save, and the callback given
 * to Roster::OnHeroesChanged redraws the board through Reload. All actions need an earlier Setup.
 */
#include "menu/heroes/board_hero_infomation.h"

#include "core/events/event_dispatcher.h"
#include "core/notices/game_notice.h"
#include "core/notices/game_purchaser.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "core/util/text_utils.h"
#include "core/widgets/image_parts.h"
#include "engine/content/register.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"
#include "menu/heroes/roster.h"

namespace tf {
namespace {

// Each rank opens this many more levels of a skill, so a hero of rank 2 can take a skill to level
// 20.
constexpr int kSkillLevelsPerRank = 10;

}  // namespace

REGISTER(HeroPropertyItem, BoardHeroInfomation);

// Fills the row and keeps the description and the callback for later presses.
void HeroPropertyItem::Setup(const Sprite& iconSpr, std::string description, int level, int countNode,
                             bool upgradeActive, Callback<> upgrade) {
  describe = std::move(description);
  onUpgrade = std::move(upgrade);
  icon->sprite = iconSpr;
  levelText->text = Roster::LevelText(level);
  buttonUpgrade->SetIndex(upgradeActive ? 0 : 1);
  highlightUpgrade->SetActive(upgradeActive);
  // A countNode of 3 turns on children 0 to 2 and turns off the rest; one beyond ChildCount turns
  // on all of them.
  for (int pip = 0; pip < node->ChildCount(); ++pip) node->Child(pip)->SetActive(pip < countNode);
}

void HeroPropertyItem::ShowInfo() { GameNotice::PushNotice(describe); }

void BoardHeroInfomation::OnStart() {
  Roster::OnHeroesChanged(this, [this] { Reload(); });
}

void BoardHeroInfomation::Reload() {
  if (database) Setup(*database);
}

void BoardHeroInfomation::Setup(const HeroDatabase& hero) {
  // Stored before the rows are filled, because FillRow and CanRaiseSkill read `database` and not
  // the parameter.
  database = &hero;
  // Goes out on every redraw, so listeners also hear it when Reload shows the same hero again.
  EventDispatcher::PostEvent(EventID::HeroShowingChanged);
  preview->sprite = hero.icon;
  preview->SetNativeSize();
  nameText->text = hero.heroName;
  levelText->text = std::to_string(hero.level());
  const auto data = hero.GetData();
  damageText->text = std::to_string(RoundToInt(data->damage));
  hpText->text = std::to_string(RoundToInt(data->maxHp));
  upgradePointText->text = std::to_string(hero.upgradePoint());
  FillRow(*damageProperty, HeroDatabase::kDamageSkill, hero.damageIcon);
  FillRow(*hpProperty, HeroDatabase::kHpSkill, hero.hpIcon);
  FillRow(*skillProperty, HeroDatabase::kMainSkill, hero.mainSkillIcon);

  // A locked hero shows only the unlock button of these five; an unlocked one shows either
  // buttonSelect or selectedObj, and either buttonUpgrade or upgradeMaxObj.
  const bool unlocked = hero.unlocked();
  buttonSelect->SetActive(unlocked && !hero.used());
  selectedObj->SetActive(unlocked && hero.used());
  buttonUpgrade->SetActive(unlocked && !hero.isMaxLevel());
  upgradeMaxObj->SetActive(unlocked && hero.isMaxLevel());
  buttonUnlockByGem->SetActive(!unlocked);
  priceUpgrade->text = Format("{0} {1}", TextIcon::gold, hero.priceUpgrade());
  priceUnlock->text = Format("{0} {1}", TextIcon::gem, static_cast<int>(hero.priceUnlock));
}

void BoardHeroInfomation::FillRow(HeroPropertyItem& row, int skillIndex, const Sprite& icon) {
  // The callback holds the skill's index and not the result of CanRaiseSkill, so RaiseSkill judges
  // afresh at each press.
  row.Setup(icon, database->GetDescribeSkill(skillIndex), database->rank(), database->GetLevelSkill(skillIndex),
            CanRaiseSkill(skillIndex), {this, [this, skillIndex] { RaiseSkill(skillIndex); }});
}

bool BoardHeroInfomation::CanRaiseSkill(int skillIndex) const {
  // Whole division sets the limit: at rank 2, level 19 gives 1 and may rise, while level 20 gives
  // 2 and is capped.
  const bool capped = database->GetLevelSkill(skillIndex) / kSkillLevelsPerRank >= database->rank();
  return database->unlocked() && database->upgradePoint() > 0 && !capped;
}

void BoardHeroInfomation::RaiseSkill(int skillIndex) {
  // A locked hero gets no sound at all, unlike a refusal for want of points or because of the cap.
  if (!database->unlocked()) return;
  // Decided once, before the write, since the raise can change the answer: going from 9 to 10 at
  // rank 1 reaches the cap, and asking again would play the failure sound.
  const bool allowed = CanRaiseSkill(skillIndex);
  if (allowed) database->SetLevelSkill(skillIndex, database->GetLevelSkill(skillIndex) + 1);
  AudioManager::PlaySoundStatic(allowed ? "upgrade_skill_hero" : "click_fail");
}

void BoardHeroInfomation::Upgrade() {
  GamePurchaser::UseGold(database->priceUpgrade(), {this, &BoardHeroInfomation::LevelUp});
}

void BoardHeroInfomation::LevelUp() {
  database->SetLevel(database->level() + 1);
  upgradeSuccess->SetActive(true);
  AudioManager::PlaySoundStatic("upgrade_level_hero");
}

void BoardHeroInfomation::UnlockByGem() {
  GamePurchaser::UseGem(database->priceUnlock, {this, &BoardHeroInfomation::Unlock});
}

void BoardHeroInfomation::Unlock() {
  database->Unlock();
  AudioManager::PlaySoundStatic("upgrade_level_hero");
}

void BoardHeroInfomation::ResetSkill() {
  // Covers the same three skills that Setup gives rows, and the sound plays once after all are at
  // 0.
  for (const int skillIndex : {HeroDatabase::kDamageSkill, HeroDatabase::kHpSkill, HeroDatabase::kMainSkill}) {
    database->SetLevelSkill(skillIndex, 0);
  }
  AudioManager::PlaySoundStatic("reset_skillPoint_hero");
}

void BoardHeroInfomation::Select() {
  GameDatas::SetHeroSelected(database->heroID);
  AudioManager::PlaySoundStatic("select_hero");
}

bool BoardHeroInfomation::NoticeActivate() { return Roster::CanLevelUp(database); }

}  // namespace tf
