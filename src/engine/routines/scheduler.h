#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace tf {

/// A started routine and what it waits for.
struct RoutineTask final : Referent {
  enum class Kind : uint8_t { routine, delayedCall };

  RoutineTask(Component& owner, Routine routine, Kind kind) : kind(kind), owner(&owner), routine(std::move(routine)) {}

  Kind kind;
  Wait::Kind waitKind = Wait::Kind::nextFrame;
  int64_t waitFrame = 0;
  double deadline = 0;
  /// Null once the task is over.
  Component* owner;
  /// Lies in the suspended frame.
  const Wait* wait = nullptr;
  std::coroutine_handle<> innermost;
  Routine routine;
};

/// Resumes routines and delayed calls in the order they were started.
/// Stopping only marks a task; its frames are freed between phases, when none can be executing.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, RoutineTask::Kind kind);
  static void Stop(RoutineTask& task);
  static void StopAll(Component& owner, RoutineTask::Kind kind);

  void ResumeDue();
  void ResumeEndOfFrame();
  void FreeStopped();

 private:
  friend struct Wait;

  static void Resume(RoutineTask& task);

  std::vector<std::unique_ptr<RoutineTask>> tasks;
  std::vector<Ref<RoutineTask>> awaitingEndOfFrame;
};

}  // namespace tf
