#include "core/widgets/scroll_rect_fixed.h"

#include "engine/content/register.h"

namespace tf {
namespace {

// The share of the remaining way that a frame covers.
constexpr float kGlideStep = 5 * Time::kRealDelta;

}  // namespace

REGISTER(ScrollRectFixed);

void ScrollRectFixed::OnEnable() {
  if (scrollOnEnable) SetPosition(start, end, delay);
}

void ScrollRectFixed::StopMovement() {
  ScrollView::StopMovement();
  StopRoutines();
}

void ScrollRectFixed::SetPosition(Vec2 from, Vec2 to, float wait) {
  StopMovement();
  Run(IEGlide(from, to, wait));
}

Routine ScrollRectFixed::IEGlide(Vec2 from, Vec2 to, float wait) {
  co_await EndOfFrame();
  SetNormalizedPosition(from);
  co_await RealSeconds(wait);
  // Not read back from the view, which would never reach `to` on an axis that does not scroll.
  for (Vec2 position = from; Distance(position, to) > kTinyDistance;) {
    position = Lerp(position, to, kGlideStep);
    SetNormalizedPosition(position);
    co_await NextFrame();
  }
}

}  // namespace tf
