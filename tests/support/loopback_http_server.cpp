/*
 * Provides two local TCP endpoints for network tests, one that answers and one that stalls. The
 * answering server runs a single thread that polls its listener, accepts one client at a time,
 * reads the request head, sends the fixed body and closes. Short poll timeouts let that thread
 * notice the stop flag, which the destructor sets before joining. The stalling endpoint has no
 * thread: it fills its own accept queue while being constructed and then just holds the sockets
 * open.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace testing_support {
namespace {
// Bounds how long an idle server takes to notice that it should stop; a client gets ten times as
// long, 500 ms, for each wait.
constexpr int kPollMilliseconds = 50;
// Checked before each read of up to 1024 bytes, so a request can reach 16383 + 1024 = 17407 bytes.
constexpr std::size_t kRequestLimit = 16 * 1024;

// Returns a socket that is bound but not yet listening, which the caller must close.
int BindLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname then tells which one it was.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string body) : body_(std::move(body)) {
    listener_ = BindLoopback(&port_);
    ::listen(listener_, SOMAXCONN);
    // Started last, since Serve uses the listener. Clients that connect before the thread runs
    // wait in the backlog.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // Joined before the listener is closed, because Serve may still be polling it.
    thread_.join();
    ::close(listener_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string LoopbackHttpServer::host() const { return fmt::format("127.0.0.1:{}", port_); }

int LoopbackHttpServer::UnusedPort() {
    int port = 0;
    ::close(BindLoopback(&port));
    return port;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        // Counted on accept, so pings that send nothing are included.
        ++connections_;
        // Read the request head (a ping connects and closes without sending anything).
        std::string request;
        char buffer[1024];
        // Searches all the text so far, so a blank line split between two reads is still found.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < kRequestLimit) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, kPollMilliseconds * 10) <= 0) break;
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // Any bytes earn the answer, even if the head was cut short by a timeout; method and path
        // are not looked at.
        if (!request.empty()) {
            const std::string answer = fmt::format(
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                body_.size(), body_);
            (void)::write(client, answer.data(), answer.size());
        }
        ::close(client);
    }
}

}  // namespace testing_support

namespace testing_support {
namespace {
// A backlog of 0 lets one connection wait to be accepted; a second fills the queue beyond doubt.
constexpr int kQueueFillers = 2;
constexpr int kFillerSettleMilliseconds = 50;
}  // namespace

SilentListener::SilentListener() {
    listener_ = BindLoopback(&port_);
    ::listen(listener_, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    for (int i = 0; i < kQueueFillers; ++i) {
        // Non-blocking, as a connect that finds the queue full would otherwise hold up the
        // constructor.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd < 0) throw std::runtime_error("socket");
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);  // completes in the background
        queued_.push_back(fd);
    }
    ::poll(nullptr, 0, kFillerSettleMilliseconds);
}

SilentListener::~SilentListener() {
    for (int fd : queued_) ::close(fd);
    ::close(listener_);
}

std::string SilentListener::host() const {
    return fmt::format("127.0.0.1:{}", port_);
}

}  // namespace testing_support
