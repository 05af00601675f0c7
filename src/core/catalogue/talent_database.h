#pragma once

#include <algorithm>
#include <array>

#include "core/save/ids.h"
#include "engine/content/record.h"
#include "engine/render/sprite.h"
#include "engine/ui/format.h"

namespace tf {

inline constexpr int kMaxTalentLevel = 6;

/// A value for each level of a talent. Read it with AtLevel.
template <class T>
using PerLevel = std::array<T, kMaxTalentLevel>;

/// The value of `level`, which is held to 1 to 6.
template <class T>
T AtLevel(const PerLevel<T>& values, int level) {
  return values[std::clamp(level, 1, kMaxTalentLevel) - 1];
}

/// Something that a level-up can offer. Subclasses add the values that their weapon or boost reads: a ratio is a
/// multiple of the hero's hit, a size a scale factor, a range a radius, and times are seconds.
class TalentDatabase : public Record {
 public:
  TalentID talentID = TalentID::magnetic;
  /// The only hero to whom it is offered, or none for all.
  HeroID heroID = HeroID::none;
  Sprite icon;
  /// Acts once when chosen and is not held.
  bool consume = false;
  /// The first stage that offers it.
  int stageRequire = 0;
  float timeLoad = 0;
  float timeLife = 0;

  std::string talentName() const;
  /// What taking it to `level` does.
  std::string GetTalentDescribe(int level) const;
  /// Whether the player has been shown it before.
  bool firstAppear() const;
  void SetFirstAppear(bool value) const;

 protected:
  /// Puts the values of `level`, from 1 to 6, into the level's text.
  virtual std::string Fill(const std::string& text, int /*level*/) const { return text; }

  DESCRIBE(TalentDatabase, Record, talentID, heroID, icon, consume, stageRequire, timeLoad, timeLife)
};

}  // namespace tf
