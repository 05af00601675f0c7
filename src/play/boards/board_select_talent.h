#pragma once

#include <vector>

#include "play/boards/run_board.h"
#include "play/boards/talent_element.h"

namespace tf {

class Group;

/// The choice of a level-up. The player takes one card, draws again, or takes them all after an advert; the board then
/// heals the hero, closes itself and leaves the hero immune for a moment.
class BoardSelectTalent : public RunBoard {
 public:
  static constexpr const char* kName = "BoardSelectTalent";
  /// In gems.
  static constexpr int priceReroll = 100;

  /// There are as many as a run can hold talents.
  std::vector<Ref<TalentSummaryElementMini>> talentSummaryElements;
  std::vector<Ref<TalentElement>> elements;
  Ref<Text> priceRerollText;
  Ref<SceneObject> buttonRerollAds;
  Ref<SceneObject> buttonRerollCrystal;
  Ref<SceneObject> buttonContinue;
  Ref<SceneObject> buttonSkip;
  Ref<SceneObject> buttonClaimAll;
  Ref<Group> canvasGroup;

  /// Readies the opened board for a new level-up.
  void Init();
  /// Draws the cards. With nothing to offer, the board closes.
  void Setup();
  /// `card` has given the run its talent.
  void AddItem(TalentElement& card);
  /// Leaves without a choice.
  void Close();
  void RerollByAds();
  void RerollByGem();
  void ClaimAll();

  TalentElement& GetElement(int index) const { return *elements[index]; }
  bool hasSelected() const { return !itemsSelected.empty(); }

  void OnClose() override;
  std::string Validate() const override;

 private:
  void OnWake() override;
  void OnStart() override;

  void Summary();
  void SetStateElements();
  void MarkChosen(TalentElement& card);
  void TakeShownCards();
  void CloseDelay();
  Routine IEClose();

  std::vector<TalentElement*> itemsSelected;

  DESCRIBE(BoardSelectTalent, Component, talentSummaryElements, elements, priceRerollText, buttonRerollAds,
           buttonRerollCrystal, buttonContinue, buttonSkip, buttonClaimAll, canvasGroup, Close, RerollByAds,
           RerollByGem, ClaimAll)
};

}  // namespace tf
