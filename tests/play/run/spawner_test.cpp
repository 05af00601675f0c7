/*
 * Runs the enemy spawner on a small table made by the fixture and checks when, where and how
 * strong enemies and bosses appear, and how a run is won. The constructor puts the table into the
 * catalogue; a test then adjusts it, calls Begin to open the scene, and steps time or clears the
 * field until something happens. Settings and table changes therefore come before Begin. The
 * catalogue's own validation is tested apart, without a scene.
 */
#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/game_settings.h"
#include "core/catalogue/resources_data.h"
#include "online/arena/arena_setup.h"
#include "play/bosses/boss_controller.h"
#include "play/combat/base_data.h"
#include "play/combat/object_init.h"
#include "play/heroes/hero_motor.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_spawn_enemies.h"
#include "support/play_test.h"

namespace tf {
namespace {

// Counted in frames, this is a minute of game time, used as the limit for waits on waves and
// bosses.
constexpr int kLongWait = 60 * Time::kFramesPerSecond;

/// Runs of one wave of beetles, round a hero who neither shoots nor dies.
class Spawner : public PlayTest {
 protected:
  Spawner() {
    table.maxEnemies = 3;
    table.sourcesWaves = {{{{beetle}}}};
    // One that summons nothing: the gems of its minions would bring up the talent board.
    table.bosses = {Template::Load("bosses/prism")};
    fight.dataSpawn = &table;
    ResourcesData& catalogue = ResourcesData::Instance();
    // The catalogue keeps the addresses of the fixture's members, so a later change to the table
    // reaches it without registering again. The lists filled with two entries also cover stage 2,
    // which Begin selects.
    catalogue.dataSpawnEnemies.assign(2, &table);
    catalogue.dataSpawnEnemiesEndless = {&table};
    catalogue.dataFightbosses.assign(2, &fight);
  }

  void Begin(GameMode mode, GameLevel level = GameLevel::normal) {
    GameSetup::Current() = {.stageSelected = 2, .gameLevel = level, .gameMode = mode};
    StartAt("GamePlay");
    // The harder levels open with this board, and time would stand still until it is closed.
    if (level != GameLevel::normal) GamePlay_Controller::Instance->CloseBoard("BoardDescribeLevel");
    GamePlay_Controller::Instance->Undead();
    Hero().Get<Hero_Motor>()->moveToCenter = false;
    // The hero's parts exist only once the scene has started, so their routines are stopped here
    // and not in the constructor.
    for (Component* part : Hero().GetAllInChildren<Component>()) part->StopRoutines();
  }

  static GamePlay_SpawnEnemies& Waves() { return *GamePlay_SpawnEnemies::Instance; }
  static int Alive() { return Count(Waves().enemiesActivate); }
  static int Bosses() { return Count(World::FindAll<Boss_Controller>()); }
  static bool HasEnded() { return GamePlay_Controller::Instance->endGame(); }

  void ClearTheFieldUntil(std::string_view what, const std::function<bool()>& condition) {
    WaitUntil(
        what,
        [&] {
          // The loop goes over a copy, because destroying an enemy can change the list of active
          // ones. The clearing is part of the condition, so it is repeated at each check and also
          // catches newcomers.
          for (SceneObject* enemy : std::vector(Waves().enemiesActivate)) enemy->Get<ObjectInit>()->DestroyObject();
          return condition();
        },
        kLongWait);
  }

