#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "platform/result.h"

struct SDL_Window;
union SDL_Event;

namespace tf {

/// The part of a surface that shows the game, with its origin at the bottom left.
struct Viewport {
  /// The largest 9:16 rectangle in the middle of a surface. It is never empty.
  static Viewport Letterboxed(int surfaceWidth, int surfaceHeight);

  glm::vec2 ToCanvas(glm::vec2 surfacePoint) const;

  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

/// The game's window, with an OpenGL ES 3 context that is current while it lives.
class Window {
 public:
  /// An offscreen window needs no display.
  enum class Mode { windowed, fullscreen, offscreen };

  static Result<std::unique_ptr<Window>> Open(Mode mode);
  /// Why the game cannot start or go on, on stderr, and also in a message box when there is no terminal to read it
  /// in, as from a desktop menu, unless a signal asked the game to stop: then nobody may be there to close it.
  static void ShowFailure(std::string_view message);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Passes what the player has done to Input. While minimised it first sleeps until something happens, or for a
  /// moment, to look whether a signal came.
  void PumpEvents();
  /// The player closed the window, or a signal asked the game to stop.
  bool closeRequested() const;
  bool IsMinimised() const;

  /// In pixels.
  Viewport viewport() const;
  void Present();

 private:
  Window() = default;

  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  /// From a point given as fractions of the window, y down.
  glm::vec2 FractionToCanvas(glm::vec2 fraction) const;
  glm::vec2 MouseToCanvas(int x, int y) const;

  SDL_Window* window = nullptr;
  void* context = nullptr;
  glm::vec2 mousePosition{};
  bool closing = false;
};

}  // namespace tf
