#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::testing {

// A TCP server on the loopback interface at a port the system picks, for one client: the
// test accepts the connection, sends it bytes, reads what it sent and hangs up.
class LocalTcpServer {
public:
    LocalTcpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(listener_, 1) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~LocalTcpServer() {
        HangUp();
        if (listener_ >= 0) {
            ::close(listener_);
        }
    }
    LocalTcpServer(const LocalTcpServer&) = delete;
    LocalTcpServer& operator=(const LocalTcpServer&) = delete;

    std::uint16_t Port() const { return port_; }
    // Stops listening: a connection is then refused.
    void StopListening() {
        ::close(listener_);
        listener_ = -1;
    }

    // Takes the waiting connection; false when none came within a second.
    bool Accept() {
        pollfd entry{listener_, POLLIN, 0};
        if (::poll(&entry, 1, 1000) <= 0) {
            return false;
        }
        client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return client_ >= 0;
    }
    void Send(std::string_view bytes) const { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // What the client sent up to the first line end, waiting at most a second.
    std::string ReceivedLine() const {
        std::string line;
        char c = 0;
        while (line.find('\n') == std::string::npos) {
            pollfd entry{client_, POLLIN, 0};
            if (::poll(&entry, 1, 1000) <= 0 || ::recv(client_, &c, 1, 0) != 1) {
                break;
            }
            line += c;
        }
        return line;
    }
    void HangUp() {
        if (client_ >= 0) {
            ::close(client_);
            client_ = -1;
        }
    }

private:
    int listener_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
};

// A TCP listener on the loopback interface that never accepts, its queue of connections
// waiting to be accepted already full: a connection to it is neither made nor refused, the
// system only sends its request again and again.
class UnansweringTcpListener {
public:
    UnansweringTcpListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        // One connection fills the queue; the listener turns readable once it waits there, and
        // from then on every new request is dropped.
        queued_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        pollfd entry{listener_, POLLIN, 0};
        if (queued_ >= 0 && ::connect(queued_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::poll(&entry, 1, 5000) == 1) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~UnansweringTcpListener() {
        for (const int fd : {queued_, listener_}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    UnansweringTcpListener(const UnansweringTcpListener&) = delete;
    UnansweringTcpListener& operator=(const UnansweringTcpListener&) = delete;

    // 0 when the listener could not be set up.
    std::uint16_t Port() const { return port_; }

private:
    int listener_ = -1;
    int queued_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace korvane::testing
