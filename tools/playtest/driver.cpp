/*
 * Runs the game without a person: it opens it on a save folder, moves the clock frame by frame,
 * feeds it input and takes pictures. Nearly everything goes through Step, so game time depends on
 * the number of frames and not on how fast they are computed. Waiting and tapping are loops around
 * Step that look at the scene after each frame and log an error when their patience runs out.
 * Objects are found by path among the active ones, and the display is created only when something
 * has to be drawn.
 */
#include "playtest/driver.h"

#include <charconv>

#include "app/game.h"
#include "engine/render/screen.h"
#include "engine/scenes.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "platform/log.h"
#include "platform/window.h"

namespace tf {
namespace {

/// Canvas units a frame.
constexpr float kRestingSpeed = 2;
// The pointer stays down this long, so the game sees the press in frames of its own before the
// release.
constexpr int kFramesHeld = 2;
/// The service kits answer one step a frame; after this many an advert is ready.
constexpr int kStartFrames = 6;

// For failures without which no command could go on. It ends the whole process, and objects on the
// stack are not destroyed.
template <class T>
T OrDie(Result<T> result) {
  if (result) return std::move(*result);
  fmt::print(stderr, "playtest: {}\n", result.failure().message);
  std::exit(EXIT_FAILURE);
}

// Lists a parent before its children and these in their order, which is the order that "#2" counts
// in. An inactive object hides everything beneath it.
void CollectNamed(const std::vector<SceneObject*>& objects, std::string_view name, std::vector<SceneObject*>& found) {
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    if (object->name == name) found.push_back(object);
    CollectNamed(object->Children(), name, found);
  }
}

// Resolves a path such as "shop/row#2/buy" step by step, where each step may lie at any depth
// below the one before. "row#2" means the second active object named "row" under the shop. A step
// without a number keeps all its matches, and they are tried in turn until one has the rest of the
// path beneath it.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path) {
  const std::string_view step = path.substr(0, path.find('/'));
  const std::string_view name = step.substr(0, step.find('#'));
  std::vector<SceneObject*> found;
  CollectNamed(objects, name, found);
  if (name != step) {
    size_t number = 0;
    // If no digits follow the sign the number stays 0, which the next line turns down like a
    // number beyond the matches. Counting starts at 1.
    std::from_chars(step.data() + name.size() + 1, step.data() + step.size(), number);
    if (number < 1 || number > found.size()) return nullptr;
    found = {found[number - 1]};
  }
  for (SceneObject* object : found) {
    if (step == path) return object;
    // Here the step is shorter than the path, so a slash follows it, and the 1 skips that slash.
    if (SceneObject* beneath = FindAmong(object->Children(), path.substr(step.size() + 1))) return beneath;
  }
  return nullptr;
}

bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, {kCanvasWidth, kCanvasHeight}}.Contains(point); }

// Sends one notch of the wheel to the middle of the enclosing scroll view. In a vertical view an
// offset of 50 gives +1, in a horizontal one it gives -1. TapWhenReady calls this again whenever
// the target has come to rest, so a long list is crossed in many small moves.
void ScrollTowards(const SceneObject& object) {
  const ScrollView* view = object.GetInParents<ScrollView>();
  if (!view) return;
  const Vec2 middle = Ui::ScreenPointOf(view->Object());
  const Vec2 offset = Ui::ScreenPointOf(object) - middle;
  const float back = view->vertical ? offset.y : -offset.x;
  Input::Push(WheelEvent{middle, {0, back > 0 ? 1 : -1}});
}

// Called once the patience is over, and goes through the conditions for a tap in turn. If the
// object could be tapped now, the only condition left that can have failed is that it keeps still.
std::string WhyNotTappable(const SceneObject* object) {
  if (!object) return fmt::format("nothing active in {} has that name", Scenes::Current());
  if (Driver::CanTap(*object)) return "it never comes to rest";
  const Vec2 point = Ui::ScreenPointOf(*object);
  if (!IsOnScreen(point)) return fmt::format("{} is off the screen, at ({}, {})", object->Path(), point.x, point.y);
  const SceneObject* top = Ui::TopHit(point);
  return top ? fmt::format("{} is covered by {}", object->Path(), top->Path())
             : fmt::format("{} takes no pointers", object->Path());
}

}  // namespace

// The order of the members matters: the window is opened before the screen is made, and it is
// destroyed after it.
struct Driver::Display {
  explicit Display(bool windowed)
      : window(OrDie(Window::Open(windowed ? Window::Mode::windowed : Window::Mode::offscreen))) {}

  std::unique_ptr<Window> window;
  Screen screen;
};

Driver::Driver(DriverOptions chosen) : options(std::move(chosen)) {
  // The chosen folder is stored in the options, so each relaunch opens the same save, also when it
  // is the temporary one.
  if (options.dataDir.empty()) options.dataDir = scratch.path();
  Relaunch();
}

Driver::~Driver() = default;

void Driver::Start() {
  game->Start();
  Step(kStartFrames);
}

void Driver::StartAt(const std::string& scene) {
  // The first call boots the game, and later calls only change the scene. The step afterwards lets
  // the game run a frame in the new scene before the caller looks at it.
  if (Scenes::Current().empty()) Start();
  Scenes::Load(scene);
  Step();
}

void Driver::Relaunch() {
  // The old game must be gone before the new one opens the same folder. The assignment alone would
  // destroy it only after the new one had been opened.
  game.reset();
  game = OrDie(Game::Open(options.dataDir, options.seed));
}

