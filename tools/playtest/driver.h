#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input.h"

namespace tf {

class Game;

struct DriverOptions {
  uint32_t seed = 1;
  /// Empty for a temporary folder.
  std::filesystem::path dataDir;
  /// Draws into a real window, as large as the game's would open on this desktop, instead of off screen.
  bool window = false;
};

/// Plays the whole game, off screen unless asked for a window, through pointer and key events alone. What it cannot do
/// is a logged error, which fails a test or a playtest command, and a result of false.
///
/// A name such as "BoardShop/close" is an active object "close" anywhere beneath an active "BoardShop". Where several
/// match, "card#2" is the second.
class Driver {
 public:
  static constexpr int kPatience = 10 * Time::kFramesPerSecond;

  /// Opens the save and no scene, so that the save, the settings and the kits can be prepared.
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Starts as a launch does, in the start scene.
  void Start();
  /// Goes straight to a scene, with no curtain; through the start scene if the game has not started.
  void StartAt(const std::string& scene);
  /// Quits and opens the same save again; Start comes next.
  void Relaunch();

  /// The clock moves on with the frames.
  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(RoundToInt(seconds * Time::kFramesPerSecond)); }
  /// `what` names the condition in the error.
  bool WaitUntil(std::string_view what, const std::function<bool()>& condition, int frameLimit = kPatience);
  bool WaitFor(std::string_view name, int frameLimit = kPatience);
  bool WaitForScene(std::string_view scene, int frameLimit = kPatience);

  /// These three only ask, and log nothing.
  static SceneObject* Find(std::string_view name);
  static bool CanTap(const SceneObject& object);
  /// Whether any active text contains these words.
  static bool ShowsText(std::string_view words);
  /// The first text on or beneath the object.
  static std::string TextOf(std::string_view name);

  /// Waits for the object to appear, come to rest and lie uncovered, scrolling it into view if need be, and taps it.
  bool Tap(std::string_view name);
  bool Tap(SceneObject& object);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 12);
  void PressKey(Key key);
  void Type(std::string text);

  /// These take effect in the next frame, and step none.
  static void Press(Vec2 point, int pointer = 0) { Input::Push(PointerEvent{pointer, PointerPhase::began, point}); }
  static void Move(Vec2 point, int pointer = 0) { Input::Push(PointerEvent{pointer, PointerPhase::moved, point}); }
  static void Release(Vec2 point, int pointer = 0) { Input::Push(PointerEvent{pointer, PointerPhase::ended, point}); }

  /// Draws the scene as it stands. Nothing else ever draws.
  Bitmap Capture(int width = kCanvasWidth / 2);
  /// Makes the folders on the way, and returns the picture.
  Bitmap Screenshot(const std::filesystem::path& file, int width = kCanvasWidth / 2);
  /// Draws the scene into the window and presents it, as the game does each frame. Needs the `window` option.
  void Show();
  /// Of the last capture or showing.
  int drawCalls() const;

  FakeClock clock;
  FakeDesktop desktop;

 private:
  struct Display;

  bool TapWhenReady(std::string_view name, const std::function<SceneObject*()>& find);

  TemporaryFolder scratch;
  DriverOptions options;
  std::unique_ptr<Display> display;
  std::unique_ptr<Game> game;
};

}  // namespace tf
