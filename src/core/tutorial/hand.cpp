/*
 * Places the tutorial hand and drives its animation, either by a routine that repeats press, slide
 * and release or by one looped drag clip. Each hint goes through ShowAt first, because a routine
 * needs an active object to run on.
 */
#include "core/tutorial/hand.h"

#include "engine/animation/skeleton.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kMirrorBeyondX = 3;
constexpr float kTurnBeyondY = 8;
constexpr float kTurnDegrees = -90;
constexpr float kSlideSpeed = 2;

}  // namespace

REGISTER(Hand);

void Hand::Hint(Vec2 point) {
  Object().SetLocalMirror(point.x > kMirrorBeyondX);
  Object().SetLocalRotation(point.y > kTurnBeyondY ? kTurnDegrees : 0);
  HintTwoPoint(point, point);
}

void Hand::HintTwoPoint(Vec2 p1, Vec2 p2) {
  ShowAt(p1);
  StopRoutines();
  Run(IETap(p1, p2));
}

void Hand::HintDrag(Vec2 point) {
  ShowAt(point);
  anim->Set(0, drag, Loop::yes);
}

void Hand::Off() {
  panel->SetActive(false);
  Object().SetActive(false);
}

void Hand::ShowAt(Vec2 point) {
  panel->SetActive(true);
  Object().SetActive(true);
  Object().SetPosition(point);
}

Routine Hand::IETap(Vec2 p1, Vec2 p2) {
  while (true) {
    Object().SetPosition(p1);
    co_await Play(stateDown);
    // Equal points, as Hint passes them, skip the slide.
    for (Vec2 point = p1; point != p2;) {
      // MoveTowards lands exactly on p2 instead of passing it, so the exact comparison can end the
      // loop.
      point = MoveTowards(point, p2, kSlideSpeed * Time::kRealDelta);
      Object().SetPosition(point);
      co_await NextFrame();
    }
    co_await Play(stateUp);
  }
}

Wait Hand::Play(const std::string& state) {
  anim->Set(0, state, Loop::no);
  return RealSeconds(anim->Duration(state));
}

}  // namespace tf
