#include <malloc.h>
#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/shipped_files.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/sound_output.h"
#include "platform/window.h"

namespace tf {
namespace {

using std::chrono::steady_clock;

void WaitWhileMinimised(Window& window, SoundOutput& sound) {
  Engine::OnApplicationPause()(true);
  sound.SetSuspended(true);
  while (window.IsMinimised() && !window.closeRequested()) window.PumpEvents();
  sound.SetSuspended(false);
  Engine::OnApplicationPause()(false);
}

void Play(Game& game, Window& window, SoundOutput& sound) {
  Screen screen;
  game.Start();
  FramePacer pacer(steady_clock::now());
  while (!window.closeRequested()) {
    std::this_thread::sleep_until(pacer.nextDue());
    window.PumpEvents();
    if (window.IsMinimised()) {
      WaitWhileMinimised(window, sound);
      pacer = FramePacer(steady_clock::now());
    }
    for (int frames = pacer.TakeFrames(steady_clock::now()); frames > 0; --frames) game.Step();
    sound.Update();
    screen.Show(window.viewport());
    window.Present();
  }
}

/// A damaged file would show only when it is first used, in the middle of play, or end the game there.
/// It runs before the game opens, which reads some of the content, so that every fault is seen here.
std::optional<Failure> FindDamage() {
  const Store nothingIsSaved;
  // An engine of its own lets go of all that the check read, and the heap hands it back: some 50 MB that the game
  // would otherwise carry all its life.
  const std::vector<std::string> faults = [] {
    const Engine checking;
    return CheckShippedFiles(Unused::skip).faults;
  }();
  malloc_trim(0);
  if (faults.empty()) return std::nullopt;
  return Failure{fmt::format("the game's files in {} are damaged; install it again.\n{}", Files::AssetDir().string(),
                             fmt::join(faults, "\n"))};
}

std::optional<Failure> Launch(const std::filesystem::path& dataDir, Window::Mode mode) {
  // It outlives the game's sounds, yet opens last: a refusal then stands alone on stderr.
  std::optional<SoundOutput> sound;
  if (auto damage = FindDamage()) return damage;
  auto game = Game::Open(dataDir, std::random_device()());
  if (!game) return game.failure();
  auto window = Window::Open(mode);
  if (!window) return window.failure();
  Play(**game, **window, sound.emplace());
  if (!Store::Current().Commit()) return Failure{"the latest progress could not be saved"};
  return std::nullopt;
}

}  // namespace
}  // namespace tf

int main(int argc, char** argv) {
  using namespace tf;
  HandLargeBlocksBack();
  std::string dataDir = Files::DefaultDataDir();
  bool fullscreen = false;
  CLI::App app("Battle robots on treads hold out against a swarm of bugs and beasts.", "treadfall");
  app.add_option("--data-dir", dataDir, "Where the save is kept")->type_name("DIR")->capture_default_str();
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.set_version_flag("--version", fmt::format("{} {}", kProductName, Device::ApplicationVersion()));
  CLI11_PARSE(app, argc, argv);

  const auto failure = Launch(dataDir, fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed);
  if (failure) Window::ShowFailure(failure->message);
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
