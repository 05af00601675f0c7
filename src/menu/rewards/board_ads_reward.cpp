/*
 * Runs a ladder of advert rewards from two saved values: the index of the next step and the time
 * at which the ladder opens again. A watched advert pays its step and moves the index, and the
 * board listens for index changes to set the items and nodes anew. While the ladder is closed the
 * steps are locked and a countdown runs, which ends in another Setup.
 */
#include "menu/rewards/board_ads_reward.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "engine/content/register.h"
#include "menu/rewards/claiming.h"
#include "online/adverts/ad_manager.h"
#include "online/analytics/game_analytics.h"
#include "platform/clock.h"

namespace tf {
namespace {

constexpr int kStepCount = 3;
constexpr TimeSpan kClosedFor = TimeSpan::FromHours(5);

}  // namespace

REGISTER(AdsRewardItem, AdsRewardNode, BoardAdsReward);

void AdsRewardItem::OnStart() {
  rewardsList->Setup(GiftsOf(giftPacks));
  orderText->text = std::to_string(Object().SiblingIndex());
}

void AdsRewardItem::Setup(ItemState state) {
  watchedObj->SetActive(state == ItemState::done);
  buttonWatch->SetActive(state == ItemState::next);
  lockObj->SetActive(state == ItemState::locked);
  orderText->Object().SetActive(state != ItemState::locked);
}

void AdsRewardItem::WatchVideo() {
  AdManager::Instance()->ShowRewardEvent({this, &AdsRewardItem::OnVideoWatched}, "AdsRewardItem");
}

void AdsRewardItem::OnVideoWatched() {
  ClaimGifts(GiftsOf(giftPacks), Object());
  GameDatas::SetIndexAdsReward(GameDatas::indexAdsReward() + 1);
  // After the third advert the index is 4, past the last step, so the ladder closes for five hours
  // and starts again at 1.
  if (GameDatas::indexAdsReward() > kStepCount) {
    // Saved before the index goes back to 1, so a refresh on that change already finds the ladder
    // closed.
    GameDatas::SetTimeAdsReward(Clock::Now() + kClosedFor);
    GameDatas::SetIndexAdsReward(1);
  }
  GameAnalytics::LogEventWatchVideo("board_video");
}

void AdsRewardNode::Setup(ItemState state) {
  normalObj->SetActive(state != ItemState::locked);
  const bool joined = state == ItemState::done && next;
  line->Object().SetActive(joined);
  // Passes functions rather than fixed points, so the line can ask for the positions again when
  // the nodes move.
  if (joined) line->Connect({this, [this] { return Position(); }}, {this, [this] { return next->Position(); }});
}

bool BoardAdsReward::IsOpen() { return Clock::Now() >= GameDatas::timeAdsReward(Clock::Now() + kClosedFor); }

void BoardAdsReward::OnWake() {
  adsRewardItems = Object().GetAllInChildren<AdsRewardItem>();
  adsRewardNodes = Object().GetAllInChildren<AdsRewardNode>();
}

void BoardAdsReward::OnStart() {
  EventDispatcher::AddEvent(EventID::IndexAdsRewardChanged, this, &BoardAdsReward::Setup);
}

void BoardAdsReward::Setup() {
  const bool open = IsOpen();
  for (int i = 0; i < Count(adsRewardItems); ++i) {
    const ItemState state = open ? StateOfStep(i + 1, GameDatas::indexAdsReward()) : ItemState::locked;
    adsRewardItems[i]->Setup(state);
    // Items and nodes pair up by their order; at throws if there are fewer nodes than items.
    adsRewardNodes.at(i)->Setup(state);
  }
  // Ends an earlier countdown, so that two do not write to the same text.
  StopRoutines();
  if (open) {
    timeResetText->text = LanguageManager::GetText("watch_video");
  } else {
    Run(IEWaitForReset());
  }
}

Routine BoardAdsReward::IEWaitForReset() {
  co_await CountDownToReset(timeResetText, GameDatas::timeAdsReward(Clock::Now() + kClosedFor));
  Setup();
}

}  // namespace tf
