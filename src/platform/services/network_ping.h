#pragma once
// A ping with an answer time. Without raw sockets (which need privileges) a ping here is a TCP
// connection to the host, timed and closed at once: no request is sent over it. It runs on a
// thread of its own; the caller polls isDone and time from the main thread. Destroying it cancels
// the connection attempt and returns at once, whether or not the host ever answers: nothing waits
// for the ping's thread, which ends by itself.
#include <memory>
#include <string>

namespace platform::services {

namespace curl_detail {
class CurlTransfer;
}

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
    // Any thread.
    bool isDone() const;
    // The answer time in milliseconds once done; -1 when the host did not answer.
    int time() const;

private:
    struct Outcome;

    std::string host_;
    std::shared_ptr<Outcome> outcome_;  // shared with the ping's thread, which may outlive the ping
    std::shared_ptr<curl_detail::CurlTransfer> transfer_;
};

}  // namespace platform::services
