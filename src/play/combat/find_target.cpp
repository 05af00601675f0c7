/*
 * Picks victims by asking physics for the colliders in a circle and then filtering their objects.
 * Base_FindTarget passes each object found through AcceptTarget, so a subclass changes the search
 * by overriding posCheck, range or that test. FindTarget and FindTargetNearest both start from
 * FindTargets and give null when it is empty. Collider_FindTarget stands apart and returns its
 * overlaps unfiltered.
 */
#include "play/combat/find_target.h"

#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "play/combat/base_data.h"

namespace tf {
namespace {

constexpr float kScreenSearchRange = 10;

std::vector<SceneObject*> ObjectsOf(const std::vector<Collider*>& colliders) {
  std::vector<SceneObject*> objects(colliders.size());
  std::ranges::transform(colliders, objects.begin(), [](const Collider* collider) { return &collider->Object(); });
  return objects;
}

auto DistanceFrom(Vec2 centre) {
  return [centre](const SceneObject* target) { return Distance(target->Position(), centre); };
}

}  // namespace

bool IsFairTarget(const SceneObject* target, Vec2 centre, float radius) {
  // The pivot is tested because a collider can reach into the circle while its object's pivot lies
  // outside; at radius 5 a pivot at exactly 5 fails.
  if (!target || !target->IsActiveSelf() || Distance(target->Position(), centre) >= radius) return false;
  // A target that lacks Base_Data or IVisible passes the test that would have asked it.
  const auto* data = target->Get<Base_Data>();
  if (data && !data->isLife()) return false;
  const auto* visible = target->Get<IVisible>();
  return !visible || visible->IsVisible();
}

std::vector<SceneObject*> Base_FindTarget::FindTargets() const {
  std::vector<SceneObject*> targets = ObjectsOf(Physics::OverlapCircle(posCheck(), range(), layerTarget));
  std::erase_if(targets, [this](const SceneObject* target) { return !AcceptTarget(target); });
  return targets;
}

SceneObject* Base_FindTarget::FindTarget() const {
  const std::vector<SceneObject*> targets = FindTargets();
  return targets.empty() ? nullptr : targets.front();
}

SceneObject* Base_FindTarget::FindTargetNearest() const {
  const std::vector<SceneObject*> targets = FindTargets();
  return targets.empty() ? nullptr : std::ranges::min(targets, {}, DistanceFrom(posCheck()));
}

std::vector<SceneObject*> Base_FindTarget::NearestFirst(std::vector<SceneObject*> targets) const {
  std::ranges::stable_sort(targets, {}, DistanceFrom(posCheck()));
  return targets;
}

float Screen_FindTarget::range() const { return kScreenSearchRange; }

bool Screen_FindTarget::AcceptTarget(const SceneObject* target) const {
  return Base_FindTarget::AcceptTarget(target) && IsInScreen(target->Position());
}

bool Screen_FindTarget::IsInScreen(Vec2 position) {
  const Camera* camera = Camera::Showing(CameraSubject::field);
  // Without a field camera nothing counts as on screen, so the search accepts nothing.
  return camera && camera->Sees(position);
}

std::vector<SceneObject*> Collider_FindTarget::FindTargets() const {
  return ObjectsOf(Physics::Overlap(*col, layerTarget));
}

REGISTER(Collider_FindTarget);

}  // namespace tf
