#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <variant>
#include <vector>

namespace tf {

/// Positions on the screen are in canvas units: the origin at the bottom left, y up.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

/// Letters name places on the keyboard, so that W, A, S and D lie together in any layout.
BOOST_DEFINE_ENUM_CLASS(Key, none, escape, enter, space, tab, backspace, del, home, end, upArrow, downArrow, leftArrow,
                        rightArrow, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
                        digit1, digit2, digit3, digit4)

enum class PointerPhase { began, moved, stationary, ended, cancelled };

/// The left mouse button. Fingers have ids from 0.
inline constexpr int kMousePointer = -1;

struct PointerEvent {
  int id = kMousePointer;
  PointerPhase phase = PointerPhase::began;
  glm::vec2 position{};
};

/// A key that is held sends `down` again as it repeats.
struct KeyEvent {
  Key key = Key::none;
  bool down = true;
};

/// Typed or pasted UTF-8.
struct TextEvent {
  std::string text;
};

/// Notches of the wheel, y positive away from the player.
struct WheelEvent {
  glm::vec2 position{};
  glm::vec2 notches{};
};

struct FocusLostEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, FocusLostEvent>;

/// A finger or the held mouse button, from the frame in which it begins to the one in which it ends.
struct Pointer {
  bool IsOver() const { return phase == PointerPhase::ended || phase == PointerPhase::cancelled; }

  int id = kMousePointer;
  PointerPhase phase = PointerPhase::began;
  glm::vec2 position{};
  /// Movement since the frame before.
  glm::vec2 delta{};
};

/// What the player does in the current frame. However fast a tap is, it begins in one frame and ends in a later one.
class Input {
 public:
  /// Oldest first.
  static const std::vector<Pointer>& pointers();
  static const Pointer* FindPointer(int id);
  /// Where any pointer was last seen, a hovering mouse included.
  static glm::vec2 lastPosition();

  static bool IsKeyHeld(Key key);
  /// True for one frame a press; repeats do not count.
  static bool IsKeyPressed(Key key);

  /// This frame's key (with repeats), text and wheel events, in the order in which they came.
  static const std::vector<InputEvent>& events();

  /// Queues an event for a coming frame.
  static void Push(InputEvent event);
  static void BeginFrame();
  static void Reset();
};

}  // namespace tf
