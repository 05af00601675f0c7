// The names and numbers of these members are written into saves: add at the end, never rename or reorder.
#pragma once

#include <boost/describe.hpp>

namespace tf {

/// The playable heroes.
enum class HeroID { none, hero1, hero2, hero3, hero4, hero5, hero6, hero7, hero8 };
BOOST_DESCRIBE_ENUM(HeroID, none, hero1, hero2, hero3, hero4, hero5, hero6, hero7, hero8)

/// The drones. `comingSoon` is the menu's placeholder card.
enum class DroneID { comingSoon = -1, none, craze, fronzy, coron, tornado };
BOOST_DESCRIBE_ENUM(DroneID, comingSoon, none, craze, fronzy, coron, tornado)

/// The vehicles that a hero can collect in a run.
enum class VehicleID { none = -1, machineGun, freezeGun, lightning, burn, shield, heal };
BOOST_DESCRIBE_ENUM(VehicleID, none, machineGun, freezeGun, lightning, burn, shield, heal)

/// The kinds of equipment.
enum class EquipmentID { none = -1, gun, rocket, core, armor, motor, wheel };
BOOST_DESCRIBE_ENUM(EquipmentID, none, gun, rocket, core, armor, motor, wheel)

/// The permanent upgrades: two bought with gold, ten with gems and the rest with ancient coins.
enum class GeneralUpgradeID {
  none,
  increaseDamage,
  increaseHp,
  decreaseDamageCollisionWithEnemy,
  decreaseDamageBoss,
  increaseHealItem,
  increasePowerPet,
  increaseBombItem,
  increaseBaseDamageSpirit,
  decreaseDamageRangeEnemy,
  increaseSkillDamageSpirit,
  increasePowerHpEquipment,
  increasePowerDamageEquipment,
  selectTalentImediate,
  summonSpecialEnemy,
  spawnAncientCoinOnKillEnemy,
  healOnSelectTalent,
  spawnGoldOnKillEnemy,
  immortalOnLowHeal,
  critX10,
  spawnEquipmentOnKillBoss,
  critX100,
  spawnGemOnKillEnemy,
  missBulletEnemy,
  increaseDamageOnBoss,
  spawnEquipmentOnKillBox
};
BOOST_DESCRIBE_ENUM(GeneralUpgradeID, none, increaseDamage, increaseHp, decreaseDamageCollisionWithEnemy,
                    decreaseDamageBoss, increaseHealItem, increasePowerPet, increaseBombItem, increaseBaseDamageSpirit,
                    decreaseDamageRangeEnemy, increaseSkillDamageSpirit, increasePowerHpEquipment,
                    increasePowerDamageEquipment, selectTalentImediate, summonSpecialEnemy, spawnAncientCoinOnKillEnemy,
                    healOnSelectTalent, spawnGoldOnKillEnemy, immortalOnLowHeal, critX10, spawnEquipmentOnKillBoss,
                    critX100, spawnGemOnKillEnemy, missBulletEnemy, increaseDamageOnBoss, spawnEquipmentOnKillBox)

/// What a level-up can offer.
enum class TalentID {
  magnetic,
  sawBlade,
  oilBottle,
  lightning,
  cannon,
  superCannon,
  magnet,
  heal,
  chainSaw,
  slashVortex,
  axe,
  blackHole,
  bracer,
  drillShot,
  energyCube,
  energyDrink,
  mines,
  rocket,
  laser,
  laserVortex,
  missile,
  earthquake,
  penetrating,
  raphenAttack,
  andorAttack,
  woodieAttack,
  fidenAttack,
  hadadAttack,
  sawberAttack,
  bladeUltimate,
  bulletRain,
  burnFiden,
  circleLightning,
  drillSawber,
  kanikaAttack,
  kanikaLaserVortex,
  percentageCrit,
  boosterExps,
  groveAttack,
  groveTurrent
};
BOOST_DESCRIBE_ENUM(TalentID, magnetic, sawBlade, oilBottle, lightning, cannon, superCannon, magnet, heal, chainSaw,
                    slashVortex, axe, blackHole, bracer, drillShot, energyCube, energyDrink, mines, rocket, laser,
                    laserVortex, missile, earthquake, penetrating, raphenAttack, andorAttack, woodieAttack, fidenAttack,
                    hadadAttack, sawberAttack, bladeUltimate, bulletRain, burnFiden, circleLightning, drillSawber,
                    kanikaAttack, kanikaLaserVortex, percentageCrit, boosterExps, groveAttack, groveTurrent)

/// Boards that open by themselves and count how often they did.
enum class BoardID { rate };
BOOST_DESCRIBE_ENUM(BoardID, rate)

/// The menu's guided steps.
enum class TutorialID { menu_stage_2, select_equipment, menu_stage3, backup };
BOOST_DESCRIBE_ENUM(TutorialID, menu_stage_2, select_equipment, menu_stage3, backup)

/// What kind of run the play scene holds.
enum class GameMode { none, normal, arena, tryHero, endless, fightboss };
BOOST_DESCRIBE_ENUM(GameMode, none, normal, arena, tryHero, endless, fightboss)

/// The difficulty of a stage.
enum class GameLevel { normal, hard, veryhard };
BOOST_DESCRIBE_ENUM(GameLevel, normal, hard, veryhard)

/// The tab that shows a quest. Only daily quests start again.
enum class QuestType { none = -1, daily, battle, general, heroes };
BOOST_DESCRIBE_ENUM(QuestType, none, daily, battle, general, heroes)

}  // namespace tf
