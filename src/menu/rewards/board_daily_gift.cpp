/*
 * Works out which day's gift is due and shows its week on one of two pages. An item derives its
 * day from its place in the scene and compares it with the saved day, while the saved time decides
 * whether claiming is open yet. A claim moves both values on, and the time event redraws the timer
 * and the items.
 */
#include "menu/rewards/board_daily_gift.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/language/language_manager.h"
#include "core/save/game_datas.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "menu/rewards/claiming.h"

namespace tf {
namespace {

constexpr int kDaysPerWeek = 7;
// A damaged save may hold any day; a million weeks keeps the arithmetic below far from overflow.
constexpr int kLastDay = kDaysPerWeek * 1'000'000;

int ClaimDay() { return std::clamp(GameDatas::dayClaimDailyGift(), 1, kLastDay); }

// Day 7 gives 6 / 7 + 1 = 1, and day 8 gives 7 / 7 + 1 = 2.
int CurrentWeek() { return (ClaimDay() - 1) / kDaysPerWeek + 1; }

}  // namespace

REGISTER(BoardDailyGift, DailyGiftItem);

bool BoardDailyGift::IsWaiting() { return Clock::Now() >= GameDatas::timeTargetDailyGift(Clock::NextMidnight()); }

void BoardDailyGift::OnStart() {
  EventDispatcher::AddEvent(EventID::TimeTargetDailyGiftChanged, this, &BoardDailyGift::TimeSetup);
}

void BoardDailyGift::TimeSetup() {
  const TimeSpan left = GameDatas::timeTargetDailyGift(Clock::NextMidnight()) - Clock::Now();
  timer->Object().SetActive(left.ticks > 0);
  timer->Action(left, {this, &BoardDailyGift::ShowTimeLeft},
                {this, [] { EventDispatcher::PostEvent(EventID::TimeTargetDailyGiftChanged); }});
}

void BoardDailyGift::ShowTimeLeft(TimeSpan left) {
  timeText->text = Format("{0}: {1}", LanguageManager::GetText("claim_reward_after"), GameExtension::Display(left));
}

void DailyGiftItem::OnStart() {
  EventDispatcher::AddEvent(EventID::TimeTargetDailyGiftChanged, this, &DailyGiftItem::Setup);
  Setup();
}

// In week 1 the second page counts as week 2, so its items hide; in week 5 it counts as week 5 and
// they show.
int DailyGiftItem::week() const { return Object().Parent()->SiblingIndex() == 0 ? 1 : std::max(2, CurrentWeek()); }

// The first gift of the second page in week 3 is day 2 * 7 + 0 + 1 = 15.
int DailyGiftItem::day() const { return (week() - 1) * kDaysPerWeek + Object().SiblingIndex() + 1; }

bool DailyGiftItem::canClaim() const { return ClaimDay() == day() && BoardDailyGift::IsWaiting(); }

void DailyGiftItem::Setup() {
  Object().SetActive(week() == CurrentWeek());
  if (!Object().IsActiveSelf()) return;
  dayText->text = Format(LanguageManager::GetText("day"), day());
  receivedObj->SetActive(day() < ClaimDay());
  claimableObj->SetActive(canClaim());
  rewardsList->Setup(GiftsOf(giftPacks));
}

void DailyGiftItem::Select() {
  if (!canClaim()) return;
  ClaimGifts(GiftsOf(giftPacks), Object());
  // Only a claim moves the day on, so missed days skip no gift. It is saved before the time, so
  // that items redrawn on the time event read the new day.
  GameDatas::SetDayClaimDailyGift(ClaimDay() + 1);
  GameDatas::SetTimeTargetDailyGift(Clock::NextMidnight());
}

}  // namespace tf
