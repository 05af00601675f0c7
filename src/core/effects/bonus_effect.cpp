/*
 * Flies icons from one object to another and runs a callback as each arrives. Show launches a
 * single seed at once or starts a burst that launches one per frame. Seeds are pooled in listSeed:
 * TakeSeed claims an inactive one or makes another, Launch places it and sends it off, and IEMove
 * switches it off on arrival, which frees it.
 */
#include "core/effects/bonus_effect.h"

#include "core/util/bezier.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace tf {
namespace {

constexpr int kSeedOrder = 6;
constexpr float kScatter = 0.5F;
constexpr float kFirstAlpha = 0.5F;
constexpr float kChaseFactor = 5;
constexpr float kSingleScale = 0.4F;
constexpr float kSingleSpeedFactor = 1.5F;

float Draw(DualValue range) { return CosmeticRandom::Range(range.value1, range.value2); }

}  // namespace

REGISTER(BonusEffect);
REGISTER_MADE_BY_CODE(EffectMove);

Routine EffectMove::IEMove(Vec2 positionMediate, Ref<SceneObject> end, float speed) {
  const std::vector<Vec2> path =
      Bezier::GetBezier(std::array{Position(), positionMediate, end->Position()}, speed * Time::kRealDelta);
  float alpha = kFirstAlpha;
  for (const Vec2& point : path) {
    Get<SpriteRenderer>()->color = kWhite.WithAlpha(Clamp01(alpha));
    // With 8 points the alpha starts at 0.5, gains 0.125 a frame and is full at the fifth; Clamp01
    // holds it there.
    alpha += 1 / static_cast<float>(path.size());
    Object().SetPosition(point);
    co_await NextFrame();
  }
  // The curve ends where the target stood at launch, so this chases one that has moved since. If
  // the target is gone the loop stops, and onEnd still runs.
  while (end && Distance(Position(), end->Position()) > kTinyDistance) {
    Object().SetPosition(MoveTowards(Position(), end->Position(), speed * kChaseFactor * Time::kRealDelta));
    co_await NextFrame();
  }
  // Runs while the seed is still active, so a callback that launches another effect cannot be
  // handed this same seed.
  onEnd();
  Object().SetActive(false);
}

void BonusEffect::Show(SceneObject& start, SceneObject& target, const Sprite& icon, const Callback<>& callBack,
                       bool single) {
  if (single) return Launch(TakeSeed(icon, callBack), start.Position(), kSingleScale, target, kSingleSpeedFactor);
  Run(IEBurst(&start, &target, icon, callBack));
}

Routine BonusEffect::IEBurst(Ref<SceneObject> start, Ref<SceneObject> target, Sprite icon, Callback<> onEnd) {
  // The burst lasts several frames, so both objects are tested before each seed. Seeds not
  // launched do not run the callback.
  for (int i = 0; i < countSeed && start && target; ++i) {
    const Vec2 scatter{Draw({-kScatter, kScatter}), Draw({-kScatter, kScatter})};
    Launch(TakeSeed(icon, onEnd), start->Position() + scatter, Draw(size), *target, 1);
    co_await NextFrame();
  }
}

void BonusEffect::Launch(EffectMove& seed, Vec2 from, float scale, SceneObject& target, float speedFactor) const {
  seed.Object().SetPosition(from);
  seed.Object().SetLocalScale(scale);
  // Bends the path through a point at distance radius from the start, in a random direction.
  const Vec2 swing = Direction(CosmeticRandom::Angle()) * radius;
  seed.Move(from + swing, target, Draw(speedSeed) * speedFactor);
}

EffectMove& BonusEffect::TakeSeed(const Sprite& icon, const Callback<>& onEnd) {
  auto free = std::ranges::find_if(listSeed, [](const EffectMove* seed) { return !seed->Object().IsActive(); });
  if (free == listSeed.end()) {
    SceneObject& made = World::Create("Seed", &Object());
    made.SetLayer(Layer::Named("UI"));
    made.Add<SpriteRenderer>().order = DrawOrder::interface + kSeedOrder;
    // An insert can invalidate the old iterator, so the returned one replaces it.
    free = listSeed.insert(free, &made.Add<EffectMove>());
  }
  EffectMove& seed = **free;
  // A reused seed still holds the callback and picture of its last flight.
  seed.onEnd = onEnd;
  seed.Get<SpriteRenderer>()->sprite = icon;
  seed.Object().SetActive(true);
  return seed;
}

std::string BonusEffect::Validate() const {
  // Both ends are tested because Draw picks a speed between them.
  return speedSeed.value1 > 0 && speedSeed.value2 > 0 ? "" : "speedSeed must be above 0, or seeds never arrive";
}

}  // namespace tf
