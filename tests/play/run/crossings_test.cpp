/*
 * Checks what crosses or falls on the field from outside the waves: side groups with their warning
 * signs, poison, the ice sheet and the bomber. A test opens the play scene with the waves stopped
 * or with a sparring hero, moves the run's clock or taps a skill button, steps the world, and then
 * counts or measures the objects that appeared. The check of the side groups' paths spawns nothing
 * through the run; it reads the catalogue's tables and instantiates the spawners itself.
 */
#include "core/catalogue/data_spawn_enemies.h"
#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/scenes/camera_manager.h"
#include "core/scenes/loading_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "play/companions/active_skill_objects.h"
#include "play/dummy.h"
#include "play/enemies/enemy_motor.h"
#include "play/projectiles/burn.h"
#include "play/run/camera_rig.h"
#include "play/run/field_spawners.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/run/side_spawners.h"
#include "play/sparring_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

class CrossingTest : public SparringTest {
 protected:
  /// A run with its side groups and poison, but no waves.
  void StartWithoutWaves(const GameSetup& setup) {
    // The setup is in place before the scene opens, and the spawner's Instance is used only after
    // that. With bossAction off the run's clock keeps moving, which the timed groups depend on.
    GameSetup::Current() = setup;
    StartAt(std::string(kPlayScene));
    GamePlay_SpawnEnemies::Instance->StopRoutines();
    GamePlay_SpawnEnemies::Instance->bossAction = false;
  }
  static Camera& View() { return *CameraManager::GetCamera("main"); }
};

TEST_F(CrossingTest, ASideGroupComesOnceThreeSecondsAfterItsWarning) {
  StartWithoutWaves({.stageSelected = 6});
  MakeHeroASparringPartner(*this);
  Hero().SetPosition({25, 0});
  StepSeconds(3);
  // The marker must not stray when the view is wider than the interface's.
  World::FindAll<CameraZoom>().front()->SetEnabled(false);
  const float due = ResourcesData::GetDataSpawnEnemies(6)->spawnerSources.front().timeSpawn;
  // From two seconds before the group's time the clock runs three seconds to reach due + 1, where
  // the sign is expected.
  GamePlay_Data::SetTimeGame(TimeSpan::FromSeconds(due - 2));
  View().halfHeight = 12;

  WaitFor("SideWarnings/Sign");
  EXPECT_EQ(GamePlay_Data::TimeSeconds(), due + 1);
  // Held inside the interface's view, and below the HUD's top bar.
  EXPECT_LT(Distance(Find("SideWarnings/Sign")->Position(), {0, 6.4F}), 0.01F);
  // The two steps add up to 3.1 seconds, so they bracket the three-second delay: nothing at 2.9,
  // the group at 3.1.
  StepSeconds(2.9F);
  EXPECT_EQ(CountOf<Enemy_Motor_Direction>(), 0);
  StepSeconds(0.2F);
  EXPECT_FALSE(Find("SideWarnings/Sign"));
  const auto group = World::FindAll<Enemy_Motor_Direction>();
  ASSERT_FALSE(group.empty());
  // With a half height of 12, a start 20 above the centre lies 8 beyond the upper edge, out of
  // sight.
  EXPECT_NEAR(group.front()->Position().y - View().Position().y, 20, 1);

  WaitUntil("it to cross", [&] { return group.front()->Position().y < View().Position().y; });
  WaitUntil("it to leave", [] { return CountOf<Enemy_Motor_Direction>() == 0; }, 3 * kPatience);
}

TEST_F(CrossingTest, AWarningKeepsToItsSideButClearOfTheSkillButtons) {
  StartWithoutWaves({.stageSelected = 6});
  for (const float side : {1.0F, -1.0F}) {
    GameDatas::SetUiGamePlayAnchorLeft(side < 0);
    Step();
    std::vector<Rect> buttons;
    for (const SceneObject* button : Find("Skills")->Children()) {
      if (button->IsActive() && button->Get<Element>()) buttons.push_back(Element::WorldBoxOf(*button));
    }
    for (const Rect& button : buttons) {
      // The call aims far off to the side, at the exact height of a button, so a sign merely
      // pulled in to the edge could land on that button.
      SceneObject& marker = *WarningManager::Instance->CallWaring({side * 100, button.Centre().y});
      StepSeconds(0.7F);
      const Rect sign = Element::WorldBoxOf(*marker.Find("Sign"));
      // On the left the right edge is negated, so one comparison serves both sides: a right edge
      // at -3 gives 3.
      EXPECT_GT(side > 0 ? sign.min.x : -sign.max.x, 0) << "on its own side";
      for (const Rect& other : buttons) EXPECT_FALSE(sign.Overlaps(other)) << side << " at " << button.Centre().y;
      marker.SetActive(false);
    }
  }
}

