#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "play/bosses/boss_action.h"
#include "play/combat/damager.h"
#include "play/combat/find_target.h"
#include "play/enemies/aiming.h"
#include "play/enemies/spawning.h"

namespace tf {

/// The seconds that a boss waits after starting an action: fixed, or drawn anew each time.
struct ActionWait {
  float least = 0;
  float most = least;
};

/// What the numbered bosses' actions share. Each start replaces the action's own routine, and while that has `action`
/// set the body eases round towards the hero. One that hits a circle itself says how large it is.
class BossAttack : public Base_FindTarget, public IBossAction {
 public:
  float damage = 1000;
  Ref<Skeleton> skeletonAnimation;
  /// Faces +x. Without one, nothing turns.
  Optional<Ref<SceneObject>> body;

  float Action() override;
  float range() const override { return 0; }

  /// A hit of `damage` under the boss damage rule.
  Damager damager();

 protected:
  explicit BossAttack(ActionWait wait) : wait(wait) {}

  virtual Routine IEAction() = 0;
  virtual Vec2 Target() const { return HeroPosition(); }
  float DrawWait() const;

  /// Plays an animation once and waits for its end.
  Routine IEPlay(int track, std::string state, float mix);

  /// Fires a pooled shot with this attack's hit and targets.
  template <class Shot>
  void Shoot(const Template& source, Vec2 from, Vec2 at) {
    tf::Shoot<Shot>(source, from, at, damager(), layerTarget);
  }

  static constexpr float kSlowTurnRate = 2;

  bool action = false;
  /// The share of the remaining turn that it makes in a second.
  float turnRate = 3;

 private:
  void OnUpdate() override;

  ActionWait wait;

  DESCRIBE(BossAttack, Base_FindTarget, damage, skeletonAnimation, body)
};

/// How a StrikeAttack plays its animation.
struct Playing {
  int track = 1;
  float mix = 0.2F;
  int times = 1;
};

/// An attack that aims while its animation plays, and strikes at every event of that animation.
class StrikeAttack : public BossAttack {
 public:
  std::string stateAttack = "attack";

 protected:
  explicit StrikeAttack(ActionWait wait, Playing playing = {}) : BossAttack(wait), playing(playing) {}

  void OnWake() override { skeletonAnimation->OnEventOf(stateAttack, {this, &StrikeAttack::OnAttack}); }
  Routine IEAction() override;
  virtual void OnAttack() = 0;

 private:
  Playing playing;

  DESCRIBE(StrikeAttack, BossAttack, stateAttack)
};

/// The angle of the `index`th of `count` things in a ring, in whole degrees from the world's +x.
constexpr float RingAngle(int index, int count) {
  const int degrees = count > 0 ? index * 360 / count : 0;
  return static_cast<float>(degrees);
}

}  // namespace tf
