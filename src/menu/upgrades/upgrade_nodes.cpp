/*
 * Draws the nodes and levels of the upgrade tree and records what is bought there. Each element
 * works out its state by comparing its own level or index with the progress in GameDatas. A
 * purchase writes that progress back, and the elements redraw on the matching events. A general
 * level passes states down to its three nodes, while a special node listens for events itself.
 */
#include "menu/upgrades/upgrade_nodes.h"

#include "core/catalogue/special_upgrade.h"
#include "core/events/event_dispatcher.h"
#include "core/events/event_id.h"
#include "core/save/game_datas.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "menu/upgrades/tab_general_upgrade.h"

namespace tf {
namespace {

constexpr std::string_view kBoughtSound = "upgrade_level_hero";

float GreyOf(ItemState state) {
  constexpr float kNextGrey = 0.8F;
  // The next node is slightly less grey than a locked one, at 0.8 against 1, and an owned node has
  // its full colour at 0.
  if (state == ItemState::next) return kNextGrey;
  return state == ItemState::done ? 0 : 1;
}

}  // namespace

REGISTER(ItemGeneralUpgradeElement, SpecialUpgradeElement, GeneralUpgradeElement);

// A node stores no level. It must lie somewhere under a GeneralUpgradeElement, whose place among
// its siblings gives the number.
int UpgradeNode::level() const { return GetInParents<GeneralUpgradeElement>()->level(); }

void UpgradeNode::Show(ItemState value) {
  state = value;
  icon->sprite = database->icon;
  const std::string gain = database->GetShortDescribe(level());
  // An empty gain leaves the text blank instead of showing a lone plus sign.
  shortDescribeText->text = gain.empty() ? "" : Format("+{0}", gain);
  ownObj->SetActive(state == ItemState::done);
  highLightObj->SetActive(state == ItemState::next);
  for (ImageMaterial* image : icons) image->SetFloat(kGreyValue, GreyOf(state));
}

void ItemGeneralUpgradeElement::Setup(ItemState value) {
  Show(value);
  partical->SetActive(value == ItemState::done);
}

void ItemGeneralUpgradeElement::Select() { GetInParents<TabGeneralUpgrade>()->OnSelectItem(*this); }

void ItemGeneralUpgradeElement::LevelUp() {
  // The stored node runs through 0, 1 and 2. A purchase at 0 stores 1, while one at 2 wraps to 0
  // and completes the level.
  const int node = (GameDatas::GetNodeGeneralUpgrade() + 1) % GeneralUpgradeElement::kNodeCount;
  // The level is written before the node, because the level elements redraw on NodeGeneralUpgrade
  // and read both values.
  if (node == 0) GameDatas::SetLevelGeneralUpgrade(GameDatas::GetLevelGeneralUpgrade() + 1);
  GameDatas::SetNodeGeneralUpgrade(node);
  database->SetLevel(level());
  AudioManager::PlaySoundStatic(kBoughtSound);
}

void SpecialUpgradeElement::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::LevelGeneralUpgrade, this, &SpecialUpgradeElement::Setup);
  EventDispatcher::AddEvent(EventID::LevelSpecialUpgrade, this, &SpecialUpgradeElement::Setup);
}

void SpecialUpgradeElement::Setup() {
  Object().SetActive(database != nullptr);
  if (!database) return;
  // The general track has to reach this level before the special node beside it can be bought.
  if (GameDatas::GetLevelGeneralUpgrade() < level()) return Show(ItemState::locked);
  // Ownership is asked first and overrides the comparison with the track's current level.
  Show(SpecialUpgrade::IsOwned(level()) ? ItemState::done : StateOfStep(level(), GameDatas::GetLevelSpecialUpgrade()));
}

void SpecialUpgradeElement::Select() { GetInParents<TabGeneralUpgrade>()->OnSelectItem(*this); }

void SpecialUpgradeElement::LevelUp() {
  database->SetLevel(level());
  // The track moves to whatever level GetNextLevel names, which need not be the one directly after
  // this.
  GameDatas::SetLevelSpecialUpgrade(SpecialUpgrade::GetNextLevel(level()));
  AudioManager::PlaySoundStatic(kBoughtSound);
}

void GeneralUpgradeElement::OnStart() {
  Setup();
  EventDispatcher::AddEvent(EventID::NodeGeneralUpgrade, this, &GeneralUpgradeElement::Setup);
}

void GeneralUpgradeElement::Setup() {
  const ItemState state = StateOfStep(level(), GameDatas::GetLevelGeneralUpgrade());
  const bool locked = state == ItemState::locked;
  // A finished level counts all three nodes as owned, since the stored node belongs to the current
  // level and not to this one.
  const int owned = state == ItemState::done ? kNodeCount : GameDatas::GetNodeGeneralUpgrade();
  levelText->text = std::to_string(level());
  levelBg->SetFloat(kGreyValue, locked ? 1 : 0);
  // The bar runs between the nodes, so the first one owned adds no length: 0 or 1 owned gives 0, 2
  // gives 0.5 and 3 gives 1. The clamp absorbs the -0.5 that comes from owning none.
  progress->fillAmount = locked ? 0 : Clamp01(static_cast<float>(owned - 1) / (kNodeCount - 1));
  for (int i = 0; i < kNodeCount; ++i) items[i]->Setup(locked ? ItemState::locked : StateOfStep(i, owned));
}

bool GeneralUpgradeElement::EnoughPriceToUpgradeItem(int node) const {
  // An index outside the three nodes counts as not affordable.
  return node >= 0 && node < kNodeCount && items[node]->Price().IsAffordable();
}

}  // namespace tf
