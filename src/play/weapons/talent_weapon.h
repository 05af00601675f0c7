#pragma once

#include "core/catalogue/talent_database.h"
#include "play/weapons/weapon_attack.h"

namespace tf {

/// A weapon that belongs to a talent, whose record its template names. Unless a subclass says otherwise it is silent
/// until that talent is chosen, takes its cooldown and lifetime from the record, and fires at once at each new level.
template <std::derived_from<TalentDatabase> Database>
class TalentWeapon : public Weapon_Attack {
 public:
  RecordRef<const Database> database;

  float timeAttack() const override { return timeAttackMultiply * database->timeLoad; }
  float timeLife() const override { return timeLifeMultiply * database->timeLife; }
  bool active() const override { return level() > 0; }

  /// 0 until its talent has been announced.
  int level() const { return announcedLevel; }
  bool isSuper() const { return level() == kMaxTalentLevel; }

 protected:
  /// The current level's value, or `before` at level 0: `Current(database->sizes, 1.0F)`.
  template <class T>
  T Current(const PerLevel<T>& values, T before = {}) const {
    return level() > 0 ? AtLevel(values, level()) : before;
  }

  /// Its own talent has been announced, and level() is the new level.
  virtual void OnLevelChanged() { ResetAttack(); }
  /// True for the few weapons that fire at once whichever talent is chosen.
  virtual bool firesOnAnyTalent() const { return false; }

  void OnTalentChanged(TalentID talentID) override {
    Weapon_Attack::OnTalentChanged(talentID);
    if (firesOnAnyTalent()) ResetAttack();
    if (talentID != database->talentID || TalentLevel(talentID) < 1) return;
    announcedLevel = TalentLevel(talentID);
    OnLevelChanged();
  }

 private:
  int announcedLevel = 0;

  DESCRIBE(TalentWeapon, Weapon_Attack, database)
};

}  // namespace tf
