/*
 * Checks the weapons, talents and skills of the playable heroes against witnesses that remember
 * every hit and its dealer. A hero can have an attack, a talent weapon and a skill going at once,
 * so hits are told apart by the name of the object that dealt them. Two parameterised tests hold
 * each hero to the same broad promises through a table of kits; the tests after them pin down
 * details of single heroes. Heroes are selected before the run starts, and talents are taken while
 * it is under way.
 */
#include "core/catalogue/hero_talents.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "play/combat/hit.h"
#include "play/heroes/andor/andor_attack.h"
#include "play/heroes/andor/andor_skill.h"
#include "play/heroes/grove/grove_turrent_attack.h"
#include "play/heroes/hadad/circle_lightning.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/growing_shot.h"
#include "play/projectiles/strike.h"
#include "support/play_test.h"

namespace tf {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

/// A target that notes who dealt each hit, since a hero has several weapons going at once.
class Witness : public Component, public IDamageable {
 public:
  static Witness& At(Vec2 position) {
    SceneObject& object = World::Create("witness");
    object.SetPosition(position);
    object.SetLayer(Layer::Named("Enemy"));
    // As a trigger the collider can be hit without pushing anything aside, so a ring of witnesses
    // doesn't hem the hero in.
    object.Add<CircleCollider>().SetTrigger(true);
    return object.Add<Witness>();
  }

  void TakeDamage(Damager damager) override { all.push_back(damager); }
  void Forget() { all.clear(); }
  /// The plain damage of each hit from a dealer on that object of the hero.
  std::vector<float> From(std::string_view dealer) const {
    std::vector<float> damages;
    for (const Damager& hit : all) {
      // Hits that name no taker can't be put down to a weapon and are left out. Critical hits are
      // halved, so one of 20 is listed as 10 and compares equal to a plain hit.
      if (hit.taker && hit.taker->Object().name == dealer)
        damages.push_back(hit.damage / (hit.info == DamagerInfo::crit ? 2 : 1));
    }
    return damages;
  }

