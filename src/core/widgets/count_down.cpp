/*
 * Runs a countdown as a routine that reports through callbacks.
 */
#include "core/widgets/count_down.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(CountDown);

void CountDown::Action(TimeSpan time, Callback<void(TimeSpan)> onTime, Callback<> onTimeEnd) {
  active = true;
  StopRoutines();
  Run(IECount(time, std::move(onTime), std::move(onTimeEnd)));
}

Routine CountDown::IECount(TimeSpan time, Callback<void(TimeSpan)> onTime, Callback<> onTimeEnd) {
  // A span of 2.5 seconds reports 2.5, 1.5, 0.5 and -0.5, then ends.
  for (; time > TimeSpan(); time = time - TimeSpan::FromSeconds(1)) {
    onTime(time);
    co_await RealSeconds(1);
    // Pausing takes hold once the current second has run out.
    if (!active) co_await Until([this] { return active; });
  }
  onTime(time);
  onTimeEnd();
}

}  // namespace tf
