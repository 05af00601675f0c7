/*
 * Shows one quest with its progress and claim buttons, and pays its gifts. Both claims run the
 * same path: pay, mark, check, then post the event on which the listening rows draw themselves
 * again.
 */
#include "menu/quests/quest_item.h"

#include "core/catalogue/gift.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "menu/rewards/claiming.h"
#include "online/analytics/game_analytics.h"

namespace tf {

REGISTER(QuestItem);

void QuestItem::OnStart() {
  EventDispatcher::AddEvent(EventID::QuestItemChanged, this, [this] {
    // The event may come before the first Setup, while questData is still null.
    if (questData) Setup(*questData);
  });
}

void QuestItem::Setup(const QuestData& quest) {
  if (!quest.activate()) return Object().SetActive(false);
  questData = &quest;
  describeText->text = quest.describe();
  progress->fillAmount = quest.progress();
  // Capped, so 12 of 10 reads 10/10.
  progressText->text = Format("{0}/{1}", std::min(quest.current(), quest.max), quest.max);
  rewardList->Setup(GiftsOf(quest.giftPacks));
  buttonClaim->SetActive(quest.canClaim());
  buttonClaimByAds->SetActive(quest.canClaimByAds());
}

void QuestItem::Claim() { ClaimReward(&QuestData::SetClaimed); }

void QuestItem::ClaimByAds() {
  ClaimReward(&QuestData::SetClaimedByAds);
  GameAnalytics::LogEventWatchVideo("quest");
}

// The mark argument picks which of the two claims is recorded. Setup must have stored a quest by
// then.
void QuestItem::ClaimReward(void (QuestData::*mark)(bool) const) {
  ClaimGifts(GiftsOf(questData->giftPacks), Object());
  (questData->*mark)(true);
  questData->CheckQuest();
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

}  // namespace tf
