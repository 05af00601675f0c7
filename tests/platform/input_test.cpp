/*
 * Checks how queued input events turn into the state of each frame, and how window points map onto
 * the canvas. Events are pushed first and take effect at BeginFrame.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/window.h"

namespace tf {
namespace {

using enum PointerPhase;

class InputTest : public ::testing::Test {
 protected:
  // Input is shared by the whole process, so pointers and keys left over would reach the next
  // test.
  ~InputTest() override { Input::Reset(); }

  static std::vector<PointerPhase> NextPhases() {
    // Every call moves on a frame, so calling this twice gives two different frames.
    Input::BeginFrame();
    std::vector<PointerPhase> phases;
    for (const Pointer& pointer : Input::pointers()) phases.push_back(pointer.phase);
    return phases;
  }
};

TEST_F(InputTest, TwoClicksWithinAFrameAreBothSeen) {
  // Each press and release gets a frame of its own; the moves add none.
  for (const PointerPhase phase : {moved, began, ended, began, moved, ended}) Input::Push(PointerEvent{.phase = phase});
  for (const PointerPhase phase : {began, ended, began, ended}) EXPECT_EQ(NextPhases(), std::vector{phase});
  EXPECT_TRUE(NextPhases().empty());
}

TEST_F(InputTest, LosingFocusCancelsPointersAndReleasesKeys) {
  Input::Push(PointerEvent{0, began, {10, 10}});
  Input::Push(PointerEvent{1, began});
  Input::Push(KeyEvent{Key::w});
  Input::BeginFrame();
  EXPECT_TRUE(Input::IsKeyPressed(Key::w));

  Input::Push(PointerEvent{0, moved, {12, 10}});
  Input::Push(PointerEvent{0, moved, {15, 9}});
  Input::Push(KeyEvent{Key::w});
  EXPECT_EQ(NextPhases(), (std::vector{moved, stationary}));
  // Both moves fall in one frame and are summed: from (10, 10) to (15, 9).
  EXPECT_EQ(Input::FindPointer(0)->delta, glm::vec2(5, -1));
  EXPECT_FALSE(Input::IsKeyPressed(Key::w)) << "a repeat is no press";
  EXPECT_TRUE(Input::IsKeyHeld(Key::w));

  Input::Push(FocusLostEvent{});
  // Comes after the pointer was cancelled, so it adds no further phase.
  Input::Push(PointerEvent{0, ended});
  EXPECT_EQ(NextPhases(), (std::vector{cancelled, cancelled}));
  EXPECT_FALSE(Input::IsKeyHeld(Key::w));
  EXPECT_TRUE(NextPhases().empty());
}

TEST(Viewport, MapsAnyWindowOntoTheCanvas) {
  // The canvas is 1080 by 1920. At a height of 960 it is 540 wide, which leaves (2000 - 540) / 2 =
  // 730 at the left, so this point is the bottom left corner.
  EXPECT_EQ(Viewport::Letterboxed(2000, 960).ToCanvas({730, 960}), glm::vec2(0, 1920));
  EXPECT_EQ(Viewport::Letterboxed(540, 2000).ToCanvas({540, 520}), glm::vec2(1080, 0));
  // A window without height must still give a width of at least 1.
  EXPECT_GE(Viewport::Letterboxed(300, 0).width, 1);
}

}  // namespace
}  // namespace tf
