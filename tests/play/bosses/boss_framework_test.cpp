/*
 * Plays bosses against the sparring hero and checks what bosses share: the rhythm of the
 * controller, the slam's aim and scaling, and the leavings of a death. The tests begin with
 * StartSparring, set up a boss, let time run in steps and then read wounds, a log or the scene.
 */
#include "play/bosses/boss_attack_area.h"
#include "play/bosses/boss_controller.h"
#include "play/combat/character_pointer_movement.h"
#include "play/combat/object_init.h"
#include "play/items/talent_spin_box.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using BossFrameworkTest = SparringTest;

// Appends its letter to a shared log when it acts, so the order of turns can be read as a string.
// The returned 1 fits the expected pace of one turn a second.
struct NotedAction : Component, IBossAction {
  bool CanAction() const override { return ready; }
  float Action() override {
    *log += letter;
    return 1;
  }

  std::string* log = nullptr;
  char letter = 0;
  bool ready = true;
};

TEST_F(BossFrameworkTest, TheControllerWaitsOutTheEntranceThenAlternatesAndRepeatsOnlyWithoutAChoice) {
  StartSparring();
  SceneObject& boss = World::Create("boss");
  // Inactive until both actions have their letter and log, so no turn can write through a null
  // log.
  boss.SetActive(false);
  boss.Add<Base_Data>().healthy = 1;
  const Boss_Controller& controller = boss.Add<Boss_Controller>();
  std::string log;
  for (const char letter : {'a', 'b'}) {
    NotedAction& action = boss.Add<NotedAction>();
    action.log = &log;
    action.letter = letter;
  }
  boss.SetActive(true);
  boss.Add<ObjectInit>().InitObject();
  StepSeconds(1.9F);
  EXPECT_FALSE(controller.IsVisible());
  StepSeconds(5.6F);
  EXPECT_TRUE(controller.IsVisible());
  EXPECT_THAT(log, testing::AnyOf("ababab", "bababa"));

  log.clear();
  // Get finds the first action added, 'a'. With that one unable to act, 'b' has to repeat itself,
  // and after the health is set to 0 three more seconds add nothing.
  boss.Get<NotedAction>()->ready = false;
  StepSeconds(3);
  boss.Get<Base_Data>()->SetHpCurrent(0);
  StepSeconds(3);
  EXPECT_EQ(log, "bbb");
}

TEST_F(BossFrameworkTest, TheSlamLandsWhereTheHeroStoodAndGrowsWithTheFight) {
  StartSparring();
  GameSetup::Current() = {3, GameLevel::normal, GameMode::fightboss, 2};
  auto& slam = *PlaceIdleBoss(*this, "bosses/boss1", {0, 7}).Get<Boss1_AttackArea>();
  slam.Action();
  EXPECT_TRUE(WaitForWound(slam.damage * 1.4F * 1.2F, 3));

  wounds.clear();
  slam.Object().SetPosition({0, 7});
  Hero().SetPosition({0, 0});
  slam.Action();
  // The hero leaves right after the slam has begun, yet it must still land within 0.5 of the
  // origin, where he stood.
  Hero().SetPosition({0, -4.5F});
  StepSeconds(3);
  EXPECT_TRUE(wounds.empty());
  EXPECT_LT(Length(slam.posCheck()), 0.5F);
  EXPECT_FALSE(Find("warningObject"));
}

TEST_F(BossFrameworkTest, TheSlamsMarkGoesEvenWhenTheBarrierHoldsTheDashBack) {
  StartSparring();
  auto& slam = *PlaceIdleBoss(*this, "bosses/boss1", {5, 7}).Get<Boss1_AttackArea>();
  Hero().SetPosition({BossBarrier::Instance->data().width / 2 - 0.1F, -7});
  slam.Action();
  Hero().SetPosition({0, 0});
  ASSERT_TRUE(Find("warningObject"));
  StepSeconds(3);
  // A walk that is still pending shows that the dash back never arrived, so the mark cannot depend
  // on its arrival.
  ASSERT_TRUE(slam.Get<CharacterPointerMovement>()->action());
  EXPECT_FALSE(Find("warningObject"));
}

TEST_F(BossFrameworkTest, ADeadBossDropsByItsPlaceInTheRunFadesAndComesBackWhole) {
  StartSparring();
  // The last boss goes first: a box dropped by the other could otherwise still lie there and spoil
  // the count of 0.
  for (const bool isLast : {true, false}) {
    SceneObject& boss = Place("bosses/boss1", {0, 8});
    EXPECT_TRUE(boss.Get<Collider>()->IsEnabled());
    EXPECT_EQ(boss.GetInChildren<Skeleton>()->color, kWhite);
    boss.Get<Boss_Controller>()->isLast = isLast;
    Kill(boss);
    EXPECT_EQ(CountOf<TalentSpinBox>(), isLast ? 0 : 1);
    StepSeconds(2.4F);
    EXPECT_EQ(GamePlay_SpawnEnemies::Instance->enemiesActivate.size(), 1);
    StepSeconds(0.2F);
    EXPECT_TRUE(GamePlay_SpawnEnemies::Instance->enemiesActivate.empty());
  }
}

}  // namespace
}  // namespace tf
