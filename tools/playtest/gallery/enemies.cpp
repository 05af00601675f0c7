/*
 * Photographs enemies standing in their zones, their skills, the actions of bosses and the effects
 * of damage. The hero is made a sparring partner first, and enemies are then placed at fixed
 * points. Skills and boss actions come from tables of timings, which AddScenarios turns into
 * scenarios during static initialisation; each takes one picture at the warning and one at the
 * strike. The remaining scenarios are written out with SCENARIO.
 */
#include "play/bosses/boss_action.h"
#include "play/enemies/enemy_motor.h"
#include "playtest/quiet_field.h"
#include "playtest/scenario.h"
#include "playtest/sparring.h"

namespace tf {
namespace {

void StartSparring(Photographer& game, int stage = 2) {
  StartQuietField(game, {.stageSelected = stage});
  MakeHeroASparringPartner(game);
}

SceneObject& PlaceEnemy(std::string_view kind, Vec2 position) {
  return PlaceOnField(fmt::format("enemies/{}", kind), position);
}

/// A row of each kind, on the ground of its zone.
void ShowZone(Photographer& game, int stage, std::initializer_list<std::string_view> kinds) {
  StartSparring(game, stage);
  Vec2 place(-4, 6.5F);
  for (const std::string_view kind : kinds) {
    // Three of a kind at x = -4, -1.8 and 2.6, the uneven gaps leaving room to tell wide enemies
    // apart.
    for (const float x : {0.0F, 2.2F, 6.6F}) PlaceEnemy(kind, place + Vec2(x, 0));
    // Shares 14 units of height among the rows. Ten kinds stand 1.4 apart, from 6.5 down to -6.1;
    // four stand 3.5 apart, down to -4.
    place.y -= 14.0F / static_cast<float>(kinds.size());
  }
  game.StepSeconds(0.3F);
  game.Shoot();
}

/// An attack at the moments when it is announced and when it strikes, in seconds from its start.
struct Attack {
  std::string_view who;
  float warning;
  float strike;
  /// Of an enemy from the hero.
  float distance = 0;
  /// Among a boss's actions.
  int action = 0;
};

void ShootMoments(Photographer& game, const Attack& attack) {
  game.StepSeconds(attack.warning);
  game.Shoot("before");
  // Both times count from the start, so only the difference remains: the spitter is shot at 4
  // seconds and again half a second later. `strike` must not be less than `warning`.
  game.StepSeconds(attack.strike - attack.warning);
  game.Shoot();
}

bool AddScenarios() {
  constexpr Attack kSkills[] = {
      {"spitter", 4, 4.5F, 9},    {"newt", 3, 3.4F, 9},     {"puffcap", 5.5F, 6.3F, 8}, {"burr", 6, 6.7F, 9},
      {"snail", 2, 4, 6},         {"tortoise", 5.3F, 6, 9}, {"stinger", 2.2F, 2.4F, 4}, {"mantis", 0.55F, 1.1F, 3.9F},
      {"bomber", 1.4F, 1.85F, 3}, {"stag", 2.2F, 2.4F, 5},  {"centipede", 2.5F, 4, 9}};
  for (const Attack& skill : kSkills) {
    // Captured by value, since the table is local to a function that has returned by the time the
    // scenario runs.
    Photographer::Add(fmt::format("enemy_skills/{}", skill.who), [skill](Photographer& game) {
      StartSparring(game);
      // Stands straight above the origin at its distance and is turned to face down the field.
      PlaceEnemy(skill.who, {0, skill.distance}).Get<Enemy_Motor>()->body->SetRotation(-90);
      ShootMoments(game, skill);
    });
  }
  constexpr Attack kActions[] = {{"boss1", 1.3F, 2.35F, 0, 0}, {"crab", 1, 3.4F, 0, 0},    {"crab", 0.9F, 1.45F, 0, 1},
                                 {"crab", 1.8F, 2.6F, 0, 2},   {"boar", 2.4F, 2.8F, 0, 0}, {"boar", 2.7F, 4, 0, 1},
                                 {"prism", 0.8F, 1.5F, 0, 0},  {"prism", 2, 3.6F, 0, 1},   {"prism", 2, 4, 0, 2},
                                 {"prism", 1.2F, 2.2F, 0, 3},  {"moth", 1.5F, 2.4F, 0, 0}, {"moth", 1.5F, 2.15F, 0, 1},
                                 {"moth", 0.3F, 1, 0, 2},      {"moth", 1, 3, 0, 3}};
  for (const Attack& attack : kActions) {
    // Actions count from 0 in the table and from 1 in the name, so the crab's action 2 is
    // "boss_actions/crab-3".
    Photographer::Add(fmt::format("boss_actions/{}-{}", attack.who, attack.action + 1), [attack](Photographer& game) {
      StartSparring(game);
      // The action is started by hand on an idle boss, so the timings begin at a known moment. The
      // index follows the order in which GetAll finds the actions.
      PlaceIdleBoss(game, fmt::format("bosses/{}", attack.who), {1, 5}).GetAll<IBossAction>()[attack.action]->Action();
      ShootMoments(game, attack);
    });
  }
  return true;
}

// Exists for its initialiser, which registers the scenarios before main.
const bool kAdded = AddScenarios();

}  // namespace

SCENARIO("enemies/meadow") {
  ShowZone(game, 2, {"beetle", "ant", "spider", "grub", "wasp", "spitter", "puffcap", "snail", "porter", "stag"});
}
SCENARIO("enemies/desert") { ShowZone(game, 6, {"scarab", "stinger", "burr", "tortoise", "mantis", "centipede"}); }
SCENARIO("enemies/snowfield") { ShowZone(game, 11, {"hare", "wolf", "walrus", "owl", "jelly", "droplet"}); }
SCENARIO("enemies/volcano") { ShowZone(game, 16, {"bat", "cinder", "bomber", "bloater", "newt"}); }

// For five kinds, in columns from x = -4 to 4, shows one enemy frozen, one hurt and one killed.
SCENARIO("enemies/struck") {
  StartSparring(game);
  float x = -4;
  for (const std::string_view kind : {"beetle", "spider", "grub", "jelly", "bloater"}) {
    PlaceEnemy(kind, {x, 6}).Get<IFreeze>()->Freeze(1);
    SceneObject& hit = PlaceEnemy(kind, {x, 4});
    SceneObject& killed = PlaceEnemy(kind, {x, -4});
    // One frame lets the new enemies start before they are struck. It also ages the earlier
    // columns: at the first picture the beetles were struck five frames ago and the bloaters one.
    game.Step();
    hit.Get<IDamageable>()->TakeDamage({1});
    // Damage equal to the enemy's own full health kills any kind, however tough.
    killed.Get<IDamageable>()->TakeDamage({killed.Get<Base_Data>()->maxHp});
    x += 2;
  }
  game.Step();
  game.Shoot();
  game.Step(12);
  game.Shoot("after");
}

}  // namespace tf
