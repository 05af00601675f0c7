/*
 * Fills the arena's information panel: the rules text, a heading for a rank, and a gift list for a
 * range of places. A reward item asks its ArenaRankTitle for the rank and the enclosing
 * BoardInformationArena for the matching gifts.
 */
#include "menu/arena/board_information_arena.h"

#include "core/language/language_manager.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "online/arena/arena_api.h"
#include "online/arena/arena_setup.h"

namespace tf {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr std::string_view kCountColor = "00FF00FF";

// Looks up the text "arena_rule_N" and puts `value` into it; a rule with nothing to fill in leaves
// `value` empty.
std::string Rule(int number, const std::string& value = {}) {
  return Format("- {0}\n", Format(LanguageManager::GetText(Format("arena_rule_{0}", number)), value));
}

}  // namespace

REGISTER(BoardInformationArena, ArenaRankTitle, RewardInfomationItem, RewardMaxInfomationItem);

void BoardInformationArena::OnEnable() {
  using GameExtension::ToColor;
  rulesText->text = Rule(1) + Rule(2) + Rule(3, ToColor(ArenaSetup::limit, TextColor::highlight)) +
                    Rule(4, ToColor(ArenaSetup::timeDelay * kMinutesPerHour, TextColor::highlight)) +
                    Rule(5, ToColor(ArenaSetup::minCountOnRoom, kCountColor)) + Rule(6);
}

void ArenaRankTitle::Setup() {
  ui->Present(rank());
  nameText->text = ArenaAPI::GetRankTex(rank());
}

void RewardInfomationItem::Setup() {
  // A single place reads "1", while topX 4 and topY 10 read "4-10". The gifts are looked up by
  // topX alone.
  const std::string places = topX == topY ? std::to_string(topX) : Format("{0}-{1}", topX, topY);
  titleText->text = Format(LanguageManager::GetText("arena_top"), places);
  GenerateGift(GetInParents<BoardInformationArena>()->reward->GetGift(rankTitle->rank(), topX));
}

}  // namespace tf
