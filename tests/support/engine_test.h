#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/store.h"

namespace tf {

/// A running engine with an empty scene, an empty store and the shipped content. A logged error fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Puts a document at a content path.
  static void AddContent(const std::string& path, const std::string& yaml);
  /// Instantiates a template written in the test.
  SceneObject& Make(const std::string& yaml, SceneObject* parent = nullptr);

  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(RoundToInt(seconds * Time::kFramesPerSecond)); }
  /// The frames it took for the condition to hold, or -1 if it did not within the limit.
  int StepUntil(const std::function<bool()>& condition, int frameLimit = 600);

  Store store;
  Engine engine;

 private:
  int errorsBefore = Log::ErrorCount();
  int templatesMade = 0;
};

}  // namespace tf
