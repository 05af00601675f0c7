#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tf {

class Collider;

/// One kind of particle of an effect. Each Vec2 but `gravity` is a range, from which every particle draws a value.
struct Emitter {
  Sprite sprite;

  /// Seconds after the start of the effect, or of each loop.
  float delay = 0;
  /// Released at once.
  int burst = 0;
  /// Released each second, and for each world unit travelled, while the effect lasts.
  float rate = 0;
  float ratePerUnit = 0;

  Vec2 life{0.5F};
  /// The direction in which it lies from the centre and flies.
  Vec2 angle{0, 360};
  /// Spaces a burst evenly over `angle`.
  bool even = false;
  Vec2 radius;
  Vec2 speed;
  /// The share of its speed that it loses each second, compounding.
  float drag = 0;
  Vec2 gravity;
  /// Degrees a second round the centre.
  float orbit = 0;

  /// Times the sprite's own size.
  Vec2 size{1};
  Vec2 rotation;
  Vec2 spin;
  /// Adds the direction of flight to the rotation, so that the sprite's right side leads.
  bool aligned = false;

  /// Evenly spaced steps over its life, which multiply its size, colour and alpha.
  std::vector<float> sizes;
  std::vector<Color> colors;
  std::vector<float> alphas;
  float glow = 0;
  /// Stays where it was released when the object moves on.
  bool leftBehind = false;

  DESCRIBE_FIELDS(Emitter, sprite, delay, burst, rate, ratePerUnit, life, angle, even, radius, speed, drag, gravity,
                  orbit, size, rotation, spin, aligned, sizes, colors, alphas, glow, leftBehind)
};

/// An effect made of particles, drawn emitter by emitter and scaled with its object. A particle's place follows from
/// its age, so frames that are not drawn cost almost nothing.
class ParticleSystem : public Renderer {
 public:
  std::vector<Emitter> emitters;
  /// Seconds for which it releases particles.
  float duration = 0;
  bool loop = false;
  bool playOnEnable = true;
  bool realTime = false;
  /// Multiplies the colour of particles released from now on.
  Color startColor;
  /// Degrees added to the rotation of particles released from now on.
  float startRotation = 0;

  /// Particles of the first emitter report each collider on these layers that they come to touch, and fly on.
  LayerMask collidesWith;
  /// Of a particle of size 1.
  float collisionRadius = 0.5F;
  Event<Collider&> onCollision;

  ParticleSystem() { order = DrawOrder::effects; }

  /// Starts releasing from the beginning. Particles in flight go on.
  void Play();
  /// Stops releasing.
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }
  /// Releasing, or the longest life that a released particle could have is not yet over.
  bool IsAlive() const { return playing || clock < quietAt; }

  void Draw(DrawList& list) override;
  std::string Validate() const override;

 private:
  struct Particle {
    int id;
    double bornAt;
    float life, angle, radius, speed, size, rotation, spin;
    Color color;
    Affine frameAtBirth;
  };
  struct Stream {
    std::vector<Particle> particles;
    float owed = 0;
    bool hasBurst = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  void Emit(float seconds);
  void Feed(const Emitter& emitter, Stream& stream, float seconds, float travelled);
  void Release(const Emitter& emitter, Stream& stream, int count, bool isBurst);
  void Collide();
  float AgeOf(const Particle& particle) const { return static_cast<float>(clock - particle.bornAt); }
  Affine PlacementOf(const Emitter& emitter, const Particle& particle) const;

  std::vector<Stream> streams;
  bool playing = false;
  float elapsed = 0;
  double clock = 0;
  double quietAt = 0;
  int released = 0;
  std::optional<Vec2> lastPosition;
  std::vector<std::pair<int, Ref<Collider>>> touches;

  DESCRIBE(ParticleSystem, Renderer, emitters, duration, loop, playOnEnable, realTime, startColor, collisionRadius,
           Play, Stop)
};

}  // namespace tf
