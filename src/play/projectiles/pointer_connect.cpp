/*
 * Lays an object between two points: Setup stores them and Connect derives position, length and
 * turn from them. Points (0, 0) and (4, 0) give the middle (2, 0) and an x scale of 4.
 */
#include "play/projectiles/pointer_connect.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(PointerConnect);

void PointerConnect::Setup(Vec2 p1, Vec2 p2) {
  start = p1;
  end = p2;
  Connect();
}

void PointerConnect::Connect() const {
  Object().SetPosition((start + end) / 2.0F);
  Object().SetDepth(0);
  Object().SetLocalScale({Distance(start, end), 1});
  GameExtension::LookAt(Object(), startDirection, end);
}

}  // namespace tf
