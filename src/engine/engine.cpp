/*
 * Runs one frame as a fixed series of phases and tears the engine down in order. Pending starts
 * run ahead of each phase, so an object that appears in one has started before the next.
 */
#include "engine/engine.h"

#include "engine/physics/physics.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/world.h"
#include "engine/scenes.h"
#include "engine/ui/ui.h"
#include "platform/input.h"
#include "platform/store.h"

namespace tf {
namespace {

// A type of its own gives this event its own Global.
struct ApplicationPause : Event<bool> {};

}  // namespace

Engine::~Engine() {
  // The world goes first, while the other globals are still there for objects being destroyed.
  Global<World>().Clear(World::Unload::everything);
  detail::ReleaseGlobals();
  Input::Reset();
}

Event<bool>& Engine::OnApplicationPause() { return Global<ApplicationPause>(); }

void Engine::Step() {
  World& world = Global<World>();
  Scheduler& scheduler = Global<Scheduler>();
  const auto phase = [&world](auto run) {
    world.RunStarts();
    run();
  };

  Time::BeginFrame();
  Input::BeginFrame();

  phase(Ui::HandleInput);
  phase(Physics::Advance);
  phase([&] { world.RunTick(Tick::update); });
  phase([&] { scheduler.ResumeDue(); });
  phase([&] { world.RunTick(Tick::animate); });
  phase([&] { world.RunTick(Tick::lateUpdate); });
  phase(Ui::LayOut);

  phase([&] { scheduler.ResumeEndOfFrame(); });
  phase([&] { world.FreeDestroyed(); });
  phase(Scenes::SwitchIfRequested);
  Store::Current().Commit();
}

}  // namespace tf
