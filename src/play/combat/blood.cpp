/*
 * Fills a hit-point bar from its fighter's data and makes a bar trail its fighter. Blood redraws
 * only when the nearest Base_Data above it raises onHpChanged. BloodFollower takes its parent and
 * offset on waking, which has to come before it detaches itself.
 */
#include "play/combat/blood.h"

#include "core/motion/quaternion2d.h"
#include "core/util/geometry.h"
#include "engine/content/register.h"
#include "play/combat/base_data.h"

namespace tf {
namespace {

constexpr float kFollowRate = 10;

}  // namespace

void Blood::OnWake() {
  if (auto* data = GetInParents<Base_Data>()) data->onHpChanged.Add(this, &Blood::OnHpChanged);
}

void Blood::OnHpChanged(float hp, float maxHp) {
  hpBar->fillAmount = maxHp > 0 ? Clamp01(hp / maxHp) : 0;
  if (SceneObject* child = Object().Child(0)) child->SetActive(hp > 0);
}

void BloodFollower::OnWake() {
  target = Object().Parent();
  offset = Object().LocalPosition();
}

void BloodFollower::OnLateUpdate() {
  SceneObject& bar = Object();
  if (!target) return bar.Destroy();
  if (!target->IsActive()) return bar.SetParent(target);
  if (std::exchange(attached, false)) {
    bar.SetParent(nullptr);
    bar.SetPosition(target->Position());
  }
  // At 0.02 seconds a frame this covers 10 * 0.02 = 0.2 of the gap that is left.
  bar.SetPosition(Lerp(bar.Position(), target->Position() + offset, kFollowRate * Time::Delta()));
  GameExtension::LookAt(*connectObj, kLeft, target->Position());
  connectObj->SetLocalScale({Distance(bar.Position(), target->Position()), 1});
}

REGISTER(Blood, BloodFollower);

}  // namespace tf
