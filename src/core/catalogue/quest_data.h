#pragma once

#include "core/catalogue/gift.h"
#include "platform/clock.h"

namespace tf {

/// A goal with a reward. Its kind reads the progress from the save; its claim marks are saved under its tab and its
/// record's name, so renaming the file forgets them.
class QuestData : public Record {
 public:
  QuestType questType = QuestType::none;
  std::vector<GiftPack> giftPacks;
  /// The target.
  int max = 1;

  virtual std::string describe() const = 0;
  virtual int current() const = 0;

  /// From 0 to 1.
  float progress() const;
  bool canClaim() const { return current() >= max && !claimed(); }
  bool canClaimByAds() const { return claimed() && !claimedByAds(); }
  /// Listed until it has been claimed both ways.
  bool activate() const { return !claimed() || !claimedByAds(); }

  bool claimed() const;
  /// Claiming a daily quest counts toward completing them all.
  void SetClaimed(bool value) const;
  bool claimedByAds() const;
  void SetClaimedByAds(bool value) const;
  /// When a daily quest starts again. The first reading saves the coming midnight.
  DateTime dateTimeTarget() const;
  void SetDateTimeTarget(DateTime value) const;

  /// Starts a daily quest again if its time has passed, and then tells the quest views.
  void CheckQuest() const;

  std::string Validate() const override;

 protected:
  virtual void OnResetQuest() const {}

 private:
  std::string Key(std::string_view word) const;

  DESCRIBE(QuestData, Record, questType, giftPacks, max)
};

}  // namespace tf
