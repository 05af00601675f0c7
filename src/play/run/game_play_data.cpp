/*
 * Keeps the values of the current run in one instance and raises an event when a displayed value
 * changes. Callers go through static functions, which write to the instance that last woke.
 * Experience feeds into the level, and talents are announced through the EventDispatcher. OnStart
 * sends the first values through the setters, so listeners hear of them, and then starts the
 * clock.
 */
#include "play/run/game_play_data.h"

#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {
namespace {

constexpr double kFirstLevelExp = 100;

bool IsRunOver() { return !GamePlay_Data::Instance || World::IsUnloading(); }

}  // namespace

REGISTER(GamePlay_Data);

void GamePlay_Data::SetLevel(int value) {
  Instance->level = value;
  Instance->onLevelChanged();
}

void GamePlay_Data::SetExp(int value) {
  int gained = 0;
  // Experience equal to the need does not raise the level. SetExp(450) on level 1 uses up 100 and
  // then 300, which leaves 50 on level 3. Level() stays at its old value throughout the loop,
  // hence the added `gained`.
  for (int need = ExpMax(); value > need; need = GetExpForLevel(Level() + ++gained)) {
    Instance->exp = need;
    Instance->onExpChanged();
    value -= need;
  }
  // One call covers all the levels gained, so a listener must compare levels to learn how many
  // there were.
  if (gained > 0) SetLevel(Level() + gained);
  Instance->exp = value;
  // After a level-up the bar stays full until the next gain.
  if (gained == 0) Instance->onExpChanged();
}

void GamePlay_Data::SetTimeGame(TimeSpan value) {
  Instance->timeGame = value;
  Instance->onTimeChanged();
}

void GamePlay_Data::SetGold(int value) {
  Instance->gold = value;
  Instance->onGoldChanged();
}

void GamePlay_Data::SetCountEnemiesKilled(int value) {
  if (IsRunOver()) return;
  Instance->countEnemies = value;
  Instance->onCountEnemiesKilledChanged();
}

void GamePlay_Data::AddKnotBodys(const Ref<Knot_Body>& link) {
  auto& links = Instance->knotBodys;
  // Links are compared by the object they point to, so a vehicle collected twice is listed once.
  if (std::ranges::find(links, link.Get(), &Ref<Knot_Body>::Get) == links.end()) links.push_back(link);
}

void GamePlay_Data::AddTalent(TalentID talentID) {
  const TalentDatabase* talent = ResourcesData::GetTalentDatabase(talentID);
  // A consumable is announced below but never held. A talent without a database entry is held like
  // an ordinary one.
  if (!talent || !talent->consume) {
    Talents& talents = Instance->talentIDs;
    const auto held = std::ranges::find(talents, talentID, &Talents::value_type::first);
    if (held == talents.end()) {
      talents.emplace_back(talentID, 1);
    } else {
      held->second = std::min(held->second + 1, kMaxTalentLevel);
    }
  }
  // This is posted even when the level was already at the top and nothing changed.
  EventDispatcher::PostEvent(EventID::TalentChanged, talentID);
}

int GamePlay_Data::GetLevelTalent(TalentID talentID) {
  const auto held = std::ranges::find(GetTalents(), talentID, &Talents::value_type::first);
  return held != GetTalents().end() ? held->second : 0;
}

void GamePlay_Data::ReloadTalents() {
  // The loop runs over a copy, because a listener that adds a talent could make the vector
  // reallocate under it.
  for (const auto& held : Talents(GetTalents())) EventDispatcher::PostEvent(EventID::TalentChanged, held.first);
}

void GamePlay_Data::RemoveDiamond(const std::string& type) {
  if (IsRunOver()) return;
  // A type that was never added is ignored and gets no entry.
  if (const auto count = Instance->diamonds.find(type); count != Instance->diamonds.end()) --count->second;
}

int GamePlay_Data::GetCountDiamond(const std::string& type) {
  const auto count = Instance->diamonds.find(type);
  return count != Instance->diamonds.end() ? count->second : 0;
}

// Levels 1, 2 and 3 need 100, 300 and 700. The product is formed in double, so high levels do not
// overflow an int on the way.
int GamePlay_Data::GetExpForLevel(int level) { return ToInt(kFirstLevelExp * (level * (level - 1.0) + 1)); }

void GamePlay_Data::OnStart() {
  SetLevel(1);
  SetExp(0);
  SetGold(0);
  SetCountEnemiesKilled(0);
  Run(IEClock());
}

Routine GamePlay_Data::IEClock() {
  SetTimeGame({});
  while (true) {
    co_await Seconds(1);
    // In a boss phase zero seconds are added, yet the setter still runs, so listeners keep their
    // beat of one call a second.
    SetTimeGame(timeGame + TimeSpan::FromSeconds(GamePlay_SpawnEnemies::IsBossPhase() ? 0 : 1));
  }
}

}  // namespace tf