  Template beetle = Template::Load("enemies/beetle");
  DataSpawnEnemies table;
  DataFightboss fight;
};

TEST(SpawnTables, ACatalogueThatLacksOneIsRejected) {
  ResourcesData catalogue;
  catalogue.mapDatabases.resize(20);
  catalogue.dataSpawnEnemies.resize(5);
  const std::array modes{&catalogue.dataSpawnEnemiesArena, &catalogue.dataSpawnEnemiesTryHero,
                         &catalogue.dataSpawnEnemiesEndless};
  // The lists are filled one at a time, and the catalogue has to stay invalid until the last has
  // its table.
  for (auto* tables : modes) {
    EXPECT_NE(catalogue.Validate(), "");
    tables->resize(1);
  }
  EXPECT_EQ(catalogue.Validate(), "");
  // Five tables are enough for the 20 maps, and four are too few.
  catalogue.dataSpawnEnemies.pop_back();
  EXPECT_NE(catalogue.Validate(), "");
}

TEST_F(Spawner, TheCapHoldsTheWaveBackButNotAnAddition) {
  // Five more beetles are due at 14 seconds, on top of the wave.
  table.enemySpawnAdditions = {{beetle, 5, 14}};
  Begin(GameMode::normal);
  StepSeconds(7.5F);
  EXPECT_EQ(Alive(), 0);
  StepSeconds(7);
  // At 14.5 seconds the wave is held at its cap of 3; a second later the addition has brought the
  // total to 3 + 5 = 8.
  EXPECT_EQ(Alive(), 3);
  StepSeconds(1);
  EXPECT_EQ(Alive(), 8);
}

TEST_F(Spawner, AWaveThickensInThreeStretches) {
  // The cap is lifted out of the way, so that the counts show the rate of the wave alone.
  table.maxEnemies = 1000;
  Begin(GameMode::normal);
  StepSeconds(8);
  // Seconds into the 180 of the wave; enemies a second: about 2 in the first third, 10 in the second, then 60.
  for (const auto& [second, fewest, most] : {std::tuple{30, 1, 3}, {90, 9, 11}, {150, 55, 61}}) {
    GamePlay_Data::SetTimeGame(TimeSpan::FromSeconds(second));
    // One second passes after the jump of the clock before counting, so that enemies caused by the
    // jump itself do not distort the rate.
    StepSeconds(1);
    const int before = Alive();
    StepSeconds(1);
    EXPECT_GE(Alive() - before, fewest) << second;
    EXPECT_LE(Alive() - before, most) << second;
  }
}

TEST_F(Spawner, EnemiesComeFromWhereThePlayerSteers) {
  Begin(GameMode::normal);
  Step();
  const auto countBehind = [&] {
    int behind = 0;
    for (int i = 0; i < 40; ++i) {
      const Vec2 offset = Waves().GenerateEnemy(beetle)->Position() - Hero().Position();
      EXPECT_NEAR(Length(offset), 14, 0.01F);
      // An enemy counts as behind when it lies outside the quarter circle centred on straight up;
      // the extra 0.1 degree allows for rounding.
      behind += std::abs(DeltaAngle(AngleOf(offset), 90)) > 45.1F;
    }
    return behind;
  };
  // Without steering, an even spread would put about 30 of the 40 outside that quarter, so more
  // than 20 is a loose lower bound.
  EXPECT_GT(countBehind(), 20);
  Press({400, 500});
  Step();
  // The finger moves straight up from where it was pressed, which steers the hero up and should
  // leave none behind.
  Move({400, 600});
  Step(2);
  EXPECT_EQ(countBehind(), 0);
}

TEST_F(Spawner, TheLastBossComesToAClearedFieldAndItsEndWinsTheStage) {
  GameSettings::Instance().fastSpawnBoss = true;
  Begin(GameMode::normal);
  WaitUntil("the boss", Bosses, kLongWait);
  // The boss is the one active enemy, so the beetles were gone before it came.
  EXPECT_EQ(Alive(), 1);
  EXPECT_TRUE(World::Find<Boss_Controller>()->isLast);
  EXPECT_NEAR(Distance(BossBarrier::Instance->data().position, Hero().Position()), 3, 0.5F);
  // Left alone for 12 seconds, the boss neither gets company nor lets the stage end; the win has
  // to come from its removal.
  StepSeconds(12);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_FALSE(HasEnded());
  ClearTheFieldUntil("the win", HasEnded);
  EXPECT_TRUE(Find("BoardVictory"));
}

TEST_F(Spawner, VeryHardBringsTwoBosses) {
  GameSettings::Instance().fastSpawnBoss = true;
  Begin(GameMode::normal, GameLevel::veryhard);
  WaitUntil("both bosses", [] { return Bosses() == 2; }, kLongWait);
}

TEST_F(Spawner, AStageWithoutBossesIsWonByEmptyingTheField) {
  GameSettings::Instance().fastSpawnBoss = true;
  table.bosses.clear();
  Begin(GameMode::normal);
  StepSeconds(14);
  // Time alone does not win the stage while beetles are still on the field.
  EXPECT_FALSE(HasEnded());
  ClearTheFieldUntil("the win", HasEnded);
}

TEST_F(Spawner, TheWaveToughensEnemiesAndMultipliesABoss) {
  GameSettings::Instance().fastSpawnBoss = true;
  // A second wave and boss are needed, because the strength is measured in wave 2 of the second
  // pass.
  table.sourcesWaves.push_back(table.sourcesWaves.front());
  table.bosses.push_back(table.bosses.front());
  Begin(GameMode::endless);
  ClearTheFieldUntil("the second pass", [] { return Waves().Loop() == 2; });
  ClearTheFieldUntil("its second wave", [] { return Waves().Wave() == 2; });
  const auto factorOf = [](std::string_view path) {
    const Base_Data& data = *Place(path, {0, 30}).Get<Base_Data>();
    // Dividing by the base value leaves the bare multiplier, whatever the enemy's own hit points
    // are.
    return data.maxHp / data.healthy;
  };
  EXPECT_FLOAT_EQ(factorOf("enemies/beetle"), 2.2F);
  // The boss gets twice the beetle's factor: 2 x 2.2 = 4.4.
  EXPECT_FLOAT_EQ(factorOf("bosses/boss1"), 4.4F);
  // Switching the mode within the same run keeps wave and pass as they are, so the different
  // factor is due to the mode alone.
  GameSetup::Current().gameMode = GameMode::normal;
  EXPECT_FLOAT_EQ(factorOf("enemies/beetle"), 0.483F);
}

TEST_F(Spawner, AnArenaRunBeforeAnyRoomIsKnownFightsAtTheLowestRank) {
  Begin(GameMode::arena);
  const Base_Data& data = *Place("enemies/beetle", {0, 30}).Get<Base_Data>();
  EXPECT_GT(data.hpCurrent(), 0) << "an enemy with no hit points can neither move nor die";
  EXPECT_FLOAT_EQ(data.maxHp / data.healthy, ArenaSetup::rankMin);
}

TEST_F(Spawner, TheEndlessModeStartsOver) {
  GameSettings::Instance().fastSpawnBoss = true;
  Begin(GameMode::endless);
  ClearTheFieldUntil("the second pass", [] { return Waves().Loop() == 2; });
  // The second pass begins again at wave 1, and the run goes on, where a normal stage would have
  // been won.
  EXPECT_EQ(Waves().Wave(), 1);
  EXPECT_FALSE(HasEnded());
}

TEST_F(Spawner, ABossFightsMinionsComeInsideTheBarrierAndStopWithTheBoss) {
  table.maxEnemies = 30;
  Begin(GameMode::fightboss);
  WaitUntil("the boss", Bosses, kLongWait);
  // The boss's own routines are stopped, so it does not act while the minions gather.
  World::Find<Boss_Controller>()->StopRoutines();
  WaitUntil("the minions", [&] { return Alive() == table.maxEnemies; }, kLongWait);

  const BossBarrierData barrier = BossBarrier::Instance->data();
  const Rect inside = Rect::Around(barrier.position, {barrier.width, barrier.height});
  StepSeconds(0.5F);
  for (const SceneObject* minion : Waves().enemiesActivate) EXPECT_TRUE(inside.Contains(minion->Position()));

  // From the banner on, the field is no longer cleared by the test, so finding nobody alive at the
  // win shows that the minions stopped coming.
  ClearTheFieldUntil("the banner", [] { return Waves().stageClearObj->IsActive(); });
  WaitUntil("the win", HasEnded);
  EXPECT_EQ(Alive(), 0);
}

}  // namespace
}  // namespace tf
