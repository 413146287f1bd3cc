/*
 * Opens a TCP connection to an NMEA source and wraps the socket as a non-blocking NmeaSource.
 * ConnectNmeaSource resolves the host and tries each resolved address in turn through ConnectTo.
 * For a gpsd source it sends the watch request before handing the source back. PollFor supplies
 * the restartable, cancellable waits for both connecting and sending. The returned SocketSource
 * owns the descriptor and closes it when destroyed.
 */
#include "core/gps/network_nmea_source.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

namespace korvane {

namespace {

constexpr std::string_view kGpsdWatch = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// A poll that goes on after a signal, with the time that is left. A readable `cancelFd` ends it
// early as if the time had run out; -1 for none.
int PollFor(int fd, short events, int timeoutMs, int cancelFd = -1) {
    // The deadline is fixed once, so each restart after EINTR waits only for the time that
    // remains.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // With cancelFd -1 the second entry is skipped by poll, which ignores negative
        // descriptors.
        std::array<pollfd, 2> entries{{{fd, events, 0}, {cancelFd, POLLIN, 0}}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A deadline already passed becomes a 0 timeout, one immediate check, instead of a
        // negative timeout, which poll would treat as waiting forever.
        const int result =
            ::poll(entries.data(), entries.size(), static_cast<int>(std::max<long long>(left.count(), 0)));
        // Cancellation wins even when fd is ready too, and reads as a timeout (0).
        if (result > 0 && entries[1].revents != 0) {
            return 0;
        }
        if (result >= 0 || errno != EINTR) {
            // Returns fd's revents when something happened, 0 on timeout, or -1 on any error other
            // than EINTR.
            return result > 0 ? entries[0].revents : result;
        }
    }
}

// A connected TCP socket, non-blocking.
class SocketSource final : public NmeaSource {
public:
    explicit SocketSource(int fd) : fd_(fd) {}
    ~SocketSource() override { ::close(fd_); }
    SocketSource(const SocketSource&) = delete;
    SocketSource& operator=(const SocketSource&) = delete;

    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override {
        if (buffer.empty()) {
            return 0; // a read of nothing would look like the end of the connection
        }
        for (;;) {
            const ssize_t count = ::recv(fd_, buffer.data(), buffer.size(), 0);
            if (count > 0) {
                return count;
            }
            if (count == 0) {
                return -1; // the other side closed the connection
            }
            if (errno == EINTR) {
                continue;
            }
            // No data yet on the non-blocking socket is 0; any other error ends the source like a
            // closed connection.
            return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
        }
    }

    // Errors (-1) and hang-ups also return true, leaving Read to report them.
    bool WaitReadable(int timeoutMs) override { return PollFor(fd_, POLLIN, timeoutMs) != 0; }

    bool SendAll(std::string_view text) {
        std::size_t sent = 0;
        while (sent < text.size()) {
            // MSG_NOSIGNAL makes a closed peer give an error return instead of raising SIGPIPE.
            const ssize_t count = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            // Partial sends advance the offset. EINTR, EAGAIN and a zero count wait up to a second
            // for room before trying again, and a timeout fails the whole send.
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
};

// Connects one socket to one address within the timeout; -1 when that fails or is cancelled.
int ConnectTo(const addrinfo& address, int timeoutMs, int cancelFd) {
    // The socket is non-blocking from the start, so connect returns at once and the wait can
    // honour the timeout and cancelFd.
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        return -1;
    }
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        int error = errno;
        // EINPROGRESS means the connection goes on in the background. It is done when the socket
        // turns writable, and SO_ERROR then tells whether it succeeded (0) or why not.
        if (error == EINPROGRESS) {
            const int events = PollFor(fd, POLLOUT, timeoutMs, cancelFd);
            socklen_t length = sizeof error;
            if (events <= 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
                // A timeout, a cancel or a failed getsockopt all count as ETIMEDOUT, so the socket
                // is closed.
                error = ETIMEDOUT;
            }
        }
        // An immediate error other than EINPROGRESS, e.g. ECONNREFUSED, lands here unchanged and
        // fails this address.
        if (error != 0) {
            ::close(fd);
            return -1;
        }
    }
    // Sentences are small and come one at a time: none should wait for the next.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The socket stays non-blocking, which lets SocketSource::Read return 0 instead of waiting.
    return fd;
}

} // namespace

std::unique_ptr<NmeaSource> ConnectNmeaSource(const NmeaSourceAddress& address, int connectTimeoutMs,
                                              int cancelFd) {
    // AF_UNSPEC lets the host resolve to IPv4 and IPv6 addresses alike.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // getaddrinfo takes the service as text, so the port number is written out, e.g. 10110 becomes
    // "10110".
    const std::string port = std::to_string(address.port);
    if (::getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found) != 0) {
        return nullptr;
    }
    int fd = -1;
    // Addresses are tried in the resolver's order, each with the full timeout, stopping at the
    // first that connects. While cancelFd stays readable, each further attempt ends at its first
    // wait.
    for (const addrinfo* candidate = found; candidate != nullptr && fd < 0; candidate = candidate->ai_next) {
        fd = ConnectTo(*candidate, connectTimeoutMs, cancelFd);
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
        return nullptr;
    }
    auto source = std::make_unique<SocketSource>(fd);
    // A failed watch request drops the source, and destroying it closes the socket.
    if (address.kind == NmeaSourceAddress::Kind::Gpsd && !source->SendAll(kGpsdWatch)) {
        return nullptr;
    }
    return source;
}

} // namespace korvane
