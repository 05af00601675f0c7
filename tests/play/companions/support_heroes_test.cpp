/*
 * Saves a team of support heroes, starts a run and checks the followers that appear beside the
 * hero. The hero's own attack is switched off in both tests, so it can't take the hits meant for
 * the followers. One test covers slots and each follower's weapon, the other a follower's death
 * and return.
 */
#include "core/save/game_datas.h"
#include "play/combat/hit.h"
#include "play/combat/object_init.h"
#include "play/companions/hero_auto.h"
#include "play/dummy.h"
#include "play/heroes/sawber/sawber_attack.h"
#include "support/play_test.h"

namespace tf {
namespace {

using SupportHeroesTest = PlayTest;

TEST_F(SupportHeroesTest, SevenKeepTheirSlotsAndFightWhileBadEntriesAreLeftOut) {
  // These entries have no hero or lie in slots 9 and 0; only the seven added below, in slots 1 to
  // 7, may become followers.
  std::vector<HeroTeamStruct> team{{HeroID::none, 8}, {HeroID::hero2, 9}, {HeroID::hero2, 0}};
  for (int slot = 1; slot <= 7; ++slot) team.push_back({static_cast<HeroID>(slot + 1), slot});
  GameDatas::SetHeroesTeam(HeroID::hero1, team);
  StartRun();
  Hero().Find("tank/attack")->SetActive(false);
  Hero().SetPosition({0, 10});
  StepSeconds(1);
  const std::vector<Hero_Auto*> followers = World::FindAll<Hero_Auto>();
  ASSERT_EQ(followers.size(), 7U);
  EXPECT_LT(Distance(followers[2]->Position(), {0, 12.5F}), 0.11F);

  // All are switched off first, so that each then fights alone and a hit can be put down to it.
  for (Hero_Auto* follower : followers) follower->Object().SetActive(false);
  for (Hero_Auto* follower : followers) {
    follower->Object().SetActive(true);
    follower->Get<ObjectInit>()->InitObject();
    Dummy& enemy = Dummy::At(follower->Position() + Vec2(0.4F, 0.9F));
    WaitUntil(follower->Get<Hero_Data>()->database->heroName + "'s hit", [&] { return !enemy.hits.empty(); });
    enemy.Object().SetActive(false);
    follower->Object().SetActive(false);
    StepSeconds(2);
  }
}

TEST_F(SupportHeroesTest, AFallenOneReturnsToItsSlotWithItsBladesAndTheBoostsTakenMeanwhile) {
  GameDatas::SetHeroesTeam(HeroID::hero1, {{HeroID::hero3, 1}});
  StartRun();
  Hero().Find("tank/attack")->SetActive(false);
  SceneObject& sawber = World::Find<Hero_Auto>()->Object();
  const auto& attack = *sawber.GetInChildren<Sawber_Attack>();
  const float cooldown = attack.timeAttack();
  Hit(sawber, {1e6F});
  GamePlay_Data::AddTalent(TalentID::energyCube);
  Hero().SetPosition({-10, 0});
  // The return is due about 16 seconds after the fall: still away at 15.9, back within the next 10
  // steps.
  StepSeconds(15.9F);
  EXPECT_FALSE(sawber.IsActive());
  ASSERT_TRUE(WaitUntil("its return", [&] { return sawber.IsActive(); }, 10));
  // Slot 1 lies 2.5 to the right of the hero, who moved to x = -10 in the meantime.
  EXPECT_EQ(sawber.Position(), Vec2(-7.5F, 0));
  EXPECT_TRUE(sawber.Get<Base_Data>()->isLife());
  EXPECT_LT(attack.timeAttack(), cooldown);

  StepSeconds(1);
  // Moves the attack point five units to the other side, away from the enemy placed 1.2 to the
  // right.
  attack.posAttack->SetPosition(sawber.Position() - attack.rightFindTargets->Object().Right() * 5.0F);
  const Dummy& enemy = Dummy::At(sawber.Position() + attack.rightFindTargets->Object().Right() * 1.2F);
  StepSeconds(2);
  EXPECT_NEAR(Count(enemy.hits), 10, 1);
}

}  // namespace
}  // namespace tf
