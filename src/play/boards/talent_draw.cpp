/*
 * Draws the talents that a level-up or the wheel offers. Both draws filter the catalogue by the
 * state of the run, fall back to consumables when nothing passes, and then pick at random from the
 * result. The lists hold pointers to the catalogue's records, so comparing pointers is enough to
 * tell entries apart.
 */
#include "play/boards/talent_draw.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "engine/math/random.h"
#include "play/run/game_play_data.h"

namespace tf {
namespace {

// Chances are in percent.
constexpr int kOwnTalentChance = 75;
constexpr int kOwnTalentChanceOnTrial = 90;
constexpr int kMagneticChance = 35;
constexpr int kMagneticChanceLostPerStage = 5;

bool Roll(int chance) { return Random::Range(0, 100) < chance; }

TalentList Catalogued(auto wanted) {
  TalentList list;
  for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
    if (wanted(*talent)) list.push_back(talent);
  }
  return list;
}

// The fallback takes every consumable, without the stage or hero tests.
TalentList OrConsumables(TalentList list) {
  return list.empty() ? Catalogued([](const TalentDatabase& talent) { return talent.consume; }) : list;
}

bool IsHeld(const TalentDatabase& talent) { return GamePlay_Data::GetLevelTalent(talent.talentID) > 0; }

bool IsStageReached(const TalentDatabase& talent) { return talent.stageRequire <= GameSetup::Current().stageSelected; }

bool CanRise(const TalentDatabase& talent, HeroID hero) {
  return (talent.heroID == HeroID::none || talent.heroID == hero) && !talent.consume &&
         GamePlay_Data::GetLevelTalent(talent.talentID) < kMaxTalentLevel;
}

// `candidates` must not be empty, since the last line picks from it when no roll has decided. That
// pick covers the whole list, so one of the hero's own talents can still come up after its roll
// has failed.
const TalentDatabase* PickCard(const TalentList& candidates, HeroID hero) {
  const GameSetup& setup = GameSetup::Current();
  TalentList own = candidates;
  std::erase_if(own, [hero](const TalentDatabase* talent) { return talent->heroID != hero; });
  if (!own.empty() && Roll(setup.gameMode == GameMode::tryHero ? kOwnTalentChanceOnTrial : kOwnTalentChance)) {
    return Random::Pick(own);
  }
  // Stage 1 gives 30 percent and stage 6 gives 5; from stage 7 on the chance is 0 or less, which
  // Roll never grants.
  if (setup.gameMode == GameMode::normal && Roll(kMagneticChance - kMagneticChanceLostPerStage * setup.stageSelected)) {
    const auto magnetic = std::ranges::find(candidates, TalentID::magnetic, &TalentDatabase::talentID);
    if (magnetic != candidates.end()) return *magnetic;
  }
  return Random::Pick(candidates);
}

}  // namespace

TalentList DrawTalentCards(HeroID hero, int cards, int slots) {
  const bool byStage = GameSetup::Current().gameMode == GameMode::normal;
  const bool full = Count(GamePlay_Data::GetTalents()) >= slots;
  TalentList candidates = OrConsumables(Catalogued([=](const TalentDatabase& talent) {
    return (!byStage || IsStageReached(talent)) && CanRise(talent, hero) && (!full || IsHeld(talent));
  }));
  TalentList drawn;
  while (Count(drawn) < cards && !candidates.empty()) {
    drawn.push_back(PickCard(candidates, hero));
    // Removing the card keeps the next ones different, and ends the loop early when there are
    // fewer candidates than `cards`.
    std::erase(candidates, drawn.back());
  }
  return drawn;
}

TalentList DrawWheelTalents(HeroID hero, int sectors) {
  const bool holdsAny = !GamePlay_Data::GetTalents().empty();
  const TalentList candidates = OrConsumables(Catalogued([=](const TalentDatabase& talent) {
    return IsStageReached(talent) && (!holdsAny || (CanRise(talent, hero) && IsHeld(talent)));
  }));
  TalentList unused = candidates;
  TalentList laid;
  while (Count(laid) < sectors && !candidates.empty()) {
    // With 3 candidates and 8 sectors, the first 3 sectors get one each and the other 5 draw again
    // from all 3.
    laid.push_back(Random::Pick(unused.empty() ? candidates : unused));
    std::erase(unused, laid.back());
  }
  return laid;
}

}  // namespace tf
