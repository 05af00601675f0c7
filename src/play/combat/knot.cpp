/*
 * Makes a chain follow its head along the path the head has taken. The head puts its position at
 * the front of the path whenever it has moved, and each member looks up the place that lies its
 * own distance back. OnStart must fill the path first, since OnLateUpdate reads its front.
 */
#include "play/combat/knot.h"

#include "core/motion/quaternion2d.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/run/game_play_data.h"

namespace tf {

REGISTER(Knot_Head, Knot_Body);

namespace {

constexpr int kMaxPoints = 600;

}  // namespace

void Knot_Head::AddKnot(SceneObject& member) {
  auto* knot = member.Get<Knot_Body>();
  if (!knot) return;
  GamePlay_Data::AddKnotBodys(knot);
  if (std::ranges::find(knots, knot, &Ref<Knot_Body>::Get) != knots.end()) return;
  knots.emplace_back(knot);
  // The member is already counted, so the first gets index 1; with a size of 0.5 the third trails
  // by 1.5.
  knot->SetTarget(*this, countKnot());
}

void Knot_Head::OnLateUpdate() {
  if (Distance(Position(), path.front()) < kTinyDistance) return;
  if (Count(path) == kMaxPoints) path.pop_back();
  path.insert(path.begin(), Position());
}

void Knot_Body::SetTarget(Knot_Head& newHead, int index) {
  head = &newHead;
  distance = size * static_cast<float>(index);
}

void Knot_Body::OnLateUpdate() {
  if (!head) return;
  const Vec2 place = GameExtension::GetPositionAtDistance(head->points(), distance, Position());
  if (Distance(place, Position()) < kTinyDistance) return;
  GameExtension::LookAt(*body, kUp, place);
  Object().SetPosition(place);
}

}  // namespace tf
