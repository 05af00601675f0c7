#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace tf {

class Component;
struct RoutineTask;

/// Timed behaviour written as a coroutine. It does nothing until Component::Run starts it or another routine awaits it.
/// Write it as a member function that takes its arguments by value: a lambda's captures and anything taken by
/// reference are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  /// `co_await IEOther()` runs it as a stretch of the awaiting routine, and stops with it.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What a routine awaits; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind : uint8_t { nextFrame, endOfFrame, gameTime, realTime, condition };

  Kind kind = Kind::nextFrame;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
/// After this frame's late updates and layout.
inline Wait EndOfFrame() { return {Wait::Kind::endOfFrame}; }
/// Game time. It lasts at least a frame and never ends while the game is paused.
inline Wait Seconds(float seconds) { return {Wait::Kind::gameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::realTime, seconds}; }
/// Tested once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::condition, 0, std::move(condition)}; }

/// Names a started routine or a delayed call. An empty or stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineTask* task);

  /// A routine that stops itself runs on to its next wait.
  void Stop() const;
  bool IsRunning() const;

  /// `co_await handle` waits until that routine has ended or been stopped.
  Wait operator co_await() const;

 private:
  Ref<RoutineTask> task;
};

}  // namespace tf
