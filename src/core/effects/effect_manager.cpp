/*
 * Sends reward icons from a source object to a counter. Gems and gold go through Pop, which hands
 * a burst of icons to the shared BonusEffect, while a single item takes a pooled EFXMove that
 * flies by itself. That object deactivates itself at the end of its routine, after the flight and
 * the closing burst.
 */
#include "core/effects/effect_manager.h"

#include "core/effects/bonus_effect.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace tf {
namespace {

constexpr float kItemFirstScale = 4;
constexpr float kItemShrinkPerSecond = 3.5F;
constexpr float kItemSpeed = 7;
constexpr float kItemBurstSeconds = 1;

}  // namespace

REGISTER(EFXMove, EffectManager);

void EFXMove::Move(const SceneObject& start, SceneObject& end, const Sprite& sprite) {
  visual->SetActive(true);
  Image->sprite = sprite;
  Object().SetPosition(start.Position());
  Object().SetLocalScale(kItemFirstScale);
  Run(IEMove(&end));
}

Routine EFXMove::IEMove(Ref<SceneObject> end) {
  // A target freed in flight ends the loop, and the burst then plays where the icon is.
  while (end && Distance(Position(), end->Position()) > kTinyDistance) {
    // From 4 the scale reaches 0 after about 1.14 seconds, in which the icon covers 8 units, so a
    // longer flight ends at scale 0.
    Object().SetLocalScale(MoveTowards(Object().LocalScale().x, 0, kItemShrinkPerSecond * Time::kRealDelta));
    Object().SetPosition(MoveTowards(Position(), end->Position(), kItemSpeed * Time::kRealDelta));
    co_await NextFrame();
  }
  visual->SetActive(false);
  // The burst has one size, however long the flight was.
  Object().SetLocalScale(1);
  particler->Play();
  co_await Seconds(kItemBurstSeconds);
  Object().SetActive(false);
}

void EffectManager::GemPop(SceneObject* from, SceneObject* to) {
  if (Instance) Instance->Pop(from, to ? to : Instance->gemTrans.Get(), Instance->gemIcon);
}

void EffectManager::GoldPop(SceneObject* from, SceneObject* to) {
  if (Instance) Instance->Pop(from, to ? to : Instance->goldTrans.Get(), Instance->goldIcon);
}

void EffectManager::ItemPop(SceneObject* from, const Sprite& sprite) {
  if (!Instance || !from || !Instance->ItemTrans) return;
  if (auto* item = PoolingManager::GetObjectPooled<EFXMove>(Instance->itemSource, Instance->itemParent)) {
    item->Move(*from, *Instance->ItemTrans, sprite);
  }
}

void EffectManager::Pop(SceneObject* from, SceneObject* to, const Sprite& icon) const {
  if (from && to) bonusEffect->Show(*from, *to, icon, {kNoOwner, [] { AudioManager::PlaySoundStatic("gold"); }});
}

}  // namespace tf
