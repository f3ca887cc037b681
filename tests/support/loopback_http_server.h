#pragma once
// A tiny HTTP server on 127.0.0.1 at an ephemeral port, for tests of the network code: every
// request gets `body` with status 200 and the connection closes. Also serves as a ping target
// (it accepts TCP connections). Stops and joins on destruction.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::string body = "hello");
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    std::string host() const;  // "127.0.0.1:port"
    int connections() const { return connections_; }

    // A loopback port where nothing listens (bound, then closed).
    static int UnusedPort();

private:
    void Serve();

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// A loopback port that never answers: it listens but never accepts, and its accept queue is full,
// so the kernel ignores a new connection attempt, which waits until its own timeout, as it would for
// a host that drops every packet. Closes its sockets on destruction.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string host() const;  // "127.0.0.1:port"

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> queued_;  // the connections that fill the accept queue
};

}  // namespace testing_support
