/*
 * Checks a line stretched between two moving ends, which lasts while a condition holds and is
 * closed through the number that Connect returned.
 */
#include "core/motion/line.h"
#include "support/engine_test.h"

namespace tf {
namespace {

class LineTest : public EngineTest {
 protected:
  int Connect() {
    holds = true;
    // The ends and the condition are callbacks that read the fixture's fields when called, so a
    // test steers a connected line by changing end or holds.
    return line.Connect({kNoOwner, [] { return Vec2(1, 0); }}, {kNoOwner, [this] { return end; }},
                        {kNoOwner, [this] { return holds; }}, {kNoOwner, [this] { ++disconnections; }});
  }

  SceneObject& object = Make("Line: {distanceNode: 0.5}");
  Line& line = *object.Get<Line>();
  Vec2 end{1, 1};
  bool holds = true;
  int disconnections = 0;
};

TEST_F(LineTest, FollowsItsEndsAndLingersAfterItsConditionFails) {
  Connect();
  end = {4, 0};
  Step();
  // The line sits halfway between (1, 0) and (4, 0), with its up axis turned to point right.
  EXPECT_EQ(object.Position(), Vec2(2.5F, 0));
  EXPECT_EQ(object.LocalScale(), Vec2(1, 2));
  EXPECT_FLOAT_EQ(object.Rotation(), -90);

  // The line stays for about seven more steps, then goes inactive and reports the disconnection
  // once.
  holds = false;
  EXPECT_NEAR(StepUntil([&] { return !object.IsActive(); }), 7, 1);
  EXPECT_EQ(disconnections, 1);
}

TEST_F(LineTest, AnOldConnectionCannotEndANewOne) {
  const int old = Connect();
  holds = false;
  Step(2);
  const int current = Connect();
  line.Disconnect(old);
  // Far longer than the lingering time, so an end still pending from the first connection would
  // have shown by now.
  StepSeconds(1);
  EXPECT_TRUE(object.IsActive());
  line.Disconnect(current);
  EXPECT_FALSE(object.IsActive());
}

}  // namespace

}  // namespace tf
