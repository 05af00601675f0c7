// The floor for a horde frame: the physics library alone, with no game on top.
// N circles crowd round a hero among 200 shots and 1,000 gems, with the searches a run would make.
// docs/performance.md compares the game with it: build/release/crowd_floor 1000
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

enum Layer : uint16 { kEnemy = 1, kHero = 2, kShot = 4, kGem = 8 };
constexpr int kFrames = 1500;
constexpr int kShotLife = 90;
constexpr float kStep = 1.0F / 60;

b2Vec2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

// The i-th point of an even spiral that gives each point the same area.
b2Vec2 Spiral(int i, float area) { return Polar(std::sqrt((i + 4) * area / b2_pi), i * 2.399963F); }

b2Body* AddCircle(b2World& world, b2BodyType type, b2Vec2 position, float radius, Layer layer, uint16 mask) {
  b2BodyDef body;
  body.type = type;
  body.position = position;
  body.fixedRotation = true;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = layer == kHero ? 1e4F : 1;
  fixture.friction = 0;
  fixture.isSensor = layer == kShot || layer == kGem;
  fixture.filter.categoryBits = layer;
  fixture.filter.maskBits = mask;
  b2Body* made = world.CreateBody(&body);
  made->CreateFixture(&fixture);
  return made;
}

struct Search : b2QueryCallback {
  long found = 0;
  b2Vec2 centre{};
  float radius = 0;

  void Run(const b2World& world, b2Vec2 at, float range) {
    centre = at;
    radius = range;
    world.QueryAABB(this, {at - b2Vec2(range, range), at + b2Vec2(range, range)});
  }
  bool ReportFixture(b2Fixture* fixture) override {
    found += fixture->GetFilterData().categoryBits == kEnemy &&
             b2DistanceSquared(fixture->GetBody()->GetPosition(), centre) < radius * radius;
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
  b2World world({0, 0});
  world.SetAllowSleeping(false);

  b2Body* hero = AddCircle(world, b2_dynamicBody, {0, 0}, 0.5F, kHero, kEnemy | kGem);
  std::vector<b2Body*> enemies;
  enemies.reserve(count);
  std::vector<b2Body*> shots;
  for (int i = 0; i < count; ++i)
    enemies.push_back(AddCircle(world, b2_dynamicBody, Spiral(i, 1.2F), 0.4F, kEnemy, kEnemy | kHero | kShot));
  for (int i = 0; i < 200; ++i) {
    shots.push_back(AddCircle(world, b2_kinematicBody, Polar(i % kShotLife * 0.2F, i * 2.4F), 0.2F, kShot, kEnemy));
    shots.back()->SetLinearVelocity(Polar(12, i * 2.4F));
  }
  for (int i = 0; i < 1000; ++i) AddCircle(world, b2_staticBody, Spiral(i, 2.8F), 0.2F, kGem, kHero);

  Search search;
  const std::clock_t begin = std::clock();
  for (int frame = 0; frame < kFrames; ++frame) {
    const b2Vec2 centre = hero->GetPosition();
    hero->SetLinearVelocity(Polar(1, frame * kStep * 0.2F));
    for (b2Body* enemy : enemies) {
      b2Vec2 heading = centre - enemy->GetPosition();
      heading.Normalize();
      enemy->SetLinearVelocity(1.5F * heading);
    }
    for (size_t i = 0; i < shots.size(); ++i)
      if ((i + frame) % kShotLife == 0) shots[i]->SetTransform(centre, 0);
    world.Step(kStep, 8, 3);
    for (int i = frame % 6; i < count; i += 6) search.Run(world, enemies[i]->GetPosition(), 0.5F);
    for (int i = 0; i < 30; ++i) search.Run(world, centre + Polar(3, i), 8);
  }
  const double spentMs = 1000.0 * static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
  std::printf("{\"enemies\": %d, \"frameMsMean\": %.3f, \"found\": %ld}\n", count, spentMs / kFrames, search.found);
}
