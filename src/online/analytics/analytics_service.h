/*
 * Offers the game's reports as static calls, so that callers need no object. Short events are
 * built inline and end in Report, which adds nothing to them. Most advert events take the way
 * through ReportAdvert, which joins the placement with the current stage, while the native ones
 * carry a slot id instead. Player properties go through SetUserProperty.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/kits/analytics_kit.h"

namespace tf {

/// One operation for each analytics event. They report through the first copy to wake, which outlives scenes, and do
/// nothing without one. The names of events and parameters, misspelt or not, are what the dashboards know.
class AnalyticsService : public Component {
 public:
  using Name = const std::string&;

  static void LevelPlayChoose(int stage);
  static void LevelPlayGame(int stage, int minute);
  static void LevelPassed(int stage);
  static void LevelFailed(int stage, int minute);
  static void LevelRestart(int level, int timeSpent, int star);
  static void LevelQuit(int level, int phase);
  // Hands over the mode as a number, where the other level events convert theirs to text first.
  static void StartMode(int mode) { Report("start_mode", {{"mapId", mode}}); }
  static void UnlockDoor(int doorID, int level, int star);

  // The mediations send this when an advert is requested, without waiting for a result, so it
  // counts requests rather than adverts seen.
  static void ShowReward(Name place) { ReportAdvert("show_rewarded_ads", place); }
  static void RewardClicked(Name place) { ReportAdvert("show_rewarded_ads_click", place); }
  static void RewardSuccess(Name place) { ReportAdvert("show_rewarded_ads_sucess", place); }
  static void RewardFaild(Name place) { ReportAdvert("show_rewarded_ads_Faild", place); }
  static void ShowIntersial(Name place) { ReportAdvert("show_interstitial_ads", place); }
  static void ShowIntersialSucess(Name place) { ReportAdvert("interstitial_ads_success", place); }
  // Calls Report directly because its parameter is named "placement". ReportAdvert would name it
  // after the event.
  static void ShowIntersialFailded(Name place) {
    Report("interstitial_ads_failded", {{"placement", AdvertValue(place)}});
  }
  static void ShowAoa(Name place) { ReportAdvert("show_aoa_ads", place); }
  static void ShowAoaSucess(Name place) { ReportAdvert("show_aoa_ads_sucess", place); }
  static void ShowAoaClick(Name place) { ReportAdvert("show_aoa_ads_click", place); }

  // Takes no parameters, which lets NativeAdHandler::LoadAd post it as a plain function. Loads
  // begun by LoadAdThen or Reload do not send it, so successes and failures together can outnumber
  // these calls.
  static void NativeApiCall() { Report("NativeApiCall"); }
  // The id is the loader's adsID, which names the slot, not the advert unit.
  static void NativeApiSuccess(Name id) { Report("NativeApiSuccess", {{"Success", id}}); }
  static void NativeFailed(Name id) { Report("NativeFailed", {{"loadFaile", id}}); }
  static void NativeClicked(Name id) { Report("NativeClicked", {{"Click", id}}); }

  static void DropItemTrack(Name itemName) { Report("drop_item", {{"item_name", itemName}}); }
  static void PickupItem(Name itemName) { Report("pickup_item", {{"item_name", itemName}}); }
  static void UsedByUser(Name itemName) { Report("usedByUser", {{"item_name", itemName}}); }
  static void ItemUnlocked(Name itemName, int itemLevel, Name itemLevelName);
  static void UesBoosterType(Name name, int level);

  // A different event from the one ButtonClicked sends, though the parameter has the same name.
  // Merging the two would move counts from one event to the other.
  static void ClickButton(Name name) { Report("button_click", {{"buttonName", name}}); }
  static void ButtonClicked(Name buttonName) { Report("buttonClicked", {{"buttonName", buttonName}}); }
  static void ClickTabMenu(Name name) { Report("Tab_Click", {{"TabClick", name}}); }
  static void UIAppear(Name screen, Name popup) { Report("ui_appear", {{"screen_name", screen}, {"name", popup}}); }
  // The argument is the event name itself, sent without parameters, so the caller decides which
  // event appears.
  static void TrackingNormal(Name name) { Report(name); }

  static void SetUserProperty(Name propertyName, Name propertyValue);
  static void setMaxLevel(int maxLevel) { SetUserProperty("level_max", std::to_string(maxLevel)); }
  static void setLastLevel(int level) { SetUserProperty("level_last", std::to_string(level)); }
  static void lastPlacement(Name placement) { SetUserProperty("last_placement", placement); }
  // Expects the whole total. Nothing is added up here, nor in total_rewarded_ads.
  static void totalIntertisal(int total) { SetUserProperty("total_interstitial_ads", std::to_string(total)); }
  static void total_rewarded_ads(int total) { SetUserProperty("total_rewarded_ads", std::to_string(total)); }

  // Tested before each event and property is sent. Being static, it is shared by all copies of the
  // component.
  static inline Ref<AnalyticsService> Instance;

 private:
  void OnWake() override;

  // The empty default serves events that have nothing to add, such as NativeApiCall.
  static void Report(Name event, const AnalyticsKit::Parameters& parameters = {});
  // Uses the event name as the parameter name too: ShowAoa("menu") in stage 4 sends show_aoa_ads
  // with show_aoa_ads set to "menu_4".
  static void ReportAdvert(Name event, Name place) { Report(event, {{event, AdvertValue(place)}}); }
  static std::string AdvertValue(Name place);

  DESCRIBE(AnalyticsService, Component)
};

}  // namespace tf
