/*
 * Fits a canvas to the view with one uniform scale, set once on waking.
 */
#include "core/widgets/canvas_ratio_adjuster.h"

#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "platform/input.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr float kTargetRatio = static_cast<float>(kCanvasWidth) / kCanvasHeight;

}  // namespace

REGISTER(CanvasRatioAdjuster);

float CanvasRatioAdjuster::ScaleFor(Vec2 view) const {
  const bool wide = kTargetRatio <= view.x / view.y;
  // In a wide view the height is the tighter side, so scaling by it leaves room at the sides
  // instead of cutting the canvas.
  return wide != isReversed ? view.y / kCanvasHeight : view.x / kCanvasWidth;
}

void CanvasRatioAdjuster::OnWake() {
  const Canvas* canvas = Get<Canvas>();
  if (!canvas) return Log::Error("{} has no canvas to scale.", Object().name);
  Object().SetLocalScale(ScaleFor(canvas->View().Size()));
}

}  // namespace tf
