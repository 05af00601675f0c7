/*
 * Shows how far both upgrade tracks have come and opens the popup for a chosen node. Progress is
 * read from GameDatas at each redraw, at the start and on either level event, so the tab keeps no
 * copy of it. Nodes call OnSelectItem, whose overload picks the popup.
 */
#include "menu/upgrades/tab_general_upgrade.h"

#include "core/catalogue/special_upgrade.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/save/game_datas.h"
#include "core/widgets/scroll_rect_fixed.h"
#include "engine/content/register.h"

namespace tf {
namespace {

// Six of the hundred levels show at a time, and the current one is the third of them.
constexpr float kLevelsScrolled = 94;
constexpr int kPlaceInView = 3;

}  // namespace

REGISTER(TabGeneralUpgrade);

void TabGeneralUpgrade::OnStart() {
  ShowProgress();
  EventDispatcher::AddEvent(EventID::LevelGeneralUpgrade, this, &TabGeneralUpgrade::ShowProgress);
  EventDispatcher::AddEvent(EventID::LevelSpecialUpgrade, this, &TabGeneralUpgrade::ShowProgress);
}

void TabGeneralUpgrade::OnBegin() {
  // Level 3 or lower gives 0, level 50 gives 47 / 94 = 0.5, and level 97 or higher gives 1 after
  // the clamp.
  const float position = (static_cast<float>(GameDatas::GetLevelGeneralUpgrade()) - kPlaceInView) / kLevelsScrolled;
  GetInChildren<ScrollRectFixed>()->SetPosition({0, Clamp01(position)}, 0);
}

bool TabGeneralUpgrade::NoticeActivate() {
  const int level = GameDatas::GetLevelGeneralUpgrade();
  // The bounds come first, since a level beyond the last element has no node to ask about.
  return level >= 1 && level <= Count(Levels()) &&
         levels[level - 1]->EnoughPriceToUpgradeItem(GameDatas::GetNodeGeneralUpgrade());
}

void TabGeneralUpgrade::Open(UpgradePopup& popup, UpgradeNode& item) {
  popup.Object().SetActive(true);
  popup.Setup(item);
}

const std::vector<GeneralUpgradeElement*>& TabGeneralUpgrade::Levels() {
  // Inactive children are included so that the list is complete even while the tab is hidden.
  // Their order must follow the levels, because level n is read at index n - 1.
  if (levels.empty()) levels = Object().GetAllInChildren<GeneralUpgradeElement>(Inactive::include);
  return levels;
}

void TabGeneralUpgrade::ShowProgress() {
  const auto share = [this](int level) {
    // The first level is an empty bar and the last a full one: with 100 levels, level 50 gives 49
    // / 99.
    return Clamp01((static_cast<float>(level) - 1) / static_cast<float>(Count(Levels()) - 1));
  };
  const int special = GameDatas::GetLevelSpecialUpgrade();
  levelProgress->fillAmount = share(GameDatas::GetLevelGeneralUpgrade());
  // The finished mark is tested separately, so that it is not scaled as if it were an ordinary
  // level.
  specialLevelProgress->fillAmount = special == SpecialUpgrade::kFinished ? 1 : share(special);
}

}  // namespace tf
