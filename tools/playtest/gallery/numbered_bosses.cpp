/*
 * Photographs the actions of the numbered bosses, one scenario for each action. A table gives the
 * action's name and its best moment; the row gives the boss and the position in the row picks the
 * action. AddScenarios registers them all during static initialisation, and one further scenario
 * shows a boss being knocked down.
 */
#include "play/bosses/boss_action.h"
#include "play/combat/base_take_damage.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"
#include "playtest/sparring.h"

namespace tf {
namespace {

constexpr Vec2 kBossPlace{1.5F, 6};

struct Moment {
  std::string_view action;
  float seconds;
};

// For each boss, its actions in the order of its template, each with the moment at which it shows best.
const std::vector<Moment> kMoments[] = {
    {{"slam", 1.4F}, {"lightning", 2.5F}},
    {{"shell", 0.8F}, {"spit", 1.35F}},
    {{"jump", 2.2F}, {"lick", 2.15F}, {"egg", 1.3F}},
    {{"ring", 2.2F}, {"summon", 2}, {"sting", 1.35F}},
    {{"thorns", 1.3F}, {"ring", 1.6F}, {"roll", 1.3F}},
    {{"slam", 1.5F}, {"rocket", 2.15F}, {"missile", 1.6F}},
    {{"slam", 1.25F}, {"ring", 1.2F}, {"roll", 1.65F}},
    {{"slam", 1.2F}, {"spikes", 2}, {"snowball", 1.4F}},
    {{"snowball", 1.5F}, {"volley", 1.6F}, {"icicle", 1.2F}},
    {{"missiles", 1.6F}, {"meteors", 2.3F}, {"ring", 1.6F}},
    {{"slam", 1.8F}, {"jump", 3.2F}, {"roll", 1.7F}},
    {{"fire_balls", 2.2F}, {"summon", 1.6F}},
};

// Row 0 is boss1. The third entry of the third row becomes "bosses/boss3-egg", runs action 2 and
// is shot after 1.3 seconds.
bool AddScenarios() {
  for (int number = 1; number <= Count(kMoments); ++number) {
    const std::string path = fmt::format("bosses/boss{}", number);
    for (int index = 0; const Moment& moment : kMoments[number - 1]) {
      // Copies path, index and moment, so a later ++index does not reach scenarios already added.
      Photographer::Add(fmt::format("{}-{}", path, moment.action), [=](Photographer& game) {
        StartQuietField(game);
        PlaceIdleBoss(game, path, kBossPlace).GetAll<IBossAction>().at(index)->Action();
        game.StepSeconds(moment.seconds);
        game.Shoot();
      });
      ++index;
    }
  }
  return true;
}

// Must stay below kMoments: the table is filled at run time, and variables in one file are
// initialised in order.
const bool kAdded = AddScenarios();

}  // namespace

SCENARIO("bosses/boss2-split") {
  StartQuietField(game);
  PlaceIdleBoss(game, "bosses/boss2", kBossPlace).Get<Base_TakeDamage>()->KnockedDown();
  game.StepSeconds(1);
  game.Shoot();
}

}  // namespace tf
