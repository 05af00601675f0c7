/*
 * Runs routines from one wait to the next. Start resumes a new task at once; when it reaches a
 * wait, await_suspend notes in the task which frame to resume and on what terms. ResumeDue then
 * tests those terms each time it is called, while waits for the frame's end go through a list of
 * their own. A task without an owner is over and stays in memory until FreeStopped.
 */
#include "engine/routines/scheduler.h"

#include "engine/scene/component.h"

namespace tf {
namespace {

// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-5;

bool IsDue(const RoutineTask& task) {
  if (task.waitFrame == Time::Frame()) return false;
  switch (task.waitKind) {
    case Wait::Kind::nextFrame: return true;
    case Wait::Kind::endOfFrame: return false;
    case Wait::Kind::gameTime: return Time::Now() >= task.deadline && Time::Delta() > 0 && Time::Scale() > 0;
    case Wait::Kind::realTime: return Time::RealNow() >= task.deadline;
    case Wait::Kind::condition: return task.wait->condition();
  }
  return false;
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineTask& task = *frame.promise().task;
  task.innermost = frame;
  task.wait = this;
  task.waitKind = kind;
  task.waitFrame = Time::Frame();
  task.deadline = (kind == Kind::realTime ? Time::RealNow() : Time::Now()) + seconds - kTimeTolerance;
  if (kind == Kind::endOfFrame) Global<Scheduler>().awaitingEndOfFrame.emplace_back(&task);
}

RoutineHandle::RoutineHandle(RoutineTask* task) : task(task) {}

void RoutineHandle::Stop() const {
  if (task) Scheduler::Stop(*task);
}

// A task that is over can still be referred to until it is freed, so the owner is checked as well.
bool RoutineHandle::IsRunning() const { return task && task->owner; }

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, RoutineTask::Kind kind) {
  // Refers to the heap object and not to the vector's element, so it stays valid when the routine
  // starts others and the vector grows.
  RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine), kind));
  // Must precede Resume: the first wait finds its task through the promise, and awaited routines
  // take it over from their awaiter.
  task.routine.frame.promise().task = &task;
  task.innermost = task.routine.frame;
  owner.tasks.push_back(&task);
  Resume(task);
  return RoutineHandle(&task);
}

void Scheduler::Stop(RoutineTask& task) {
  if (task.owner) std::erase(std::exchange(task.owner, nullptr)->tasks, &task);
}

void Scheduler::StopAll(Component& owner, RoutineTask::Kind kind) {
  // Only clears the owners here, since Stop would erase from the list being walked.
  for (RoutineTask* task : owner.tasks) {
    if (task->kind == kind) task->owner = nullptr;
  }
  std::erase_if(owner.tasks, [](const RoutineTask* task) { return !task->owner; });
}

void Scheduler::ResumeDue() {
  // By index, since resuming starts new tasks; those wait at least until the next frame.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (task.owner && IsDue(task)) Resume(task);
  }
}

void Scheduler::ResumeEndOfFrame() {
  // The list is emptied first, so a routine that awaits the frame's end again is left for the next
  // call.
  for (RoutineTask* task : std::exchange(awaitingEndOfFrame, {})) {
    if (task) Resume(*task);
  }
}

void Scheduler::FreeStopped() {
  std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

void Scheduler::Resume(RoutineTask& task) {
  if (!task.owner) return;
  task.innermost.resume();
  // Asks the outermost frame, because an inner routine that ends hands control to its caller
  // within the same resume.
  if (task.routine.frame.done()) Stop(task);
}

}  // namespace tf