TEST_F(CrossingTest, EverySideGroupStartsOutOfSightAndCrossesTheView) {
  StartSparring();
  const Rect widest = Rect::Around({}, View().View().Size() * 1.2F);
  // Stages are numbered from 1, and the first number without a table ends the loop.
  for (int stage = 1; const DataSpawnEnemies* table = ResourcesData::GetDataSpawnEnemies(stage); ++stage) {
    EXPECT_FALSE(table->spawnerSources.empty()) << stage;
    for (const EnemySpawnerGroup& group : table->spawnerSources) {
      for (const Template& source : group.source) {
        int crossing = 0;
        const SceneObject& spawner = *source.Instantiate();
        for (const SceneObject* point : spawner.Children()) {
          // Twenty units back against the point's own up direction must still be outside a view a
          // fifth larger than the present one.
          EXPECT_FALSE(widest.Contains(point->Position() - point->Up() * 20.0F)) << stage << " at " << group.timeSpawn;
          // The dot product is how far the path along the point's up direction passes from the
          // origin: a point at (5, 0) facing up gives 5.
          crossing += std::abs(glm::dot(point->Position(), point->Right())) < widest.max.x ? 1 : 0;
        }
        // At least half of the points must cross: of 5, 2 would fail (4 < 5) and 3 pass (6 >= 5).
        EXPECT_GE(crossing * 2, spawner.ChildCount()) << stage << " at " << group.timeSpawn;
      }
    }
  }
}

TEST_F(CrossingTest, PoisonFallsOnlyInHarderRunsOfTheCampaign) {
  const std::array<std::pair<GameSetup, bool>, 3> cases{{
      {{.stageSelected = 4}, false},
      {{.stageSelected = 4, .gameLevel = GameLevel::hard, .gameMode = GameMode::endless}, false},
      {{.stageSelected = 4, .gameLevel = GameLevel::hard}, true},
  }};
  // The case with poison has to stay last, because the damage check after the loop reads the fires
  // of the final run.
  for (const auto& [setup, falls] : cases) {
    StartWithoutWaves(setup);
    Step(30);
    // Time stands still while the difficulty's description is open, so it is closed before the
    // seconds are counted.
    if (Find("BoardDescribeLevel")) GamePlay_Controller::Instance->CloseBoard("BoardDescribeLevel");
    StepSeconds(10.1F);
    ASSERT_EQ(CountOf<Burn>() > 0, falls);
  }
  EXPECT_FLOAT_EQ(World::FindAll<Burn>().front()->damager.damage,
                  World::FindAll<PoisonSpawner>().front()->damage * 1.6F);
}

TEST_F(CrossingTest, TheIceSheetStrikesEachEnemyInViewOnce) {
  StartSparring({.stageSelected = 5});
  const std::array enemies{&Dummy::At({-5, -9}), &Dummy::At({5, 9}, "BulletEnemy")};
  Tap("Ice");
  const IceMap& sheet = *World::FindAll<IceMap>().at(0);
  WaitUntil("it to leave", [] { return CountOf<IceMap>() == 0; });
  for (const Dummy* enemy : enemies) {
    // ElementsAre with a single value fails on a second hit as well as on none.
    EXPECT_THAT(enemy->hits, ElementsAre(sheet.Dmg));
    EXPECT_EQ(enemy->frozenFor, sheet.timeFreeze);
  }
}

TEST_F(CrossingTest, TheBomberBurnsAStripThroughTheViewForFiveSeconds) {
  StartSparring({.stageSelected = 5});
  for (const char* button : {"AirBomb", "Hehe"}) {
    Tap(button);
    const AirBombAttack& bomber = *World::FindAll<AirBombAttack>().at(0);
    StepSeconds(4);
    // The dummy is put right on a fire, so the strip is sure to have something to burn.
    const Dummy& enemy = Dummy::At(World::FindAll<Burn>().at(0)->Position());
    EXPECT_GE(std::ranges::count_if(World::FindAll<Burn>(), [](Burn* fire) { return View().Sees(fire->Position()); }),
              10);
    StepSeconds(bomber.TimeLife + 3);
    EXPECT_THAT(enemy.hits, testing::Contains(bomber.Dmg));
    EXPECT_EQ(CountOf<Burn>(), 0);
    // The bomber must be gone before the next button, or at(0) could pick the old one.
    WaitUntil("it to leave", [] { return CountOf<AirBombAttack>() == 0; });
  }
}

}  // namespace
}  // namespace tf
