/*
 * Opens the SDL window with its OpenGL ES context and turns what SDL reports into the game's own
 * events. Open sets its hints before SDL starts and the GL attributes before the window exists,
 * since SDL reads them at those steps. PumpEvents then drains SDL's queue through Handle, which
 * pushes pointer, wheel, key and text events to Input. Pointer positions go from window units to
 * fractions, then to pixels and canvas units, through the same letterboxed Viewport that viewport
 * returns.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/message_text.h"
#include "platform/stop_signals.h"

namespace tf {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestFraction = 6;
// Narrow and short enough for a box on the smallest desktop, in the fonts that message boxes use.
constexpr int kBoxColumns = 80;
constexpr int kBoxRows = 30;
// While minimised the game sleeps until an event comes, and a signal is none: it looks this often whether one came.
constexpr int kSignalCheckMs = 200;

// SDL shows a message box from a child process. Were the game ended while the box waits, the box would stay on the
// screen and hold all of the game's memory; so a child that the game makes meanwhile ends with it.
pid_t boxParent = 0;

// Runs in each child forked after ShowFailure has registered it. With boxParent at 0 it does
// nothing, so children made at other times are not tied to the game.
void TieToBoxParent() {
  if (boxParent == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have died before prctl took effect, and then no signal would come; a changed
  // parent id shows that.
  if (getppid() != boxParent) _exit(EXIT_FAILURE);
}

Key ToKey(SDL_Scancode code) {
  // Needs Key to list its letters and digits in SDL's order without gaps: SDL_SCANCODE_D lies 3
  // after SDL_SCANCODE_A, so it gives Key::a plus 3.
  const auto after = [code](Key first, SDL_Scancode firstCode) {
    return static_cast<Key>(static_cast<int>(first) + code - firstCode);
  };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::a, SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_4) return after(Key::digit1, SDL_SCANCODE_1);
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::enter;
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_TAB: return Key::tab;
    case SDL_SCANCODE_BACKSPACE: return Key::backspace;
    case SDL_SCANCODE_DELETE: return Key::del;
    case SDL_SCANCODE_HOME: return Key::home;
    case SDL_SCANCODE_END: return Key::end;
    case SDL_SCANCODE_UP: return Key::upArrow;
    case SDL_SCANCODE_DOWN: return Key::downArrow;
    case SDL_SCANCODE_LEFT: return Key::leftArrow;
    case SDL_SCANCODE_RIGHT: return Key::rightArrow;
    default: return Key::none;
  }
}

// A usable desktop of 1920 by 1080 gives a height of 972 and so a window of 546 by 972. Offscreen,
// or when SDL cannot tell the bounds, the size is the canvas itself.
Viewport OpeningSize(Window::Mode mode) {
  SDL_Rect desktop{0, 0, kCanvasWidth, kCanvasHeight};
  if (mode == Window::Mode::offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return Viewport::Letterboxed(kCanvasWidth, kCanvasHeight);
  }
  return Viewport::Letterboxed(desktop.w, static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktop));
}

// Must run straight after the call that failed, while SDL_GetError still holds its text.
Failure SdlFailure(std::string_view what) { return {fmt::format("{}: {}", what, SDL_GetError())}; }

}  // namespace

// Each side is cut to what the other allows at the canvas ratio, and the rest is split into two
// bars. A surface of 1920 by 1080 gives 607 by 1080 at x 656, y 0. The floor of 1 keeps ToCanvas
// from dividing by zero when the surface is empty.
Viewport Viewport::Letterboxed(int surfaceWidth, int surfaceHeight) {
  const int width = std::max(1, std::min(surfaceWidth, surfaceHeight * kCanvasWidth / kCanvasHeight));
  const int height = std::max(1, std::min(surfaceHeight, surfaceWidth * kCanvasHeight / kCanvasWidth));
  return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

// Points on the bars are not clamped: with x 656 and width 607, surface x 656 maps to 0, 1263 to
// kCanvasWidth, and 0 to a negative number.
glm::vec2 Viewport::ToCanvas(glm::vec2 surfacePoint) const {
  return (surfacePoint - glm::vec2(x, y)) / glm::vec2(width, height) * glm::vec2(kCanvasWidth, kCanvasHeight);
}

void Window::ShowFailure(std::string_view message) {
  const std::string shown = Escaped(message);
  // Not fmt::print, which throws when stderr cannot be written, as on a full disk: the box is still worth showing.
  std::fprintf(stderr, "treadfall: %s\n", shown.c_str());
  if (isatty(STDERR_FILENO) != 0 || StopSignals::Received()) return;
  // Registered once, however many failures are shown, since pthread_atfork would add another
  // handler on each call. If it fails, boxParent stays 0 and the box is still shown.
  static const int tied = pthread_atfork(nullptr, nullptr, TieToBoxParent);
  // Set before SDL forks, so that the child inherits the id that it compares with getppid.
  if (tied == 0) boxParent = getpid();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(kProductName).c_str(),
                           FittedToBox(shown, kBoxColumns, kBoxRows).c_str(), nullptr);
  boxParent = 0;
}

Result<std::unique_ptr<Window>> Window::Open(Mode mode) {
  const bool offscreen = mode == Mode::offscreen;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would turn SIGINT and SIGTERM into a quit as though the player had closed the window, and leave SIGHUP.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!offscreen) StopSignals::Catch();
  // Otherwise one touch would arrive twice, as a finger and as a simulated mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // From here each early return destroys this object, and the destructor skips a window or context
  // that is still null.
  std::unique_ptr<Window> self(new Window);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlFailure("cannot use the display");
  // With no display SDL falls back on its offscreen driver, and the game would run unseen.
  if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    return Failure{"cannot open a window: there is no display"};
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const Viewport size = OpeningSize(mode);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  self->window = SDL_CreateWindow(std::string(kProductName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.width, size.height, flags);
  if (self->window) self->context = SDL_GL_CreateContext(self->window);
  // One check serves both failures, because without a window the context is still null.
  if (!self->context) return SdlFailure("cannot open a window with OpenGL ES 3");
  SDL_SetWindowMinimumSize(self->window, kCanvasWidth / kSmallestFraction, kCanvasHeight / kSmallestFraction);
  SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
  return self;
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  StopSignals::Release();
}

void Window::PumpEvents() {
  // Given no event to fill, SDL leaves the one that woke it in the queue, so the loop below still
  // handles it.
  if (IsMinimised()) SDL_WaitEventTimeout(nullptr, kSignalCheckMs);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

bool Window::closeRequested() const { return closing || StopSignals::Received(); }

bool Window::IsMinimised() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

Viewport Window::viewport() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return Viewport::Letterboxed(width, height);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::Handle(const SDL_Event& event) {
  const auto mouse = [this](PointerPhase phase, int x, int y) {
    // Kept for the wheel, whose events are sent on with the last known mouse position.
    mousePosition = MouseToCanvas(x, y);
    Input::Push(PointerEvent{kMousePointer, phase, mousePosition});
  };
  const auto finger = [&](PointerPhase phase) {
    const int id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    Input::Push(PointerEvent{id, phase, FractionToCanvas({event.tfinger.x, event.tfinger.y})});
  };
  switch (event.type) {
    case SDL_QUIT: closing = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push(FocusLostEvent{});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouse(event.button.state == SDL_PRESSED ? PointerPhase::began : PointerPhase::ended, event.button.x,
            event.button.y);
      break;
    case SDL_MOUSEMOTION: mouse(PointerPhase::moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEWHEEL: Input::Push(WheelEvent{mousePosition, {event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN: finger(PointerPhase::began); break;
    case SDL_FINGERMOTION: finger(PointerPhase::moved); break;
    case SDL_FINGERUP: finger(PointerPhase::ended); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT: Input::Push(TextEvent{event.text.text}); break;
    default: break;
  }
}

// Paste goes by symbol, so it follows the letter V on the player's layout, while ToKey goes by the
// key's place on the keyboard. A press taken as a paste is not also sent as a key.
void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keysym& symbol = event.key.keysym;
  const bool down = event.type == SDL_KEYDOWN;
  if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL) != 0) {
    Input::Push(TextEvent{Device::Clipboard()});
  } else if (const Key key = ToKey(symbol.scancode); key != Key::none) {
    Input::Push(KeyEvent{key, down});
  }
}

// SDL counts y down and Viewport counts it up, hence 1 - y. In a drawable of 1600 by 1200 the
// fraction (0.5, 0.25) becomes the pixel (800, 900).
glm::vec2 Window::FractionToCanvas(glm::vec2 fraction) const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return viewport().ToCanvas(glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(width, height));
}

// The mouse comes in window units, which differ from pixels on a high-density display, so it is
// first made a fraction of the window. The floor of 1 guards the division when a size is 0.
glm::vec2 Window::MouseToCanvas(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return FractionToCanvas(glm::vec2(x, y) / glm::vec2(std::max(width, 1), std::max(height, 1)));
}

}  // namespace tf
