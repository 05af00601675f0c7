/*
 * Ranks the cards of a talent board and returns their buttons, best first. LikingFor turns a
 * talent into a rank from its kind, the hero's health and the levels held, and CardsByPreference
 * sorts the live cards by it.
 */
#include "playtest/player/talent_choice.h"

#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "play/boards/board_select_talent.h"
#include "play/boards/talent_element.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

constexpr float kLowHealth = 0.35F;
constexpr std::array kPassives = {TalentID::magnet,      TalentID::bracer,         TalentID::energyCube,
                                  TalentID::energyDrink, TalentID::percentageCrit, TalentID::boosterExps};

// The order is the ranking, from least to most wanted, as the sort compares these values.
enum class Liking { last, passive, newWeapon, heldWeapon, ownWeapon, rescue };

Liking LikingFor(TalentID talentID, float health) {
  const TalentDatabase& talent = *ResourcesData::GetTalentDatabase(talentID);
  // Healing at 0.3 health beats every other card; at exactly 0.35 it already comes last.
  if (talent.consume) return health < kLowHealth ? Liking::rescue : Liking::last;
  if (talent.heroID != HeroID::none) return Liking::ownWeapon;
  if (std::ranges::find(kPassives, talentID) != kPassives.end()) return Liking::passive;
  return GamePlay_Data::GetLevelTalent(talentID) > 0 ? Liking::heldWeapon : Liking::newWeapon;
}

}  // namespace

std::vector<SceneObject*> CardsByPreference(const BoardSelectTalent& board, float health) {
  std::vector<Ref<TalentElement>> cards = board.elements;
  std::erase_if(cards, [](const TalentElement* card) { return !card->IsLive(); });
  // Stable, so cards of equal rank keep their order on the board and a repeated run chooses alike.
  std::ranges::stable_sort(cards, std::greater(),
                           [health](const TalentElement* card) { return LikingFor(card->talentID(), health); });
  std::vector<SceneObject*> buttons;
  buttons.reserve(cards.size());
  for (const TalentElement* card : cards) buttons.push_back(card->buttonSelect);
  return buttons;
}

}  // namespace tf
