/*
 * Releases particles and computes each one's place from its age instead of moving it step by step.
 * Every animation step advances the clock, emits while playing, then looks for collisions. Drawing
 * and collision share PlacementOf, so what is seen is what touches. Streams match emitters by
 * index and are sized in Play, so emitters must not be removed between calls to it.
 */
#include "engine/render/particle_system.h"

#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/ramp.h"

namespace tf {
namespace {

/// A longer move in one frame is a jump, which leaves no particles along its way.
constexpr float kLongestStride = 3;

}  // namespace

REGISTER(ParticleSystem);

void ParticleSystem::Play() {
  streams.resize(emitters.size());
  // Particles and the fraction owed are kept, so a loop carries on without a gap.
  for (Stream& stream : streams) stream.hasBurst = false;
  playing = true;
  elapsed = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// Forgetting the position keeps a move made while disabled from counting as travel. The count of
// released particles runs on, so touches remembered from before cannot match a new particle.
void ParticleSystem::OnDisable() {
  for (Stream& stream : streams) stream.particles.clear();
  playing = false;
  clock = quietAt = 0;
  lastPosition.reset();
}

void ParticleSystem::OnAnimate() {
  const float seconds = realTime ? Time::kRealDelta : Time::Delta();
  clock += seconds;
  if (playing) Emit(seconds);
  if (collidesWith != LayerMask() && !streams.empty()) Collide();
}

void ParticleSystem::Emit(float seconds) {
  const float stride = Distance(lastPosition.value_or(Position()), Position());
  lastPosition = Position();
  for (int i = 0; i < Count(streams); ++i) Feed(emitters[i], streams[i], seconds, stride < kLongestStride ? stride : 0);
  elapsed += seconds;
  // Waiting for every burst lets an emitter whose delay exceeds the duration still have its turn.
  if (elapsed < duration || !std::ranges::all_of(streams, &Stream::hasBurst)) return;
  if (loop) {
    Play();
  } else {
    Stop();
  }
}

void ParticleSystem::Feed(const Emitter& emitter, Stream& stream, float seconds, float travelled) {
  if (elapsed < emitter.delay) return;
  // The burst comes before the check of the duration, so an effect of duration 0 still releases
  // it.
  if (!std::exchange(stream.hasBurst, true)) Release(emitter, stream, emitter.burst, true);
  if (elapsed >= duration) return;
  // The fraction is carried over: at a rate of 30 and frames of 0.05 seconds, 1.5 are owed, one is
  // released, and the next frame owes 2.
  stream.owed += emitter.rate * seconds + emitter.ratePerUnit * travelled;
  const int due = FloorToInt(stream.owed);
  stream.owed -= static_cast<float>(due);
  Release(emitter, stream, due, false);
}

void ParticleSystem::Release(const Emitter& emitter, Stream& stream, int count, bool isBurst) {
  if (count <= 0) return;
  // Outlived particles are dropped only when new ones arrive, so Collide and Draw must test the
  // age themselves.
  std::erase_if(stream.particles, [&](const Particle& particle) { return AgeOf(particle) >= particle.life; });
  // Only particles that can collide draw from Random. The fields below are filled in order, so
  // reordering them changes which number each receives.
  const auto draw = [&](Vec2 range) {
    if (range.x == range.y) return range.x;
    return collidesWith != LayerMask() ? Random::Range(range.x, range.y) : CosmeticRandom::Range(range.x, range.y);
  };
  for (int i = 0; i < count; ++i) {
    // The middle of each slot, so that a full circle does not start and end on the same angle:
    // four over 0 to 360 fly at 45, 135, 225 and 315.
    const float share = (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
    stream.particles.push_back(
        {.id = released++,
         .bornAt = clock,
         .life = draw(emitter.life),
         .angle = isBurst && emitter.even ? Lerp(emitter.angle.x, emitter.angle.y, share) : draw(emitter.angle),
         .radius = draw(emitter.radius),
         .speed = draw(emitter.speed),
         .size = draw(emitter.size),
         .rotation = draw(emitter.rotation) + startRotation,
         .spin = draw(emitter.spin),
         .color = startColor,
         .frameAtBirth = Object().ToWorld()});
  }
  quietAt = std::max(quietAt, clock + std::max(emitter.life.x, emitter.life.y));
}

Affine ParticleSystem::PlacementOf(const Emitter& emitter, const Particle& particle) const {
  const float age = AgeOf(particle);
  // With drag the distance levels off at speed / drag, so speed 10 and drag 2 never pass 5 units.
  // Without it the formula would divide by zero.
  const float flown = particle.speed * (emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age);
  const float angle = particle.angle + emitter.orbit * age;
  const Vec2 position = Direction(angle) * (particle.radius + flown) + emitter.gravity * (age * age / 2);
  const float rotation = particle.rotation + particle.spin * age + (emitter.aligned ? angle : 0);
  const float size = particle.size * Ramp(emitter.sizes, age / particle.life, 1.0F);
  return (emitter.leftBehind ? particle.frameAtBirth : Object().ToWorld()) *
         Affine::From(position, rotation, Vec2(size));
}

// Reports a particle and collider only if they were not touching at the last check, so lasting
// contact is reported once and a return counts anew.
void ParticleSystem::Collide() {
  const auto before = std::exchange(touches, {});
  std::vector<Collider*> met;
  for (const Particle& particle : streams[0].particles) {
    if (AgeOf(particle) >= particle.life) continue;
    const Affine place = PlacementOf(emitters[0], particle);
    for (Collider* other : Physics::OverlapCircle(place.origin, collisionRadius * Length(place.x), collidesWith)) {
      touches.emplace_back(particle.id, other);
      if (std::ranges::find(before, touches.back()) == before.end()) met.push_back(other);
    }
  }
  // Handlers run after the walk, since one that disables this system clears the particles.
  for (Collider* other : met) {
    if (other->IsLive()) onCollision(*other);
  }
}

void ParticleSystem::Draw(DrawList& list) {
  if (!IsAlive()) return;
  for (int i = 0; i < Count(streams); ++i) {
    const Emitter& emitter = emitters[i];
    for (const Particle& particle : streams[i].particles) {
      const float t = AgeOf(particle) / particle.life;
      if (t >= 1) continue;
      Material look = material.Tinted(particle.color * Ramp(emitter.colors, t, kWhite));
      look.tint.a *= Ramp(emitter.alphas, t, 1.0F);
      look.glow = std::max(look.glow, emitter.glow);
      list.Draw(emitter.sprite, PlacementOf(emitter, particle), look);
    }
  }
}

// Lives must be positive because ages are divided by them, and a loop without duration could
// restart every frame.
std::string ParticleSystem::Validate() const {
  if (loop && duration <= 0) return "a looping effect needs a duration above 0";
  for (const Emitter& emitter : emitters) {
    if (std::min(emitter.life.x, emitter.life.y) <= 0) return "a particle's life must be above 0";
    if (emitter.burst <= 0 && emitter.rate <= 0 && emitter.ratePerUnit <= 0)
      return "an emitter needs a burst or a rate";
  }
  return {};
}

}  // namespace tf
