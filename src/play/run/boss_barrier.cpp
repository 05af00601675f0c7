/*
 * Builds a box of four sides and four corner pieces, and places it so that it stays within the
 * map. OnWake lays the box out once from its size, and ActiveBarrier then moves and toggles it as
 * a whole.
 */
#include "play/run/boss_barrier.h"

#include "engine/content/register.h"
#include "play/run/map.h"

namespace tf {
namespace {

constexpr float kSideThickness = 1.28F;

void PlaceSide(SpriteRenderer& side, Vec2 position, float length) {
  side.Object().SetLocalPosition(position);
  side.size = {kSideThickness, length};
  // The points are local and centred on the side: a length of 10 runs from -5 to 5 on y.
  side.Get<EdgeCollider>()->SetPoints({{0, -length / 2}, {0, length / 2}});
}

}  // namespace

REGISTER(BarrierSettings, BossBarrier);

void BarrierSettings::Generate() {
  const Vec2 half = size / 2.0F;
  PlaceSide(*top, {0, half.y}, size.x);
  PlaceSide(*bot, {0, -half.y}, size.x);
  PlaceSide(*left, {half.x, 0}, size.y);
  PlaceSide(*right, {-half.x, 0}, size.y);
  topLeft->SetLocalPosition({-half.x, half.y});
  topRight->SetLocalPosition(half);
  botRight->SetLocalPosition({half.x, -half.y});
  botLeft->SetLocalPosition(-half);
}

void BossBarrier::ActiveBarrier(bool value, Vec2& pos) {
  // The caller's own variable is changed, so it learns where the box really stands.
  pos = GetPosInBound(pos);
  barrier->SetPosition(pos);
  barrier->SetActive(value);
}

void BossBarrier::OnWake() {
  Instance = this;
  // The search includes inactive objects, since the barrier may be hidden when this wakes.
  settings = GetInChildren<BarrierSettings>(Inactive::include);
  settings->Generate();
}

Vec2 BossBarrier::GetPosInBound(Vec2 pos) const {
  const Rect map = Map::Instance->bounds();
  const Vec2 half = settings->size / 2.0F;
  // For a box 10 wide on a map from -20 to 20, the centre is held between -15 and 15. If the map
  // is smaller than the box, the outer max wins and the box lines up with the map's lower edge.
  return glm::max(map.min + half, glm::min(pos, map.max - half));
}

}  // namespace tf
