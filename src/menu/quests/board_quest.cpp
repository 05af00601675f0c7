/*
 * Builds the quest tabs, picks the one to open and times the daily restart. A generator filters
 * the catalogue by its type, checks and sorts the quests and makes their rows; the board shows the
 * generator whose object name was selected. The notices read the quests directly, so they do not
 * depend on rows having been built.
 */
#include "menu/quests/board_quest.h"

#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/quests/quest_item.h"
#include "menu/rewards/claiming.h"
#include "platform/clock.h"

namespace tf {
namespace {

/// The soonest time at which a daily quest starts again, as saved; the zero date when there are none.
DateTime NextDailyReset() {
  std::optional<DateTime> next;
  for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
    if (quest->questType != QuestType::daily) continue;
    const DateTime target = quest->dateTimeTarget();
    if (!next || target < *next) next = target;
  }
  return next.value_or(DateTime{});
}

}  // namespace

REGISTER(QuestGenerator, ButtonTab, BoardQuest, QuestTimer, ButtonOnOff);

std::vector<const QuestData*> QuestGenerator::Quests() const {
  std::vector<const QuestData*> quests;
  for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
    if (quest->questType == questType) quests.push_back(quest);
  }
  return quests;
}

void QuestGenerator::Generate() {
  std::vector<const QuestData*> quests = Quests();
  // Checked before the sort, so that the order and the rows rest on the state after the check.
  for (const QuestData* quest : quests) quest->CheckQuest();
  // False sorts before true: claimable quests lead, those claimable only by advert follow as
  // (true, false), and the rest come last as (true, true). Equal ones keep the catalogue's order.
  std::ranges::stable_sort(
      quests, {}, [](const QuestData* quest) { return std::pair(!quest->canClaim(), !quest->canClaimByAds()); });

  // The old rows go first, because the assignment below replaces the struct that holds them.
  rows.Clear();
  rows = {questItemSource, questParent};
  for (const QuestData* quest : quests) {
    if (quest->activate()) rows.Generate<QuestItem>()->Setup(*quest);
  }
}

bool QuestGenerator::HasQuestClaimable() const { return std::ranges::any_of(Quests(), &QuestData::canClaim); }

bool QuestGenerator::NoticeActivate() {
  return HasQuestClaimable() || std::ranges::any_of(Quests(), &QuestData::canClaimByAds);
}

void ButtonTab::Activate(bool value) { Get<Image>()->sprite = sprites[value ? 0 : 1]; }

void BoardQuest::OnBegin() {
  const auto claimable = std::ranges::find_if(tabs, &QuestGenerator::HasQuestClaimable);
  // With nothing to claim, the tabs stay as they were.
  if (claimable != tabs.end()) SelectTab((*claimable)->Object().name);
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void BoardQuest::SelectTab(const std::string& tabName) {
  for (QuestGenerator* tab : tabs) {
    tab->Object().SetActive(tab->Object().name == tabName);
    if (tab->Object().IsActiveSelf()) tab->OnBegin();
  }
  // A tab named Daily lights the button named ButtonTabDaily, so renaming one object without the
  // other breaks the pair.
  for (ButtonTab* button : buttonTabs) button->Activate(button->Object().name == "ButtonTab" + tabName);
}

bool BoardQuest::NoticeActivate() { return std::ranges::any_of(tabs, &QuestGenerator::NoticeActivate); }

void QuestTimer::OnEnable() { Run(CountDownToReset(Get<Text>(), NextDailyReset())); }

void ButtonOnOff::OnWake() {
  Get<Button>()->clicked.Add(this, [this] { iconOnOff->SetActive(!iconOnOff->IsActiveSelf()); });
}

}  // namespace tf
