/*
 * Drives an engine frame by frame for tests, seeding both random streams so that runs repeat, and
 * fails a test during which an error was logged.
 */
#include "support/engine_test.h"

#include "engine/content/library.h"
#include "engine/content/template.h"
#include "engine/math/random.h"

namespace tf {

EngineTest::EngineTest() {
  Random::Seed(1);
  CosmeticRandom::Seed(1);
}

EngineTest::~EngineTest() { EXPECT_EQ(Log::ErrorCount(), errorsBefore) << "errors were logged"; }

void EngineTest::AddContent(const std::string& path, const std::string& yaml) { Global<Library>().AddText(path, yaml); }

SceneObject& EngineTest::Make(const std::string& yaml, SceneObject* parent) {
  // A fresh path per call keeps one test's templates apart.
  const std::string path = fmt::format("test/made{}", ++templatesMade);
  AddContent(path, yaml);
  return *Template::Load(path).Instantiate(parent);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step();
}

int EngineTest::StepUntil(const std::function<bool()>& condition, int frameLimit) {
  // Checked before stepping, so a condition that already holds gives 0.
  for (int frames = 0; frames <= frameLimit; ++frames) {
    if (condition()) return frames;
    engine.Step();
  }
  return -1;
}

}  // namespace tf
