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
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, OnStopSignal);
    std::signal(SIGPIPE, SIG_IGN);
}

bool StopSignals::received() {
    return stopReceived.load();
}

}  // namespace app
