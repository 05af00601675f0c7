/*
 * Drives the on-screen controls with simulated touches, taps and keys, and reads back the stick's
 * direction and the skill buttons' charges. Positions are given in screen points, while pushes are
 * given in world units and converted, so they can be compared with the stick's own distances. A
 * pointer number tells fingers apart, and each press or move is followed by a step so that the
 * controls can react.
 */
#include "core/save/game_datas.h"
#include "engine/ui/ui.h"
#include "play/hud/active_skill.h"
#include "play/hud/joystick.h"
#include "play/hud/skill_loader.h"
#include "support/play_test.h"

namespace tf {
namespace {

class Controls : public PlayTest {
 protected:
  static inline const Vec2 kThumb{400, 800};

  static Joystick& Stick() { return *Joystick::Instance; }
  static Vec2 StickOnScreen() { return Ui::ScreenPointOf(Stick().Object()); }

  // The offset counts from kThumb, not from the finger's last position, so successive pushes do
  // not add up.
  void Push(Vec2 worldUnits, int pointer = 0) {
    Move(kThumb + worldUnits * kCanvasUnitsPerWorldUnit, pointer);
    Step();
  }
  void Hold(Vec2 point, int pointer = 0) {
    Press(point, pointer);
    Step();
  }
};

TEST_F(Controls, TheStickHasADeadZoneAndAHardPush) {
  StartRun();
  Hold(kThumb);
  Push({0.04F, 0});
  EXPECT_EQ(Stick().direction(), Vec2());
  // Half a unit already gives a direction of full length, yet is not a hard push; directionMax
  // stays zero until the finger is a whole unit away.
  Push({0.5F, 0});
  EXPECT_NEAR(Stick().direction().x, 1, 1e-4F);
  EXPECT_EQ(Stick().directionMax(), Vec2());
  Push({0, 1});
  EXPECT_NEAR(Stick().directionMax().y, 1, 1e-4F);
}

TEST_F(Controls, TheStickTrailsAFarFingerAndGoesHomeWhenTheTouchIsCancelled) {
  StartRun();
  const Vec2 home = StickOnScreen();
  Hold(kThumb);
  Push({0, 5});
  StepSeconds(1);
  // The finger is 5 units up, but the stick's centre has moved only 1.2 units from where the touch
  // began.
  EXPECT_NEAR(StickOnScreen().y, kThumb.y + 1.2F * kCanvasUnitsPerWorldUnit, 1);
  Input::Push(FocusLostEvent{});
  Step(2);
  EXPECT_EQ(Stick().direction(), Vec2());
  EXPECT_NEAR(Distance(StickOnScreen(), home), 0, 0.01F);
}

TEST_F(Controls, ButtonsAndSecondFingersLeaveTheStickAlone) {
  StartRun();
  Hold(Ui::ScreenPointOf(*Find("HeroSkill")), 1);
  Push({1, 0}, 1);
  EXPECT_EQ(Stick().direction(), Vec2());

  Hold(kThumb);
  Push({0, 1});
  // Lifting finger 1 and pressing finger 2 elsewhere must not disturb the stick, which still
  // belongs to finger 0.
  Release(kThumb, 1);
  Hold({200, 1200}, 2);
  EXPECT_NEAR(Stick().direction().y, 1, 1e-4F);
}

TEST_F(Controls, ChargesComeBackOneAfterAnother) {
  StartRun();
  SkillLoader& button = *GamePlay_LoadCharacter::Instance->heroSkillLoader;
  int uses = 0;
  button.onAction = {kNoOwner, [&] { ++uses; }};
  // Three presses meet two charges, so the third does nothing. The charges then return one per 2
  // s, and the last round shows that they stop at two.
  button.Setup({}, 2, 2);
  for (int press = 0; press < 3; ++press) PressKey(Key::space);
  EXPECT_EQ(uses, 2);
  for (const int charges : {1, 2, 2}) {
    StepSeconds(2.1F);
    EXPECT_EQ(button.Quantity(), charges);
  }
  // Without a condition the button refuses the tap although both charges are ready, so the count
  // of uses stays at 2.
  button.condition = nullptr;
  Tap("HeroSkill");
  EXPECT_EQ(uses, 2);
}

TEST_F(Controls, AStageSkillIsLockedUntilItsStageIsPassed) {
  StartRun({.stageSelected = 2});
  Tap("Ice");
  WaitUntil("the toast", [] { return ShowsText("stage 3"); });
  // The same run at stage 2 leaves this skill open, so the lock depends on the skill and not on
  // the button type.
  const ActiveSkill& open = *Find("AirBomb")->Get<ActiveSkill>();
  EXPECT_EQ(open.Quantity(), 1);
  Tap("AirBomb");
  EXPECT_EQ(open.Quantity(), 0);
}

TEST_F(Controls, OutsideTheStagesAStageSkillOpensWithTheStagesThatThePlayerHasPassed) {
  // The stage selected does not count here: with progress at 3 both skills open, while the one
  // tapped last still asks for stage 5.
  GameDatas::SetStageCurrent(3);
  StartRun({.gameMode = GameMode::endless});
  for (const char* button : {"AirBomb", "Ice"}) {
    const ActiveSkill& open = *Find(button)->Get<ActiveSkill>();
    EXPECT_EQ(open.Quantity(), 1) << button;
    Tap(button);
    EXPECT_EQ(open.Quantity(), 0) << button;
  }
  Tap("Hehe");
  WaitUntil("the toast", [] { return ShowsText("stage 5"); });
}

TEST_F(Controls, TheSkillButtonsChangeSidesAtOnce) {
  StartRun();
  const float right = Find("HeroSkill")->Position().x;
  GameDatas::SetUiGamePlayAnchorLeft(true);
  Step();
  EXPECT_GT(right, 0);
  // Mirrored about the middle: the x coordinate keeps its size and changes sign.
  EXPECT_NEAR(Find("HeroSkill")->Position().x, -right, 1e-4F);
}

}  // namespace
}  // namespace tf
