#pragma once

#include "engine/math/vector.h"

namespace tf {

class Text;
class Widget;

/// The smallest that a player reads at arm's length and presses with a thumb, in canvas units on the screen.
constexpr float kLeastTextHeight = 32;
constexpr float kLeastTouchSide = 96;

/// How high its smallest letter stands on the screen after shrinking and every scale above it; 0 with no letters.
float ShownTextHeight(Text& label);

/// The size on the screen of the rectangle in which it takes pointers.
Vec2 ShownTouchSize(const Widget& widget);

}  // namespace tf
