/*
 * Filters a hit before the base class takes it, so that the base sees only what immunity, the
 * team's resistance and the dodge have left. The team's percentage is worked out once, at the
 * start, from the saved support heroes. A separate component listens for the hits that the base
 * reports and answers with vibration, a sound and the warning screen.
 */
#include "play/heroes/hero_take_damage.h"

#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/hero_database.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "core/util/vibration.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/heroes/hero_data.h"
#include "play/heroes/hero_immune.h"
#include "play/heroes/hero_skill.h"
#include "play/run/game_play_controller.h"

namespace tf {
namespace {

constexpr float kImmortalShieldTime = 1;
constexpr int kHitVibrationMilliseconds = 100;

}  // namespace

void Hero_TeamAbility::OnStart() {
  const int teamSize = Count(GameDatas::GetHeroesTeam(Get<Hero_Data>()->database->heroID));
  percentageDamageResistance = static_cast<float>(HeroDatabase::kResistancePerSupportHero * teamSize);
  highlightObj->SetActive(true);
}

void Hero_TakeDamage::OnWake() {
  Base_TakeDamage::OnWake();
  immune = Get<Hero_Immune>();
  teamAbility = Get<Hero_TeamAbility>();
  layerBulletEnemy = Layer::Named("BulletEnemy");
  canImmortal = HasGeneralUpgrade(GeneralUpgradeID::immortalOnLowHeal);
}

void Hero_TakeDamage::TakeDamage(Damager damager) {
  if (canImmortal && damager.damage > data->hpCurrent()) {
    // Cleared so that the save works once. The hit is not dropped here: the shield goes up first,
    // and the hit then travels on through the checks below.
    canImmortal = false;
    shield->Shield(kImmortalShieldTime);
  }
  if (immune->IsImmunity() || isUnDead) return;
  // A resistance of 15 turns a hit of 200 into 170.
  damager.damage *= 1 - teamAbility->percentageDamageResistance / 100;
  if (Dodges(damager)) {
    // A dodged hit still goes to the base class, with no damage and marked as a miss.
    damager.damage = 0;
    damager.info = DamagerInfo::miss;
  }
  Base_TakeDamage::TakeDamage(damager);
}

bool Hero_TakeDamage::Dodges(const Damager& damager) const {
  // Only a hit whose taker is on the enemy bullet layer can be dodged, and the dice are rolled for
  // such hits alone. An upgrade value of 10 dodges about one in ten.
  return damager.taker && damager.taker->Object().GetLayer() == layerBulletEnemy &&
         Random::Range(0.0F, 100.0F) < GeneralUpgradeValue(GeneralUpgradeID::missBulletEnemy);
}

void SkillGuardedTakeDamage::TakeDamage(Damager damager) {
  if (!Get<Hero_Skill>()->IsSkilling()) Hero_TakeDamage::TakeDamage(damager);
}

void Hero_Hitted::OnWake() {
  Get<Base_TakeDamage>()->onHitted.Add(this, [] {
    Vibration::Vibrate(kHitVibrationMilliseconds);
    AudioManager::PlaySoundStatic("hero_hurt");
    if (GamePlay_Controller* controller = GamePlay_Controller::Instance) controller->CallWarningScreen();
  });
}

REGISTER(Hero_TeamAbility, Hero_TakeDamage, Hero_Hitted);

}  // namespace tf
