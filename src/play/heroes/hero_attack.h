#pragma once

#include "engine/animation/skeleton.h"
#include "play/heroes/aim.h"
#include "play/heroes/hero_skill.h"
#include "play/weapons/hero_find_target.h"
#include "play/weapons/talent_weapon.h"

namespace tf {

/// A hero's own attack, which fires from the first frame; its talent only raises its level. It has a
/// Hero_FindTarget on its object, whose radius it sets. On a support hero it has no skill to mind.
template <class Database>
class HeroAttack : public TalentWeapon<Database> {
 public:
  bool active() const override { return true; }
  /// The radius of its search.
  virtual float range() const = 0;
  /// None while it has found nothing, and always for an attack that does not aim.
  SceneObject* target() const { return tracked; }

 protected:
  void OnWake() override {
    TalentWeapon<Database>::OnWake();
    findTarget = this->template Get<Hero_FindTarget>();
    skill = this->template GetInParents<Hero_Skill>();
    findTarget->Range = range();
  }
  void OnLevelChanged() override {
    findTarget->Range = range();
    this->ResetAttack();
  }

  bool IsSkilling() const { return skill && skill->IsSkilling(); }
  /// For an attack that looks further once its talent is held.
  float RangeByLevel(float before) const { return this->level() > 0 ? kRangeWithTalent : before; }
  /// Keeps its target for as long as the search accepts it.
  void TrackTarget() {
    if (!findTarget->AcceptTarget(tracked)) tracked = PickTarget();
  }
  virtual SceneObject* PickTarget() const { return findTarget->FindTarget(); }

  Ref<Hero_FindTarget> findTarget;

 private:
  static constexpr float kRangeWithTalent = 7;

  Ref<Hero_Skill> skill;
  Ref<SceneObject> tracked;

  DESCRIBE(HeroAttack, TalentWeapon<Database>)
};

/// A hero attack that plays an animation on the first skeleton beneath it, and strikes at that animation's event.
template <class Database>
class AnimatedAttack : public HeroAttack<Database> {
 public:
  std::string stateAttack = "attack";

 protected:
  void OnWake() override {
    HeroAttack<Database>::OnWake();
    StrikingSkeleton().OnEventOf(stateAttack, {this, &AnimatedAttack::Strike});
  }

  virtual Skeleton& StrikingSkeleton() const { return *this->template GetInChildren<Skeleton>(); }
  void Attack() override { Swing(StrikingSkeleton()); }
  virtual void Strike() {}

  /// Plays the attack faster by as much as the cooldown has been shortened.
  void Swing(Skeleton& skeleton) const {
    const float cooldown = this->timeAttack();
    const float speed = cooldown > 0 ? std::max(1.0F, this->database->timeLoad / cooldown) : 1;
    skeleton.PlayOnce(kAttackTrack, stateAttack, 0, speed);
  }

  DESCRIBE(AnimatedAttack, HeroAttack<Database>, stateAttack)
};

/// An animated attack that turns a part towards its target, and holds off without one or while the skill runs.
template <class Database>
class AimedAttack : public AnimatedAttack<Database> {
 public:
  Ref<SceneObject> body;

 protected:
  bool CanAttack() const { return this->target() && !this->IsSkilling(); }
  void Attack() override {
    if (CanAttack()) AnimatedAttack<Database>::Attack();
  }
  virtual void Fire(SceneObject& victim) = 0;

 private:
  static constexpr float kTurnRate = 5;

  void Strike() final {
    if (this->target()) Fire(*this->target());
  }
  void OnUpdate() override {
    this->TrackTarget();
    if (this->target()) {
      TurnUpTowards(*body, this->target()->Position() - this->Position(), kTurnRate);
    } else {
      TurnToRest(*body, kTurnRate);
    }
  }

  DESCRIBE(AimedAttack, AnimatedAttack<Database>, body)
};

}  // namespace tf
