/*
 * Drives a small rig with known numbers and checks the events it raises and where its bones end
 * up. Animations play on numbered tracks, with `walk` on track 0 from the start, and higher tracks
 * lie over lower ones. Advance moves all of this by a given time, so a test can take one large
 * step or several small ones.
 */
#include "engine/animation/skeleton.h"

#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    // The bones are listed out of order on purpose of the paths: `body` comes last although `leg`
    // hangs from it. `pairs: leg` gives the leg and the foot beneath it a mirrored twin.
    skeleton = Make(R"(
      Skeleton:
        animation: walk
        rig:
          bones: [body/leg, leg/foot, body]
          pairs: leg
          parts:
            body: {sprite: none, at: [1, 0]}
            leg: {sprite: none, at: [1, 2]}
            foot: {sprite: none, at: [2, 2]}
          animations:
            walk: {length: 1, body.x: 4, leg.turn: {wave: 90, twin: 0.5}}
            bite: {length: 1, ease: linear, events: {0.25: open, 0.5: shut}, body.x: [0, 10 @0.5, 6, 0]}
            rest: {length: 2, events: {0.5: snore}})")
                   .Get<Skeleton>();
    skeleton->onEvent.Add(kNoOwner, [this](const std::string&, const std::string& name) { heard.push_back(name); });
  }

  // The offset from the resting place, not the position: it is 0 at rest, although the body stands
  // at x = 1.
  float BodyX() const { return skeleton->CurrentPose()[skeleton->rig->BoneIndex("body")][Channel::x]; }

  Skeleton* skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ALongFrameRaisesEveryEventAndEndOnceAndCarriesIntoTheQueue) {
  // Empties the base track, so that the ends of `walk` do not mix into the list.
  skeleton->SetEmpty(0);
  skeleton->onComplete.Add(kNoOwner, [this](const std::string& name) { heard.push_back(name); });
  skeleton->Set(1, "bite", Loop::yes);
  // At 2.3 seconds `bite` has ended twice and opened a third time, at 2.25, but not shut. The rest
  // of the long step goes to `rest`, which ends once.
  skeleton->Queue(1, "rest", Loop::no, 2.3F);
  skeleton->Advance(10);
  skeleton->Advance(10);
  EXPECT_THAT(heard, ElementsAre("open", "shut", "bite", "open", "shut", "bite", "open", "snore", "rest"));
}

TEST_F(SkeletonTest, AListenerThatReplacesTheTrackOrDeactivatesHearsNoMore) {
  skeleton->OnEventOf("bite", {kNoOwner, [this] { skeleton->Set(1, "walk", Loop::no); }});
  skeleton->PlayOnce(1, "bite");
  // The step reaches past `shut`, but the listener replaced `bite` at `open`, so its remaining
  // events are dropped.
  skeleton->Advance(5);
  EXPECT_THAT(heard, ElementsAre("open"));
  EXPECT_EQ(skeleton->Current(1), "walk");

  heard.clear();
  skeleton->OnEventOf("rest", {kNoOwner, [this] { skeleton->Object().SetActive(false); }});
  skeleton->Set(1, "rest", Loop::yes);
  skeleton->Advance(9);
  EXPECT_THAT(heard, ElementsAre("snore"));
}

TEST_F(SkeletonTest, AHigherTrackOverridesThenMixesOut) {
  skeleton->PlayOnce(1, "bite", 0.2F, 2);
  skeleton->Advance(0.125F);
  // Speed 2 turns 0.125 seconds into 0.25 of the animation, halfway to the key 10 at 0.5.
  EXPECT_FLOAT_EQ(BodyX(), 5);
  skeleton->Advance(0.25F);
  EXPECT_FLOAT_EQ(BodyX(), 6);
  skeleton->Advance(0.225F);
  // `bite` ended at 0.5 seconds and is halfway through its 0.2 seconds of mixing out: midway
  // between its final 0 and the 4 of `walk`.
  EXPECT_NEAR(BodyX(), 2, 1e-3);
  EXPECT_THAT(skeleton->Current(1), IsEmpty());
  skeleton->Advance(0.2F);
  EXPECT_FLOAT_EQ(BodyX(), 4);
  skeleton->Clear();
  EXPECT_FLOAT_EQ(BodyX(), 0);
}

TEST_F(SkeletonTest, OnlyARealTimeSkeletonPlaysWhilePausedAndSetCurrentKeepsItsPlace) {
  Time::SetScale(0);
  skeleton->SetCurrent("bite");
  Step(30);
  EXPECT_THAT(heard, IsEmpty());
  skeleton->realTime = true;
  Step(14);
  // Frame 15 brings `open` at 0.25 seconds. A restart here would put it off by 14 frames.
  skeleton->SetCurrent("bite");
  Step();
  EXPECT_THAT(heard, ElementsAre("open"));
}

TEST_F(SkeletonTest, APairIsMirroredWithItsChildrenAndItsTwinRunsOutOfPhase) {
  const Rig& rig = *skeleton->rig;
  const int foot = rig.BoneIndex("foot");
  // A twin's index follows directly after that of its bone.
  EXPECT_EQ(rig.Place(rig.restPose(), {})[foot + 1].origin, Vec2(2, -2));
  skeleton->Advance(0.25F);
  const std::vector<Affine> placed = rig.Place(skeleton->CurrentPose(), {});
  // The body adds 4 and the leg turns by 90 degrees, so the foot's offset (1, 0) from the leg at
  // (5, 2) becomes (0, 1).
  EXPECT_LT(Distance(placed[foot].origin, {5, 3}), 1e-4);
  EXPECT_LT(Distance(placed[foot + 1].origin, {5, -1}), 1e-4);
}

}  // namespace
}  // namespace tf
