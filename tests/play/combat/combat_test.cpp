/*
 * Builds small fighters from text templates and checks the parts that combat rests on: health and
 * its bar, shields, hit effects, target search and walking. Hit sends damage to a fighter, whose
 * components then update the health, the bar and the knock-down event. ObjectInit begins and ends
 * a life, and several tests cross that border to see what is reset and what is kept.
 */
#include "core/pools/pooling_manager.h"
#include "play/combat/base_take_damage.h"
#include "play/combat/blood.h"
#include "play/combat/character_pointer_movement.h"
#include "play/combat/find_target.h"
#include "play/combat/hit.h"
#include "play/combat/object_init.h"
#include "play/dummy.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class CombatTest : public EngineTest {
 protected:
  // A fighter with 100 health, a shield bubble that starts hidden and a bar whose place is 1 unit
  // below it. Its collider has a radius of 0.6, which matters to the search test.
  SceneObject& Fighter(Vec2 position = {}) {
    SceneObject& fighter = Make(R"(
layer: Enemy
ObjectInit: {initAwake: true}
CircleCollider: {radius: 0.6, trigger: true}
Base_Data: {healthy: 100}
Base_Shield: {shieldObj: bubble}
Base_TakeDamage: {}
children:
  bubble: {active: false}
  blood:
    position: [0, -1]
    Blood: {hpBar: bar}
    BloodFollower: {connectObj: tether}
    children: {bar: {Image: {}}, tether: {}}
)");
    fighter.SetPosition(position);
    return fighter;
  }
  static float Hp(const SceneObject& fighter) { return fighter.Get<Base_Data>()->hpCurrent(); }
};

TEST_F(CombatTest, HitsWoundAndHealUntilTheOneKnockDownOfALife) {
  SceneObject& fighter = Fighter();
  const Image& bar = *fighter.GetInChildren<Image>();
  int knockDowns = 0;
  fighter.Get<Base_TakeDamage>()->onKnockedDown.Add({kNoOwner, [&] { ++knockDowns; }});
  // Negative damage heals up to the maximum: 70 + 50 is cut to 100. The blow of 130 leaves -30,
  // and after that neither damage nor healing changes the health until a new life begins.
  for (const auto& [damage, hp] : {std::pair{30.0F, 70.0F}, {-50, 100}, {130, -30}, {10, -30}, {-500, -30}}) {
    Hit(fighter, {damage});
    EXPECT_EQ(Hp(fighter), hp) << "after " << damage;
    EXPECT_FLOAT_EQ(bar.fillAmount, std::max(hp, 0.0F) / 100);
    EXPECT_EQ(bar.Object().IsActive(), hp > 0);
  }
  EXPECT_EQ(knockDowns, 1);

  fighter.Get<ObjectInit>()->InitObject();
  Hit(fighter, {100});
  EXPECT_EQ(knockDowns, 2);
}

TEST_F(CombatTest, ShieldPeriodsStackAndEndWithTheLife) {
  SceneObject& fighter = Fighter();
  auto& shield = *fighter.Get<Base_Shield>();
  shield.Shield(1);
  Hit(fighter, {10});
  StepSeconds(0.5F);
  shield.Shield(1);
  // The first period ends half a second from here and the second a full second, so the shield must
  // hold for 60 frames. Periods overlap; their lengths are not added.
  EXPECT_NEAR(StepUntil([&] { return !shield.IsShield(); }), 60, 1);
  EXPECT_EQ(Hp(fighter), 100);

  shield.Shield(1);
  fighter.Get<ObjectInit>()->DestroyObject();
  fighter.SetActive(true);
  EXPECT_FALSE(shield.shieldObj->IsActive());
  // Long enough for the period cut off by the death to have run out, so that nothing left of it
  // can end or cancel the new shield.
  StepSeconds(2);
  shield.Shield(1);
  EXPECT_TRUE(shield.IsShield());
}

TEST_F(CombatTest, AHitsEffectAndTextSitOnTheVictimAndDoNotReturnWithItsNextLife) {
  Make("PoolingManager: {sources: [play/hit_texts/CritHit]}");
  SceneObject& fighter = Fighter();
  Hit(fighter, {1, nullptr, DamagerInfo::crit, Template::Load("play/effects/hit")});
  ASSERT_TRUE(fighter.Find("hit") && fighter.Find("CritHit"));
  EXPECT_FLOAT_EQ(fighter.Find("hit")->LocalScale().x, 4);

  fighter.Get<ObjectInit>()->DestroyObject();
  fighter.SetActive(true);
  EXPECT_FALSE(fighter.Find("hit") || fighter.Find("CritHit"));
}

TEST_F(CombatTest, TheTrailingBarHidesWithItsFighterAndKeepsItsPlaceFromLifeToLife) {
  SceneObject& fighter = Fighter();
  const SceneObject& bar = *fighter.Find("blood");
  Step();
  fighter.SetPosition({5, 0});
  Step();
  // After one frame the bar has covered less than 1 of the 5 units. Hiding the fighter now, in
  // mid-trail, must not turn this lag into the bar's new resting offset.
  EXPECT_LT(bar.Position().x, 1);
  fighter.SetActive(false);
  Step();
  EXPECT_FALSE(bar.IsActive());
  fighter.SetActive(true);
  StepSeconds(2);
  EXPECT_LT(Distance(bar.Position(), {5, -1}), 0.01F);
}

TEST_F(CombatTest, ASearchAcceptsOnlyLivingVisibleTargetsWhosePivotIsInside) {
  struct Hider : Component, IVisible {
    bool IsVisible() const override { return false; }
  };
  SceneObject& far = Fighter({0, 2.999F});
  SceneObject& near = Dummy::At({1, 0}).Object();
  // Its collider reaches into the circle, but its pivot lies exactly at the range of 3 and is
  // refused, while 2.999 is accepted. The next three fail for being dead, hidden and on another
  // layer.
  Fighter({3, 0});
  Hit(Fighter({0.5F, 0}), {100});
  Fighter({0.5F, 0}).Add<Hider>();
  Dummy::At({0.5F, 0}, "Item");

  auto& search = World::Create("search").Add<Area_FindTarget>();
  search.Range = 3;
  search.layerTarget = LayerMask::Named({"Enemy"});
  EXPECT_THAT(search.FindTargets(), UnorderedElementsAre(&far, &near));
  EXPECT_EQ(search.FindTargetNearest(), &near);
  near.SetActive(false);
  EXPECT_FALSE(search.AcceptTarget(&near));
  EXPECT_THAT(search.FindTargets(), ElementsAre(&far));
}

TEST_F(CombatTest, AWalkArrivesOnceAtItsCombinedSpeedEvenWithNoStoppingDistance) {
  SceneObject& walker =
      Make("{position: [30, 30], RigidBody: {}, CircleCollider: {}, CharacterPointerMovement: {speed: 2}}");
  auto& mover = *walker.Get<CharacterPointerMovement>();
  mover.speedDynamic = {kNoOwner, [] { return 1.5F; }};
  int arrivals = 0;
  // The way is 3.6 by 4.8, so 6 units long. The speed is 2 * 1.5 * 2 = 6 units a second, which
  // makes one second, or about 60 frames.
  mover.SetDestination({33.6F, 34.8F}, {kNoOwner, [&] { ++arrivals; }}, 2);
  EXPECT_NEAR(StepUntil([&] { return !mover.action(); }), 61, 1);
  // A few more frames would show a second arrival if the walker overshot its goal and came back.
  Step(5);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace tf
