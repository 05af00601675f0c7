/*
 * Picks a stick direction by simulating a short drive for each of sixteen headings, and for
 * standing still, and taking the cheapest. Steer rebuilds the threat list in a fixed order:
 * FindThreats clears and refills it, then FindWarnings appends to it. Goal gives one point to
 * approach, and Cost weighs the way there against threats and walls. Velocities come from
 * comparing positions between two calls, so the same Pilot has to be kept from turn to turn.
 */
#include "playtest/player/pilot.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "play/combat/base_data.h"
#include "play/companions/vehicles/vehicle_charge.h"
#include "play/heroes/hero_motor.h"
#include "play/items/item_diamond.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_spawn_enemies.h"
#include "play/run/map.h"

namespace tf {
namespace {

constexpr float kSight = 7;
constexpr float kItemSight = 10;
constexpr float kCloseRange = 4.5F;
constexpr float kHeroRadius = 0.6F;
/// Danger fades out over this much clear ground.
constexpr float kComfort = 1.3F;
/// The distance to keep from an enemy when there is nothing to collect; every weapon reaches that far.
constexpr float kFightingRange = 3;
/// Anything that seems faster was put back by a pool.
constexpr float kFastestThreat = 25;
constexpr float kWallMargin = 2;

// Headings lie 22.5 degrees apart, and six samples of 0.12 s look 0.72 s ahead.
constexpr int kHeadings = 16;
constexpr int kSamples = 6;
constexpr float kSampleSeconds = 0.12F;

// All of these are relative to the goal term in Cost, where one unit of average distance to the
// goal costs 1.
constexpr float kDangerWeight = 2.2F;
constexpr float kShotWeight = 3;
constexpr float kWallWeight = 1.2F;
constexpr float kTurnWeight = 0.25F;
/// A pick-up that is not a gem is worth a detour this many times as long.
constexpr float kPrizeFactor = 4;

// While the boss barrier is up its box replaces the map bounds, so goals and simulated moves stay
// inside it.
Rect Room() {
  const BossBarrier& barrier = *BossBarrier::Instance;
  if (!barrier.barrier->IsActive()) return Map::Instance->bounds();
  const BossBarrierData box = barrier.data();
  return Rect::Around(box.position, {box.width, box.height});
}

const SceneObject* BestPickUp(Vec2 hero, const Rect& room) {
  const SceneObject* best = nullptr;
  float bestEffort = kItemSight;
  for (const Collider* item : Physics::OverlapCircle(hero, kItemSight, LayerMask::Named({"Item", "Vehicle"}))) {
    // A vehicle already collected trails behind the hero, and can never be reached.
    if (const auto* vehicle = item->Get<Vehicle_Charge>(); vehicle && vehicle->Used()) continue;
    // Effort is distance, cut to a quarter for anything but a gem: a box 8 away counts as 2 and
    // beats a gem 3 away.
    const float effort = Distance(hero, item->Position()) / (item->Get<ItemDiamond>() ? 1 : kPrizeFactor);
    // Cost keeps the hero's centre this same margin inside the room, so an item beyond it could be
    // a goal that no simulated path reaches.
    if (effort >= bestEffort || !room.Grown(-kHeroRadius).Contains(item->Position())) continue;
    best = &item->Object();
    bestEffort = effort;
  }
  return best;
}

// In a boss fight this is the boss.
const SceneObject* ToughestEnemy() {
  const std::vector<SceneObject*>& enemies = GamePlay_SpawnEnemies::Instance->enemiesActivate;
  // Compares full hit points, not what is left, so the choice does not flip as an enemy is hurt.
  // Enemies without Base_Data count as 0.
  const auto toughest = std::ranges::max_element(enemies, {}, [](const SceneObject* enemy) {
    const auto* data = enemy->Get<Base_Data>();
    return data ? data->maxHp : 0;
  });
  return toughest == enemies.end() ? nullptr : *toughest;
}

Vec2 Goal(Vec2 hero, const Rect& room) {
  if (const SceneObject* item = BestPickUp(hero, room)) return item->Position();
  const SceneObject* enemy = ToughestEnemy();
  if (!enemy || !room.Contains(enemy->Position())) return room.Centre();
  const auto* body = enemy->Get<CircleCollider>();
  // The point lies on the hero's side of the enemy and is measured from its edge: a body of radius
  // 1 puts it 4 units from the centre.
  return enemy->Position() + Normalized(hero - enemy->Position()) * (kFightingRange + (body ? body->Radius() : 0));
}

// A point inside is its own clamp, which makes the distance 0.
float DistanceOutside(const Rect& rect, Vec2 point) { return Distance(point, glm::clamp(point, rect.min, rect.max)); }

}  // namespace

Vec2 Pilot::Steer(const SceneObject& hero) {
  FindThreats(hero.Position());
  FindWarnings(hero.Position());
  const Rect room = Room();
  const Vec2 goal = Goal(hero.Position(), room);

  Vec2 best;
  // Standing still is the first candidate, and a heading has to be strictly cheaper to replace it.
  float bestCost = Cost(hero, best, goal, room);
  for (int i = 0; i < kHeadings; ++i) {
    const Vec2 stick = Direction(360.0F * static_cast<float>(i) / kHeadings);
    if (const float cost = Cost(hero, stick, goal, room); cost < bestCost) {
      best = stick;
      bestCost = cost;
    }
  }
  return best;
}

void Pilot::FindThreats(Vec2 hero) {
  const auto elapsed = static_cast<float>(Time::Now() - std::exchange(lastLook, Time::Now()));
  // Takes the old positions out, so that only what is in sight now is remembered. Something that
  // leaves and returns starts again without a velocity.
  const auto before = std::exchange(lastSeen, {});
  const LayerMask bodies = LayerMask::Named({"Enemy", "BulletEnemy"});
  const LayerMask harmful = bodies | LayerMask::Named({"EnemyShot", "Hazard", "EnemyPart"});
  threats.clear();
  closeThreats = 0;
  for (const Collider* collider : Physics::OverlapCircle(hero, kSight, harmful)) {
    const Rect bounds = collider->Bounds();
    // The threat becomes a circle on half the shorter side of its bounds: a box of 2 by 1 gets
    // radius 0.5.
    Threat threat{bounds.Centre(), {}, std::min(bounds.Size().x, bounds.Size().y) / 2};
    if (!bodies.Contains(collider->GetLayer())) threat.weight = kShotWeight;
    // Two looks at the same moment give an elapsed time of 0, which must not be divided by.
    if (const auto seen = before.find(&collider->Object()); seen != before.end() && elapsed > 0) {
      const Vec2 velocity = (threat.position - seen->second) / elapsed;
      if (Length(velocity) < kFastestThreat) threat.velocity = velocity;
    }
    lastSeen[&collider->Object()] = threat.position;
    threats.push_back(threat);
    if (Distance(hero, threat.position) < kCloseRange) ++closeThreats;
  }
}

// A warning has no collider: it is known by its picture, as a player knows it.
void Pilot::FindWarnings(Vec2 hero) {
  static const Sprite kRing = Sprite::Named("play/effects/danger_ring");
  for (const SpriteRenderer* renderer : World::FindAll<SpriteRenderer>()) {
    if (renderer->sprite.name() != kRing.name()) continue;
    // The scale may be negative on a mirrored sprite, hence the absolute value.
    const float radius = renderer->sprite.size().x * std::abs(renderer->Object().Scale().x) / 2;
    // Measured to the ring's edge, so a wide ring counts even when its centre is out of sight.
    // Rings do not add to closeThreats.
    if (Distance(hero, renderer->Position()) < kSight + radius) {
      threats.push_back({renderer->Position(), {}, radius, kShotWeight});
    }
  }
}

float Pilot::Danger(Vec2 point, float ahead) const {
  float danger = 0;
  for (const Threat& threat : threats) {
    const float clearance = Distance(point, threat.position + threat.velocity * ahead) - threat.radius - kHeroRadius;
    if (clearance >= kComfort) continue;
    // Closeness is 0 at the edge of comfort, 1 on touching and more on overlap. The cost is
    // squared up to 1 and linear beyond: a clearance of 0.65 gives 0.25, and an overlap of 1.3
    // gives 2, before the weight.
    const float closeness = 1 - clearance / kComfort;
    danger += threat.weight * closeness * std::min(closeness, 1.0F);
  }
  return danger;
}

float Pilot::Cost(const SceneObject& hero, Vec2 stick, Vec2 goal, const Rect& room) const {
  const Hero_Motor& motor = *hero.Get<Hero_Motor>();
  const bool drives = stick != Vec2();
  // The share of the turn made in one sample: a speedRotate of 5 gives 1 - exp(-0.6), about 0.45.
  const float turnShare = 1 - std::exp(-motor.speedRotate * kSampleSeconds);
  Vec2 position = hero.Position();
  float heading = AngleOf(motor.activateDirection());
  // Keeping course is free, a right angle costs 0.25 and a reversal 0.5, which damps jitter
  // between headings of similar cost.
  float cost = drives ? kTurnWeight * (1 - glm::dot(stick, motor.activateDirection())) : 0;
  for (int sample = 1; sample <= kSamples; ++sample) {
    if (drives) {
      // Moves along the old heading before turning, so a sharp turn first carries the hero onward,
      // perhaps into a threat.
      position += Direction(heading) * motor.Speed() * kSampleSeconds;
      position = glm::clamp(position, room.min + kHeroRadius, room.max - kHeroRadius);
      heading = BlendRotation(heading, AngleOf(stick), turnShare);
    }
    // Danger is summed over the samples while the wall and goal terms are averaged, so time spent
    // near a threat adds up.
    cost += kDangerWeight * Danger(position, static_cast<float>(sample) * kSampleSeconds);
    cost += kWallWeight * DistanceOutside(room.Grown(-kWallMargin), position) / kSamples;
    cost += Distance(position, goal) / kSamples;
  }
  return cost;
}

}  // namespace tf
