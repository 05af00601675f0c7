#pragma once

#include "engine/content/template.h"
#include "engine/math/vector.h"

namespace tf {

/// How far behind the middle of the view a crossing begins.
constexpr float kCrossingRunUp = 20;

/// Starts a pooled copy out of sight and sends it along `direction`, through the point `offset` from the view's middle.
void SendAcross(const Template& source, Vec2 direction, Vec2 offset = {});

}  // namespace tf
