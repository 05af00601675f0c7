#include "playtest/legibility.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "platform/input.h"

namespace tf {
namespace {

// Canvas units on the screen to one unit of the object's own, along each of its axes. Its canvas's camera may show
// more or less than a screen's worth of the world.
Vec2 ShownScale(const SceneObject& object) {
  const Canvas* canvas = object.GetInParents<Canvas>();
  const Vec2 screen =
      canvas ? Vec2(kCanvasWidth, kCanvasHeight) / canvas->View().Size() : Vec2(kCanvasUnitsPerWorldUnit);
  const Affine& toWorld = object.ToWorld();
  return {glm::length(toWorld.x) * screen.x, glm::length(toWorld.y) * screen.y};
}

}  // namespace

float ShownTextHeight(Text& label) {
  float least = 0;
  for (const PlacedLetter& letter : label.Arranged().letters) {
    if (letter.sprite.empty() && (least == 0 || letter.size < least)) least = letter.size;
  }
  return least * ShownScale(label.Object()).y;
}

Vec2 ShownTouchSize(const Widget& widget) {
  return Element::BoxOf(widget.Object()).Size() * ShownScale(widget.Object());
}

}  // namespace tf
