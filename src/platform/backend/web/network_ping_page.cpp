// The browser's ping: a page can open no connection of its own to a host (only requests of the
// HTTP kind, which a host's reply need not allow), so every ping ends at once unanswered. The log
// says so once; the probe's requests (web_request_fetch.cpp) are the page's way to a host.
#include "platform/core/log.h"
#include "platform/services/network_ping.h"

namespace platform::services {

struct NetworkPing::Outcome {};

NetworkPing::NetworkPing(std::string host) : host_(std::move(host)) {
    static bool said = false;
    if (!host_.empty() && !said) {
        said = true;
        LogInfo("a page cannot ping {} (or any host): pings go unanswered in the browser", host_);
    }
}

NetworkPing::~NetworkPing() = default;

bool NetworkPing::isDone() const {
    return true;
}

int NetworkPing::time() const {
    return -1;
}

}  // namespace platform::services
