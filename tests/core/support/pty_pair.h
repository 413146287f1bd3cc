#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::testing {

// A pseudo-terminal pair: the program opens the device at Path() as it opens a serial port;
// the test plays the other end through the master. The pair starts in raw mode, and the
// test keeps a descriptor of the device open, so the master's reads do not fail while the
// program has it closed.
class PtyPair {
public:
    PtyPair() {
        termios raw{};
        ::cfmakeraw(&raw);
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, &raw, nullptr) == 0) {
            path_ = name;
            ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        }
    }
    ~PtyPair() {
        CloseMaster();
        if (slave_ >= 0) {
            ::close(slave_);
        }
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    int Master() const { return master_; }
    int Slave() const { return slave_; }

    // Sends bytes to the program.
    void Send(const std::vector<std::uint8_t>& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else {
                pollfd entry{master_, POLLOUT, 0};
                ::poll(&entry, 1, 100);
            }
        }
    }

    // What the program sent: waits up to `timeoutMs` for the first byte, then takes what
    // follows without a pause of more than 50 ms.
    std::vector<std::uint8_t> Received(int timeoutMs = 1000) const {
        std::vector<std::uint8_t> bytes;
        int wait = timeoutMs;
        for (;;) {
            pollfd entry{master_, POLLIN, 0};
            if (::poll(&entry, 1, wait) <= 0 || (entry.revents & POLLIN) == 0) {
                return bytes;
            }
            std::uint8_t buffer[512];
            const ssize_t count = ::read(master_, buffer, sizeof buffer);
            if (count <= 0) {
                return bytes;
            }
            bytes.insert(bytes.end(), buffer, buffer + count);
            wait = 50;
        }
    }

    // The program's end hangs up, as an unplugged adapter does.
    void CloseMaster() {
        if (master_ >= 0) {
            ::close(master_);
            master_ = -1;
        }
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

} // namespace korvane::testing
