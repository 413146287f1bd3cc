#include "core/gps/network_nmea_source.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

#include "core/gps/nmea_line_ends.h"

namespace korvane {

namespace {

constexpr std::string_view kGpsdWatch = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// A poll that goes on after a signal, with the time that is left.
int PollFor(int fd, short events, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd entry{fd, events, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int result = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (result >= 0 || errno != EINTR) {
            return result > 0 ? entry.revents : result;
        }
    }
}

// A connected TCP socket, non-blocking. Its lines reach the read cycle ending in CR LF, however
// the other side ends them.
class SocketSource final : public NmeaSource {
public:
    explicit SocketSource(int fd) : fd_(fd) {}
    ~SocketSource() override { ::close(fd_); }
    SocketSource(const SocketSource&) = delete;
    SocketSource& operator=(const SocketSource&) = delete;

    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override {
        // Half the buffer leaves room for a CR before every LF.
        const std::size_t room = buffer.size() / 2;
        if (room == 0) {
            return 0;
        }
        for (;;) {
            const ssize_t count = ::recv(fd_, buffer.data(), room, 0);
            if (count > 0) {
                return static_cast<std::ptrdiff_t>(
                    EndLinesWithCrLf(buffer, static_cast<std::size_t>(count), lastByte_));
            }
            if (count == 0) {
                return -1; // the other side closed the connection
            }
            if (errno == EINTR) {
                continue;
            }
            return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
        }
    }

    bool WaitReadable(int timeoutMs) override { return PollFor(fd_, POLLIN, timeoutMs) != 0; }

    bool SendAll(std::string_view text) {
        std::size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t count = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (count > 0) {
                sent += static_cast<std::size_t>(count);
            } else if (count < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
                return false;
            } else if (PollFor(fd_, POLLOUT, 1000) <= 0) {
                return false;
            }
        }
        return true;
    }

private:
    int fd_;
    std::uint8_t lastByte_ = 0; // the last byte read, for a line end split between reads
};

// Connects one socket to one address within the timeout; -1 when that fails.
int ConnectTo(const addrinfo& address, int timeoutMs) {
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        return -1;
    }
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        int error = errno;
        if (error == EINPROGRESS) {
            const int events = PollFor(fd, POLLOUT, timeoutMs);
            socklen_t length = sizeof error;
            if (events <= 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
                error = ETIMEDOUT;
            }
        }
        if (error != 0) {
            ::close(fd);
            return -1;
        }
    }
    // Sentences are small and come one at a time: none should wait for the next.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

} // namespace

std::unique_ptr<NmeaSource> ConnectNmeaSource(const NmeaSourceAddress& address, int connectTimeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (::getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found) != 0) {
        return nullptr;
    }
    int fd = -1;
    for (const addrinfo* candidate = found; candidate != nullptr && fd < 0; candidate = candidate->ai_next) {
        fd = ConnectTo(*candidate, connectTimeoutMs);
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
        return nullptr;
    }
    auto source = std::make_unique<SocketSource>(fd);
    if (address.kind == NmeaSourceAddress::Kind::Gpsd && !source->SendAll(kGpsdWatch)) {
        return nullptr;
    }
    return source;
}

} // namespace korvane