 private:
  std::vector<Damager> all;
};

/// Something in the enemies' layer that has no intake and is no circle, which every weapon passes over.
void Scenery(Vec2 position) {
  SceneObject& object = World::Create("scenery");
  object.SetPosition(position);
  object.SetLayer(Layer::Named("Enemy"));
  object.Add<BoxCollider>().SetTrigger(true);
}

class HeroAttacksTest : public PlayTest {
 protected:
  void StartAs(HeroID heroID) {
    GameDatas::SetHeroSelected(heroID);
    StartRun();
  }
  // Each AddTalent call raises the talent by one level, so levels add up over several calls.
  static void Take(TalentID talent, int levels) {
    for (int i = 0; i < levels; ++i) GamePlay_Data::AddTalent(talent);
  }
  // Read from the hero's current data at the time of the call, so expected values follow his
  // present level.
  static float Damage() { return Hero().Get<Hero_Data>()->currentData().damage; }
  static Hero_Skill& Skill() { return *Hero().Get<Hero_Skill>(); }
};

// What the shared tests need to know about one hero. The dealer names must match the names of the
// scene objects, since Witness::From compares them as text.
struct Kit {
  HeroID hero;
  TalentID attackTalent;
  TalentID talent;
  /// The objects that deal the hero talent's hits and the skill's.
  const char* talentDealer;
  const char* skillDealer;
  // Whether the skill shows as running 0.45 seconds after the key is pressed; for two of the
  // heroes it doesn't.
  bool reportsSkilling;
};

// Runs every TEST_P below once for each kit in the list further down.
class EveryHeroTest : public HeroAttacksTest, public testing::WithParamInterface<Kit> {};

TEST_P(EveryHeroTest, HitsWithItsAttackAtOnceWithItsTalentOnceTakenAndWithItsSkillUntilThatEnds) {
  const Kit& kit = GetParam();
  StartAs(kit.hero);
  std::vector<Witness*> ring;
  // Twelve witnesses stand 30 degrees apart at 2.2 units, so a weapon finds a target whichever way
  // it turns. The scenery stands just behind them at 2.6.
  for (int i = 0; i < 12; ++i) ring.push_back(&Witness::At(Direction(90 + 30.0F * static_cast<float>(i)) * 2.2F));
  for (int i = 0; i < 4; ++i) Scenery(Direction(45 + 90.0F * static_cast<float>(i)) * 2.6F);
  const auto hitsFrom = [&](std::string_view dealer) {
    return std::accumulate(ring.begin(), ring.end(), 0,
                           [&](int sum, const Witness* one) { return sum + Count(one->From(dealer)); });
  };
  StepSeconds(3);
  EXPECT_GT(hitsFrom("attack"), 0);
  // Before the talent is taken its weapon must not have dealt anything, which also shows that the
  // dealer's name isn't shared with the attack.
  EXPECT_EQ(hitsFrom(kit.talentDealer), 0);

  Take(kit.talent, 1);
  StepSeconds(2);
  EXPECT_GT(hitsFrom(kit.talentDealer), 0);

  // The count doesn't start from zero for every hero: the first one's skill shares its dealer with
  // the ordinary attack.
  const int before = hitsFrom(kit.skillDealer);
  PressKey(Key::space);
  StepSeconds(0.45F);
  EXPECT_EQ(Skill().IsSkilling(), kit.reportsSkilling);
  StepSeconds(7);
  const int after = hitsFrom(kit.skillDealer);
  EXPECT_GT(after, before + 20);
  EXPECT_FALSE(Skill().IsSkilling());
  StepSeconds(2);
  // Once the skill is over its dealer must fall silent. The first hero is allowed 3 more hits,
  // because there the dealer is the attack itself, which carries on.
  EXPECT_LE(hitsFrom(kit.skillDealer), after + (kit.hero == HeroID::hero1 ? 3 : 0));
}

TEST_P(EveryHeroTest, ItsAttackDealsACrowdMoreWithItsTalentAndFarMoreAtTheTopLevel) {
  StartAs(GetParam().hero);
  std::vector<Witness*> crowd;
  // Turning by 137.5 degrees each time while the radius grows with the square root spreads the
  // crowd evenly, from 1 unit out to about 6.8, so that wider, longer and denser attacks all gain
  // from it.
  for (int i = 0; i < 150; ++i) crowd.push_back(&Witness::At(Direction(137.5F * i) * std::sqrt(1 + i * 0.3F)));
  // Raises the talent to the level, forgets earlier hits and adds up six seconds of attack damage.
  // Levels can't be taken back, so calls have to go from low to high; that is why the first two
  // results are stored before the top level is measured.
  const auto dealtAt = [&](int level) {
    Take(GetParam().attackTalent, level - TalentLevel(GetParam().attackTalent));
    for (Witness* one : crowd) one->Forget();
    StepSeconds(6);
    float sum = 0;
    for (const Witness* one : crowd) {
      for (const float damage : one->From("attack")) sum += damage;
    }
    return sum;
  };
  const float untrained = dealtAt(0);
  const float first = dealtAt(1);
  EXPECT_GT(first, 1.1F * untrained);
  // The top level is held against the first level, not against the untrained attack: if level one
  // deals 110, more than 165 is needed.
  EXPECT_GT(dealtAt(kMaxTalentLevel), 1.5F * first);
}

// One row for each hero. "hero" as a dealer means that the hits come from the hero object itself
// and not from a child. The last argument names each test run after its hero.
INSTANTIATE_TEST_SUITE_P(
    Heroes, EveryHeroTest,
    testing::Values(Kit{HeroID::hero1, TalentID::raphenAttack, TalentID::superCannon, "rockets", "attack", true},
                    Kit{HeroID::hero2, TalentID::hadadAttack, TalentID::circleLightning, "rings", "hero", true},
                    Kit{HeroID::hero3, TalentID::sawberAttack, TalentID::drillSawber, "auger", "hero", false},
                    Kit{HeroID::hero4, TalentID::andorAttack, TalentID::bladeUltimate, "blades", "hero", true},
                    Kit{HeroID::hero5, TalentID::kanikaAttack, TalentID::kanikaLaserVortex, "vortex", "spokes", true},
                    Kit{HeroID::hero6, TalentID::woodieAttack, TalentID::bulletRain, "barrage", "hero", true},
                    Kit{HeroID::hero7, TalentID::fidenAttack, TalentID::burnFiden, "strikes", "hero", false},
                    Kit{HeroID::hero8, TalentID::groveAttack, TalentID::groveTurrent, "garden", "hero", true}),
    [](const auto& info) { return std::string(EnumName(info.param.hero)); });

TEST_F(HeroAttacksTest, RaphenTurnsToTheNearestInRangeBeforeHeShootsAndHisTalentAddsArrows) {
  StartAs(HeroID::hero1);
  const Witness& outside = Witness::At({0, 7.1F});
  StepSeconds(2);
  // Inactive bullets are searched as well, so an empty result means that none was fired, not
  // merely that none is in flight.
  EXPECT_THAT(World::FindAll<Bullet>(Inactive::include), IsEmpty());

  const Witness& far = Witness::At({4, 0});
  const Witness& behind = Witness::At({0, -2});
  WaitUntil("an arrow", [] { return World::Find<Bullet>(); });
  StepSeconds(0.3F);
  // The nearer witness is behind the hero, and a single arrow worth three times his damage reaches
  // it.
  EXPECT_THAT(behind.From("attack"), testing::ElementsAre(3 * Damage()));
  Take(TalentID::raphenAttack, 3);
  StepSeconds(0.4F);
  // Four hits in all: the one from before and three more from the next shot, now that the talent
  // adds arrows.
  EXPECT_THAT(behind.From("attack"), SizeIs(4));
  EXPECT_THAT(far.From("attack"), IsEmpty());
  EXPECT_THAT(outside.From("attack"), IsEmpty());
}

TEST_F(HeroAttacksTest, TheEnergyCubeSpeedsASwingUpWithItsCooldown) {
  StartAs(HeroID::hero8);
  // Counts the steps from the start of the attack animation to the appearance of the spikes. It
  // waits for a rest first, or the count could begin in the middle of a swing; kPatience ends the
  // loop if no spikes come.
  const auto framesOfASwing = [&] {
    const Skeleton& turret = *Hero().Find("tank/attack")->GetInChildren<Skeleton>();
    WaitUntil("a rest", [&] { return turret.Current(kAttackTrack).empty() && !World::Find<GroundSpikes>(); });
    WaitUntil("a swing", [&] { return !turret.Current(kAttackTrack).empty(); });
    int frames = 0;
    for (; !World::Find<GroundSpikes>() && frames < kPatience; ++frames) Step();
    return frames;
  };
  const int usual = framesOfASwing();
  Take(TalentID::energyCube, 3);
  // The cube must shorten the swing itself and not just the pause between two swings.
  EXPECT_LT(framesOfASwing(), usual);
}

TEST_F(HeroAttacksTest, RaphensDrillKnocksBackWhatItTouches) {
  StartAs(HeroID::hero1);
  SceneObject& beetle = Place("enemies/beetle", {0, 1.3F});
  // With the attack switched off, damage and push can only come from touching the hero. The beetle
  // starts at 1.3 and must be beyond 1.6 twelve steps later.
  Hero().Find("tank/attack")->SetActive(false);
  Step(12);
  EXPECT_LT(beetle.Get<Base_Data>()->hpCurrent(), beetle.Get<Base_Data>()->maxHp);
  EXPECT_GT(beetle.Position().y, 1.6F);
}

TEST_F(HeroAttacksTest, AndorFansHisSlashesAndStrikesNothingOnceHisTargetIsGone) {
  StartAs(HeroID::hero4);
  Witness& target = Witness::At({0, 5});
  Step();
  Take(TalentID::andorAttack, 3);
  WaitUntil("slashes", [] { return World::Find<Slash>(); });
  std::vector<int> headings;
  for (const Slash* slash : World::FindAll<Slash>()) headings.push_back(RoundToInt(slash->Object().Rotation()));
  // Index 2 belongs to the third level. The slashes go straight on, then to either side: a value
  // of 20 gives 0, 20 and -20.
  const int fan = Hero().GetInChildren<Andor_Attack>()->database->degreeChainSaw[2];
  EXPECT_THAT(headings, testing::ElementsAre(0, fan, -fan));

  StepSeconds(0.55F);
  // The target disappears after the first slashes have been made. Shortly afterwards no slash may
  // exist, neither an old one nor a new one aimed at the empty place.
  target.Object().SetActive(false);
  StepSeconds(0.3F);
  EXPECT_THAT(World::FindAll<Slash>(), IsEmpty());
}

TEST_F(HeroAttacksTest, AndorAndGroveTakeNoHitWhileTheirSkillRuns) {
  for (const HeroID heroID : {HeroID::hero4, HeroID::hero8}) {
    StartAs(heroID);
    Skill().Action();
    StepSeconds(1);
    // The same enormous hit is dealt twice: during the skill it must do nothing, and after the
    // skill it must bring the hero down, which shows that the first would have been deadly.
    Hit(Hero(), {1e6F});
    EXPECT_TRUE(Hero().IsActive());
    WaitUntil("the skill's end", [] { return !Skill().IsSkilling(); });
    Hit(Hero(), {1e6F});
    EXPECT_FALSE(Hero().IsActive());
  }
}

TEST_F(HeroAttacksTest, AndorCastingAgainEndsTheRollUnderWay) {
  StartAs(HeroID::hero4);
  const Witness& target = Witness::At({0, 3.4F});
  auto& skill = *Hero().Get<Andor_Skill>();
  skill.Action();
  StepSeconds(1);
  // The second cast stops the roll of the first before its own begins, so right after the call the
  // hero isn't rolling and the spin is hidden.
  skill.Action();
  EXPECT_FALSE(skill.IsRolling() || skill.spinObj->IsActive());
  // Hits from the interrupted roll are set aside, so the next check measures the second cast
  // alone.
  const int before = Count(target.From("hero"));
  StepSeconds(4);
  // The full roll strikes ten times a second: with a timeMainSkill of 3 that makes 30 hits, give
  // or take one.
  EXPECT_NEAR(Count(target.From("hero")) - before, 10 * Hero().Get<Hero_Data>()->StatsAs<AndorData>().timeMainSkill, 1);
  EXPECT_THAT(target.From("hero"), Each(2 * skill.damager().damage));
}

TEST_F(HeroAttacksTest, HadadsTopRingHitsGoingOutAndComingBackButNotWhenItEnds) {
  StartAs(HeroID::hero2);
  const Witness& outer = Witness::At({5.5F, 0});
  const Witness& inner = Witness::At({0, 1.5F});
  // Six levels bring the ring to its top form, in which it travels out and returns.
  Take(TalentID::circleLightning, 6);
  StepSeconds(2.8F);
  EXPECT_FALSE(World::Find<CircleLightning>());
  // The outer witness is passed on the way out and again on the way back. The inner one must count
  // a single hit, with none added when the ring ends.
  EXPECT_THAT(outer.From("rings"), SizeIs(2));
  EXPECT_THAT(inner.From("rings"), SizeIs(1));
}

TEST_F(HeroAttacksTest, KanikaFiresAtNoMoreThanThreeAndHoldsFireDuringHerSkill) {
  StartAs(HeroID::hero5);
  std::vector<Witness*> far;
  // Five targets at 9 units, 72 degrees apart, are two more than she may fire at.
  for (int i = 0; i < 5; ++i) far.push_back(&Witness::At(Direction(72.0F * static_cast<float>(i)) * 9.0F));
  // Counts the witnesses that were hit and not the hits, so repeated shots at one target don't
  // raise it.
  const auto hits = [&] {
    return std::ranges::count_if(far, [](const Witness* one) { return !one->From("attack").empty(); });
  };
  Skill().Action();
  StepSeconds(3);
  // Nothing from the attack lands while the skill runs; in the 1.8 seconds that follow, exactly
  // three of the five are hit.
  EXPECT_EQ(hits(), 0);
  StepSeconds(1.8F);
  EXPECT_EQ(hits(), 3);
}

TEST_F(HeroAttacksTest, FidensBreathBurnsFiveTimesAheadAndNeverBehind) {
  StartAs(HeroID::hero7);
  // Nearer than the one ahead, at 2 against 2.5, so it isn't distance that spares it.
  const Witness& behind = Witness::At({0, -2});
  const Witness& ahead = Witness::At({0, 2.5F});
  WaitUntil("a breath", [&] { return !ahead.From("attack").empty(); });
  StepSeconds(1);
  // One breath makes five burns within the second, each worth his plain damage.
  EXPECT_THAT(ahead.From("attack"), testing::AllOf(SizeIs(5), Each(Damage())));
  EXPECT_THAT(behind.From("attack"), IsEmpty());
}

TEST_F(HeroAttacksTest, GrovesSproutsComeInAGroupAndGoWhenTheirTimeIsUp) {
  StartAs(HeroID::hero8);
  const auto* record = ResourcesData::GetTalentDatabase<GroveTurrentDatabase>(TalentID::groveTurrent);
  Take(TalentID::groveTurrent, 2);
  // The arrays count from zero, so index 1 holds the figures for level 2. At the end of that
  // lifetime the whole group still stands, and one second later none of it may be left.
  StepSeconds(record->timeLifes[1]);
  EXPECT_THAT(World::FindAll<Grove_Turrent_Attack>(), SizeIs(record->counTurrents[1]));
  StepSeconds(1);
  EXPECT_THAT(World::FindAll<Grove_Turrent_Attack>(), IsEmpty());
}

}  // namespace
}  // namespace tf
