/*
 * Spins the talent wheel and then lists the wins. Setup fills the sectors, GrantWins adds the
 * talents to the run at once, and IEShowWins only plays the result. Its end and Skip both lead to
 * Consumary, which closes the wheel and hands the stored talents to BoardTalentDetail.
 */
#include "play/boards/board_talent_spin.h"

#include "core/catalogue/resources_data.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/boards/talent_draw.h"
#include "play/boards/talent_views.h"
#include "play/run/game_play_controller.h"

namespace tf {
namespace {

// Repeats act as weights: of the eight entries five give one win, two give three and one gives
// five.
constexpr std::array kWinCounts{1, 1, 1, 1, 1, 3, 3, 5};
constexpr float kWinShownSeconds = 0.5F;
constexpr float kLineSeconds = 0.3F;

}  // namespace

REGISTER(BoardTalentSpin, BoardTalentDetail);

void BoardTalentSpin::Setup() {
  if (spin->spining()) return;
  const TalentList laid = DrawWheelTalents(PlayedHero(), Count(items));
  if (laid.empty()) return Dismiss();
  // Relies on a draw that is not empty to hold a talent for each sector.
  for (int i = 0; i < Count(items); ++i) {
    items[i]->Setup(*laid[i]);
    items[i]->Select(false);
    items[i]->Activate(false);
  }
  Run(IEShowWins(GrantWins()));
}

std::vector<TalentWheelSector*> BoardTalentSpin::GrantWins() {
  std::vector<TalentWheelSector*> chosen(items.begin(), items.end());
  const int winCount = std::min(Random::Pick(kWinCounts), Count(chosen));
  Random::Shuffle(chosen);
  chosen.resize(winCount);

  talents.clear();
  std::vector<TalentWheelSector*> wins;
  for (TalentWheelSector* sector : chosen) {
    const TalentID talentID = sector->talentID;
    // Looked up at each win, because an earlier one in this loop may have brought the same talent
    // to its cap.
    if (GamePlay_Data::GetLevelTalent(talentID) >= kMaxTalentLevel) continue;
    GamePlay_Data::AddTalent(talentID);
    // A consumable has no level, and is listed at 1.
    talents.emplace_back(talentID, std::max(1, GamePlay_Data::GetLevelTalent(talentID)));
    wins.push_back(sector);
  }
  return wins;
}

Routine BoardTalentSpin::IEShowWins(std::vector<TalentWheelSector*> wins) {
  for (TalentWheelSector* sector : wins) {
    spin->Action(sector->angle);
    co_await Until([this] { return !spin->spining(); });
    sector->Select(true);
    co_await RealSeconds(kWinShownSeconds);
  }
  Consumary();
}

void BoardTalentSpin::Skip() {
  // IEShowWins has to stop first, or it would go on to call Consumary again.
  StopRoutines();
  Consumary();
}

void BoardTalentSpin::Consumary() {
  Dismiss();
  if (auto* detail = GamePlay_Controller::Instance->OpenBoardAs<BoardTalentDetail>(BoardTalentDetail::kName)) {
    detail->Setup(talents);
  }
}

void BoardTalentDetail::Setup(const GamePlay_Data::Talents& talents) {
  StopRoutines();
  Run(IEList(talents));
}

// Takes the list by value, because the routine outlives the call that starts it and a reference
// could dangle between lines.
Routine BoardTalentDetail::IEList(GamePlay_Data::Talents talents) {
  item.Clear();
  for (const auto& [talentID, level] : talents) {
    if (auto* line = item.Generate<TalentDetailItem>()) line->Setup(*ResourcesData::GetTalentDatabase(talentID), level);
    AudioManager::PlaySoundStatic("spin_summary");
    co_await RealSeconds(kLineSeconds);
  }
}

}  // namespace tf
