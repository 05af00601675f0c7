#pragma once

#include <map>

#include "core/pools/element_struct.h"
#include "play/boards/run_board.h"

namespace tf {

class GameObjectRenderer;
class HeroDatabase;
class Image;
class Text;

/// One hero of the revival board's roster.
class HeroRebornItem : public Component {
 public:
  Ref<Image> icon;
  Ref<SceneObject> lockObj;
  Ref<SceneObject> selectedObj;
  const HeroDatabase* database = nullptr;

  void Setup(const HeroDatabase& record);
  /// Asks the board to choose it.
  void Select();
  void Select(bool value) { selectedObj->SetActive(value); }

  DESCRIBE(HeroRebornItem, Component, icon, lockObj, selectedObj, (void())Select)
};

/// Offers a fallen player another life with any hero that they own: free the first two times ever, else for an advert
/// or for gems.
class BoardReborn : public RunBoard {
 public:
  static constexpr const char* kName = "BoardReborn";

  Ref<Text> countRebornText;
  Ref<Text> priceText;
  Ref<SceneObject> buttonWatchAds;
  Ref<SceneObject> buttonFree;
  ElementStruct heroStruct;
  Ref<GameObjectRenderer> ren;

  /// Lists the heroes and chooses the one who fell.
  void Setup() { GenerateHeroes(); }
  /// A locked hero only brings a notice.
  void SelectHero(HeroRebornItem& entry);

  void Reborn();
  void RebornByAds();
  void RebornFree() { RebornAction(); }
  void CancelReborn();

 private:
  void OnWake() override;

  int price();
  void GenerateHeroes();
  void SetupUI();
  void RebornAction();

  /// How far up the price table each hero is.
  std::map<HeroID, int> countReborns;
  Ref<HeroRebornItem> item;

  DESCRIBE(BoardReborn, Component, countRebornText, priceText, buttonWatchAds, buttonFree, heroStruct, ren, Reborn,
           RebornByAds, RebornFree, CancelReborn)
};

}  // namespace tf
