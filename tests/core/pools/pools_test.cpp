/*
 * Checks the reuse of scene objects. PoolingManager hands out copies of a template and takes one
 * back when it is released or switched off, while ElementStruct keeps the rows of one board in
 * order. The hard cases are copies whose parent is hidden or destroyed, and calls left over from a
 * copy's earlier use. The fixture registers its content before it loads the template and builds
 * the pool, since both refer to that content by path.
 */
#include "core/pools/element_struct.h"
#include "core/pools/pooling_manager.h"
#include "core/widgets/game_object_activate.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;

class PoolsTest : public EngineTest {
 protected:
  PoolsTest() {
    AddContent("test/spark", "depth: 2");
    // A row does not go back to a pool when it is disabled, so hiding its board leaves it in
    // place.
    AddContent("test/row", "ObjectPooled: {poolOnDisabled: false}");
    spark = Template::Load("test/spark");
    pools = &Make("PoolingManager: {sources: test/spark}");
  }

  SceneObject* Take(Vec2 position = {}) const { return PoolingManager::GetObjectPooled(spark, position); }

  Template spark;
  SceneObject* pools;
};

TEST_F(PoolsTest, CopiesComeBackOnceEachInTheOrderReturned) {
  SceneObject* a = Take();
  SceneObject* b = Take();
  b->SetLocalScale(3);
  b->SetLocalRotation(40);
  b->SetDepth(9);
  ObjectPooled::Release(b);
  // Switching a copy off returns it just as Release does. It is b that went back first, so b is
  // handed out first.
  a->SetActive(false);

  EXPECT_EQ(PoolingManager::GetObjectPooled("spark", Vec2(1, 2)), b);
  EXPECT_EQ(b->Position(), Vec2(1, 2));
  EXPECT_EQ(b->LocalScale(), Vec2(1));
  EXPECT_EQ(b->Depth(), 2);
  // Position, scale and depth are set afresh when a copy is taken, but the rotation from its last
  // use stays. A caller that needs a certain rotation has to set it.
  EXPECT_EQ(b->Rotation(), 40);
  EXPECT_EQ(Take(), a);
  EXPECT_THAT(Take(), testing::Not(testing::AnyOf(a, b)));
}

TEST_F(PoolsTest, ACopyIsNeverLeftHiddenUnderADeadParent) {
  // Covers both orders: the effect ends before its parent is hidden, or is still running when that
  // happens.
  for (const bool endsFirst : {false, true}) {
    SceneObject& victim = Make("position: [3, 0]");
    SceneObject* effect = PoolingManager::GetObjectPooled(spark, &victim);
    ASSERT_EQ(effect->Position(), Vec2(3, 0));
    if (endsFirst) effect->SetActive(false);
    victim.SetActive(false);

    EXPECT_FALSE(effect->IsActiveSelf());
    EXPECT_EQ(Take(), effect);
    // The victim is still hidden at this point, so the effect can only be active if it is no
    // longer underneath it.
    EXPECT_TRUE(effect->IsActive());
  }
}

TEST_F(PoolsTest, ACopyDestroyedWithItsParentIsNotHandedOut) {
  SceneObject& parent = Make("{}");
  PoolingManager::GetObjectPooled(spark, &parent)->SetActive(false);
  // The copy has already gone back when its parent is destroyed, so the pool has to notice that it
  // is gone and hand out a living one.
  parent.Destroy();
  Step();
  EXPECT_TRUE(Take()->IsActive());
}

TEST_F(PoolsTest, RowsOutlastTheHidingOfTheirBoardAndAreReusedInOrder) {
  SceneObject& board = Make("{}");
  ElementStruct rows{Template::Load("test/row"), &board};
  SceneObject* first = rows.GenerateObject();
  SceneObject* second = rows.GenerateObject();
  board.SetActive(false);
  board.SetActive(true);
  SceneObject* third = rows.GenerateObject();
  // Hiding and showing the board frees no row, so the third call has to make a new one.
  EXPECT_THAT(board.Children(), ElementsAre(first, second, third));

  rows.Clear();
  rows.GenerateObject();
  rows.GenerateObject();
  // After Clear the same rows serve again in their old order, and the third, which is not needed,
  // no longer appears on the board.
  EXPECT_THAT(board.Children(), ElementsAre(first, second));
}

TEST_F(PoolsTest, WhatCannotBeTakenGivesNothing) {
  const LogCapture log;
  EXPECT_EQ(PoolingManager::GetObjectPooled("unheard of"), nullptr);
  EXPECT_TRUE(log.Contains("unheard of"));
  EXPECT_EQ(PoolingManager::GetObjectPooled(Template(), pools), nullptr);
  // With the manager gone, taking a copy gives null and does not crash.
  pools->Destroy();
  Step();
  EXPECT_EQ(Take(), nullptr);
}

TEST_F(PoolsTest, OfTwoPoolsOfOneNameTheFirstServes) {
  AddContent("other/spark", "depth: 5");
  const LogCapture log;
  Make("PoolingManager: {sources: [test/spark, other/spark]}");
  EXPECT_TRUE(log.Contains("Two pools are named spark"));
  // The depths tell the two templates apart: 2 belongs to test/spark, which is listed first.
  EXPECT_EQ(PoolingManager::GetObjectPooled("spark", Vec2())->Depth(), 2);
}

TEST_F(PoolsTest, ADelayedEndDoesNotReachIntoTheNextLife) {
  SceneObject* copy = Take();
  GameExtension::SetOff(*copy, 0.5F);
  // The copy goes back before its delayed switch-off is due and is taken again at once. The old
  // delay must not end this second use, while a new one, set below, works after about 30 steps, or
  // half a second.
  copy->SetActive(false);
  ASSERT_EQ(Take(), copy);
  StepSeconds(1);
  EXPECT_TRUE(copy->IsActive());
  GameExtension::SetOff(*copy, 0.5F);
  EXPECT_NEAR(StepUntil([&] { return !copy->IsActive(); }), 30, 1);
}

}  // namespace
}  // namespace tf
