#pragma once
// A ping with an answer time. Without raw sockets (which need privileges) a ping here is a TCP
// connection to the host, timed and closed at once: no request is sent over it. It runs on a
// thread of its own; the caller polls isDone and time from the main thread. Destroying it waits
// for its thread (at most kTimeoutSeconds).
#include <atomic>
#include <string>
#include <thread>

namespace platform::services {

class NetworkPing {
public:
    // The port taken when the host names none: name servers accept TCP on the DNS port.
    static constexpr int kDefaultPort = 53;
    static constexpr long kTimeoutSeconds = 5;

    // "address" or "address:port"; starts at once. An empty host is done at once, unanswered.
    explicit NetworkPing(std::string host);
    ~NetworkPing();
    NetworkPing(const NetworkPing&) = delete;
    NetworkPing& operator=(const NetworkPing&) = delete;

    const std::string& host() const { return host_; }
    bool isDone() const { return done_; }
    // The answer time in milliseconds once done; -1 when the host did not answer.
    int time() const { return time_; }

private:
    void Perform();

    std::string host_;
    std::atomic<bool> done_{false};
    std::atomic<int> time_{-1};
    std::thread thread_;
};

}  // namespace platform::services
