#pragma once

#include <memory>

#include "core/catalogue/hero_data.h"
#include "core/save/ids.h"
#include "core/sound/sound_bank.h"
#include "engine/content/record.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/ui/format.h"

namespace tf {

/// A hero's fixed description joined with its saved progress.
class HeroDatabase : public Record {
 public:
  static constexpr int kMaxLevel = 30;
  /// The three skill lines, as `skillIndex`.
  static constexpr int kDamageSkill = 1;
  static constexpr int kHpSkill = 2;
  static constexpr int kMainSkill = 3;
  /// The percent of damage that each support hero spares the main one.
  static constexpr int kResistancePerSupportHero = 5;

  HeroID heroID = HeroID::none;
  std::string heroName;
  Template source;
  /// The template of this hero as a support hero.
  Template sourceAuto;
  Template preview;
  Sprite icon;
  Sprite damageIcon;
  Sprite hpIcon;
  Sprite mainSkillIcon;
  /// Owned from the first launch.
  bool unlockAwake = false;
  bool commingSoon = false;
  int order = 0;
  int stageUnlock = 0;
  /// In gems.
  CodeInt priceUnlock;
  AudioPackClip voiceSkill;
  std::vector<AudioPackClip> voices;
  /// The lowest level that the hero reads as.
  int levelStart = 1;

  int level() const;
  void SetLevel(int value) const;
  int rank() const;
  void SetRank(int value) const;
  bool isMaxLevel() const { return level() >= kMaxLevel; }
  bool unlocked() const;
  void Unlock() const;
  bool used() const;
  int GetLevelSkill(int skillIndex) const;
  void SetLevelSkill(int skillIndex, int value) const;
  /// Skill points not yet spent; each level brings one.
  int upgradePoint() const;
  /// The gold that the next level costs.
  int priceUpgrade() const;

  /// The stats at the saved skill levels, as this hero's own stats class.
  virtual std::unique_ptr<HeroData> GetData() const = 0;
  std::string GetDescribeSkill(int skillIndex) const;

  std::string Validate() const override;

 protected:
  void ApplyStatSkills(HeroData& stats) const;
  virtual std::string DescribeMainSkill(const std::string& text) const = 0;

  DESCRIBE(HeroDatabase, Record, heroID, heroName, source, sourceAuto, preview, icon, damageIcon, hpIcon, mainSkillIcon,
           unlockAwake, commingSoon, order, stageUnlock, priceUnlock, voiceSkill, voices, levelStart)
};

}  // namespace tf
