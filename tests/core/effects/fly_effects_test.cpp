/*
 * Checks the effects that fly from one scene object to another: a burst of seeds from the
 * launcher, and a single item sent by EffectManager. Both tests start paused, so any flight that
 * advanced on scaled time would never end. They reach the effects through EffectManager::Instance,
 * after the fixture has built a scene and stepped once.
 */
#include "core/effects/bonus_effect.h"
#include "core/effects/effect_manager.h"
#include "support/engine_test.h"

namespace tf {
namespace {

class FlyEffectsTest : public EngineTest {
 protected:
  FlyEffectsTest() {
    Make("extends: ui/scene");
    Time::SetScale(0);
    Step();
  }

  SceneObject& from = Make("position: [0, -9]");
  SceneObject& to = Make("position: [0, 9]");
};

TEST_F(FlyEffectsTest, EverySeedReachesAMovedTargetWhilePausedAndIsUsedAgain) {
  BonusEffect& launcher = *EffectManager::Instance->bonusEffect;
  int arrived = 0;
  const auto burst = [&] {
    arrived = 0;
    launcher.Show(from, to, EffectManager::Instance->goldIcon, {kNoOwner, [&] { ++arrived; }});
    StepSeconds(0.6F);
    // The target moves once the burst is under way, so the seeds have to follow its present
    // position and not the one at launch.
    to.SetPosition(to.Position() + Vec2(2, 0));
    return StepUntil([&] { return arrived == launcher.countSeed; });
  };
  ASSERT_GT(burst(), 0);
  ASSERT_GT(burst(), 0);
  // After two full bursts there are still only as many children as one burst needs, so the second
  // flew the seeds of the first.
  EXPECT_EQ(launcher.Object().ChildCount(), launcher.countSeed);
  for (const SceneObject* seed : launcher.Object().Children()) EXPECT_EQ(seed->Position(), to.Position());
}

TEST_F(FlyEffectsTest, AnItemNeverTurnsInsideOutOnALongFlight) {
  EffectManager::Instance->ItemTrans = &to;
  EffectManager::ItemPop(nullptr, {});
  EXPECT_FALSE(World::Find<EFXMove>());

  EffectManager::ItemPop(&from, EffectManager::Instance->gemIcon);
  const EFXMove& item = *World::Find<EFXMove>();
  StepSeconds(2);
  // The scale has to stop at exactly zero; shrinking further would make it negative and mirror the
  // item.
  EXPECT_EQ(item.Object().LocalScale(), Vec2(0));
  StepSeconds(3);
  EXPECT_FALSE(item.visual->IsActive());
  // Five paused seconds have hidden the visual, but the object itself goes inactive only after
  // more than 55 further steps of running time.
  Time::SetScale(1);
  EXPECT_GT(StepUntil([&] { return !item.Object().IsActive(); }), 55);
}

}  // namespace
}  // namespace tf
