/*
 * Converts vectors between the engine's type and Box2D's, with no change of scale.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/math/vector.h"

namespace tf {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace tf