void Driver::Step(int frames) {
  for (; frames > 0; --frames) {
    // The clock moves by exactly one frame's share of a second before the game runs, so each step
    // sees the same amount of time pass, however long it takes.
    clock.Advance({TimeSpan::kTicksPerSecond / Time::kFramesPerSecond});
    game->Step();
  }
}

bool Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, int frameLimit) {
  // The condition is tested before the first step, so one that already holds costs no frame. With
  // a limit of 3 it is tested four times, with three steps between.
  for (int frames = 0; !condition(); ++frames) {
    if (frames == frameLimit) {
      Log::Error("waited {} frames in vain for {}", frameLimit, what);
      return false;
    }
    Step();
  }
  return true;
}

bool Driver::WaitFor(std::string_view name, int frameLimit) {
  return WaitUntil(name, [name] { return Find(name) != nullptr; }, frameLimit);
}

bool Driver::WaitForScene(std::string_view scene, int frameLimit) {
  return WaitUntil(scene, [scene] { return Scenes::Current() == scene; }, frameLimit);
}

SceneObject* Driver::Find(std::string_view name) { return FindAmong(World::Roots(), name); }

bool Driver::CanTap(const SceneObject& object) {
  if (!object.IsActive()) return false;
  const Vec2 point = Ui::ScreenPointOf(object);
  const SceneObject* top = IsOnScreen(point) ? Ui::TopHit(point) : nullptr;
  if (!top) return false;
  const IPressHandler* handler = object.GetInParents<IPressHandler>();
  // The topmost hit may be a part of the object, such as the label on a button. It may also lie
  // elsewhere but lead to the same press handler, as when an icon is named and the button around
  // it takes the hit.
  return top->IsInside(object) || (handler && handler == top->GetInParents<IPressHandler>());
}

bool Driver::ShowsText(std::string_view words) {
  return std::ranges::any_of(World::FindAll<Text>(), [words](const Text* label) {
    return label->IsLive() && label->text.find(words) != std::string::npos;
  });
}

std::string Driver::TextOf(std::string_view name) {
  const SceneObject* object = Find(name);
  const Text* label = object ? object->GetInChildren<Text>() : nullptr;
  // The error is logged, and the caller goes on with an empty string.
  if (!label) Log::Error("there is no active text at {}", name);
  return label ? label->text : "";
}

bool Driver::Tap(std::string_view name) {
  // Looked up again in each frame, so the object may appear late or be replaced by another of that
  // name while the wait goes on.
  return TapWhenReady(name, [name] { return Find(name); });
}

bool Driver::Tap(SceneObject& object) {
  return TapWhenReady(object.Path(), [held = Ref(&object)] { return held.Get(); });
}

bool Driver::TapWhenReady(std::string_view name, const std::function<SceneObject*()>& find) {
  std::optional<Vec2> before;
  for (int frames = 0; frames < kPatience; ++frames) {
    const SceneObject* object = find();
    const auto point = object ? std::optional(Ui::ScreenPointOf(*object)) : std::nullopt;
    // The target has to be seen in two frames running, less than kRestingSpeed apart, so a tap
    // does not miss something that is still sliding in. When it vanishes, the earlier point is
    // dropped and the wait begins anew.
    if (point && before && glm::distance(*point, *before) < kRestingSpeed) {
      if (CanTap(*object)) {
        TapAt(*point);
        return true;
      }
      ScrollTowards(*object);
    }
    before = point;
    Step();
  }
  // The object is looked up once more, so the reason given fits the scene as it is now.
  Log::Error("cannot tap {}: {}", name, WhyNotTappable(find()));
  return false;
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Step(kFramesHeld);
  Release(point);
  // The release is only queued until a frame runs. This step lets the game handle it before the
  // caller goes on.
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // With 4 frames the pointer goes to a quarter, a half, three quarters and the whole of the
    // way, so it has reached the end before it is released there.
    Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Release(to);
  Step();
}

void Driver::PressKey(Key key) {
  // Down and up are a frame apart, so the game sees the key held for one frame.
  for (const bool down : {true, false}) {
    Input::Push(KeyEvent{key, down});
    Step();
  }
}

void Driver::Type(std::string text) {
  Input::Push(TextEvent{std::move(text)});
  Step();
}

Bitmap Driver::Capture(int width) {
  // Made for the first picture, so a command that draws nothing never opens a window. The option
  // decides between a visible window and an offscreen one.
  if (!display) display = std::make_unique<Display>(options.window);
  return display->screen.Capture(width, width * kCanvasHeight / kCanvasWidth);
}

Bitmap Driver::Screenshot(const std::filesystem::path& file, int width) {
  Bitmap picture = Capture(width);
  std::error_code error;
  // A failure here is not reported by itself. It shows when the picture cannot be saved in the
  // next step.
  std::filesystem::create_directories(file.parent_path(), error);
  if (!picture.SavePng(file)) Log::Error("cannot write {}", file.string());
  return picture;
}

void Driver::Show() {
  if (!options.window) return Log::Error("there is no window to show the game in");
  if (!display) display = std::make_unique<Display>(true);
  display->window->PumpEvents();
  display->screen.Show(display->window->viewport());
  display->window->Present();
}

// Zero until the first picture, as there is no screen to ask before that.
int Driver::drawCalls() const { return display ? display->screen.drawCalls() : 0; }

}  // namespace tf
