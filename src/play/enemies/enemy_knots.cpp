/*
 * Runs a mini-boss whose trailing segments serve as spare lives. The segments are collected once
 * on waking, then placed and shown again at the start of each life. Damage goes through the chain
 * while knotCount is above 0, and through the ordinary base class after that.
 */
#include "play/enemies/enemy_knots.h"

#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {

REGISTER(Enemy_Knots, Enemy_Knots_TakeDamage);

namespace {

constexpr float kChainDepth = 1;
constexpr float kDepthPerKnot = 0.01F;
constexpr int kGemsPerKnot = 5;
constexpr float kRefillSeconds = 0.2F;

}  // namespace

void Enemy_Knots::OnWake() {
  head = GetInChildren<Knot_Head>();
  for (Knot_Body* knot : Object().GetAllInChildren<Knot_Body>(Inactive::include)) {
    SceneObject& segment = knot->Object();
    // A detached segment no longer follows its owner's position or active state, which is why the
    // methods below place, show and hide each one themselves.
    segment.SetParent(nullptr);
    segment.SetDepth(segment.Depth() + kChainDepth + kDepthPerKnot * static_cast<float>(knots.size()));
    knots.emplace_back(knot);
  }
}

void Enemy_Knots::OnObjectInited() {
  head->ResetPath();
  knotCount = 0;
  for (Knot_Body* knot : knots) {
    knot->Object().SetPosition(Position());
    knot->Object().SetActive(true);
    knot->SetTarget(*head, ++knotCount);
  }
}

void Enemy_Knots::OnObjectDestroyed() {
  for (const Knot_Body* knot : knots) knot->Object().SetActive(false);
}

void Enemy_Knots::RemoveKnot() {
  // Call this only while hasKnot() holds. With 3 segments left it hides knots[2].
  knots[--knotCount]->Object().SetActive(false);
  PoolingManager::GetObjectPooled(explosiveSource, Position());
  AudioManager::PlaySoundStatic("miniboss7_chet");
  for (int i = 0; i < kGemsPerKnot; ++i) {
    PoolingManager::GetObjectPooled(diamondSource,
                                    Position() + Vec2{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)});
  }
}

void Enemy_Knots_TakeDamage::TakeDamage(Damager damager) {
  auto* chain = Get<Enemy_Knots>();
  if (!chain->hasKnot()) return Base_TakeDamage::TakeDamage(damager);
  // Hits are ignored between the loss of a segment and the refill, so a volley cannot take two
  // segments at once.
  if (!data->isLife()) return;
  data->SetHpCurrent(data->hpCurrent() - damager.damage);
  if (data->isLife()) return;
  chain->RemoveKnot();
  CallAfter(kRefillSeconds, [this] { data->SetHpCurrent(data->maxHp); });
}

}  // namespace tf
