/*
 * Turns the stop signals into a flag that `Received` reads. Nothing here clears it, so a signal
 * noted before `Release` still shows afterwards.
 */
#include "platform/stop_signals.h"

#include <csignal>

namespace tf {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;

void Note(int /*signal*/) { received = 1; }

}  // namespace

void StopSignals::Catch() {
  for (const int signal : kStopSignals) {
    struct sigaction was{};
    sigaction(signal, nullptr, &was);
    if (was.sa_handler == SIG_IGN) continue;
    struct sigaction noting{};
    noting.sa_handler = Note;
    noting.sa_flags = SA_RESTART;  // a thread in the middle of writing the save goes on
    sigemptyset(&noting.sa_mask);
    sigaction(signal, &noting, nullptr);
  }
}

void StopSignals::Release() {
  for (const int signal : kStopSignals) {
    struct sigaction was{};
    sigaction(signal, nullptr, &was);
    // Only a signal that still has this handler is reset, so one that `Catch` left ignored stays
    // ignored.
    if (was.sa_handler == Note) std::signal(signal, SIG_DFL);
  }
}

bool StopSignals::Received() { return received != 0; }

}  // namespace tf
