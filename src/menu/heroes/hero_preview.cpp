/*
 * Alternates the action clip with 5 to 10 seconds of idling, chosen anew each round.
 */
#include "menu/heroes/hero_preview.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

constexpr float kShortestIdle = 5;
constexpr float kLongestIdle = 10;

}  // namespace

Routine HeroPreview::IEAnimate() {
  auto* anim = Get<Animator>();
  while (true) {
    anim->Play(clipAction);
    // Waiting out the clip's length keeps the idle from cutting it short.
    co_await Seconds(anim->Length(clipAction));
    anim->Play(clipIdle);
    co_await Seconds(CosmeticRandom::Range(kShortestIdle, kLongestIdle));
  }
}

REGISTER(HeroPreview);

}  // namespace tf
