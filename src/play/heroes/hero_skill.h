#pragma once

#include "play/heroes/hero_data.h"

namespace tf {

/// A hero's main skill, fired by the skill button. It sits on the hero's root.
class Hero_Skill : public Component, public IObjectDestroyed {
 public:
  /// Cries out and casts.
  void Action();
  /// While true the hero's attack may behave otherwise, and the talent board waits.
  bool IsSkilling() const { return skilling; }
  /// A new hit of the skill's damage, which is never critical.
  virtual Damager damager();

  void OnObjectDestroyed() override { SetIsSkilling(false); }

 protected:
  virtual void Perform() = 0;
  virtual void SetIsSkilling(bool value) { skilling = value; }
  /// Runs a cast in place of the one under way.
  void Restart(Routine cast);
  /// The same for a cast that goes on until it is stopped, after `time` seconds.
  void RestartFor(float time, Routine cast) { Restart(IEFor(time, std::move(cast))); }

  void OnWake() override { data = Get<Hero_Data>(); }

  Ref<Hero_Data> data;

 private:
  Routine IEFor(float time, Routine cast);

  bool skilling = false;

  DESCRIBE(Hero_Skill, Component)
};

}  // namespace tf
