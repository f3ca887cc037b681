/*
 * Turns the first interrupt or termination signal into a flag polled at each frame's end; a second
 * one gets the system's default action.
 */
#include "app/stop_signals.h"

#include <atomic>
#include <csignal>

namespace app {
namespace {
std::atomic<bool> stopReceived{false};

void OnStopSignal(int signal) {
    if (stopReceived.exchange(true)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}
}  // namespace

void StopSignals::Catch() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopSignals::received() {
    return stopReceived.load();
}

}  // namespace app
