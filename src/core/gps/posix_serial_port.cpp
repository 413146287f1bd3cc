/*
 * Implements serial ports over POSIX termios. Open checks that the path is a character device with
 * terminal attributes, takes a non-blocking flock and TIOCEXCL, and switches the line to raw mode
 * with VMIN 1. It then returns a PosixSerialPort owning the descriptor; each failure after open
 * closes the descriptor and maps errno to a PortOpenFailure. The port reads and waits without
 * blocking, writes with bounded waits for room, and keeps the last errno for ClearErrors.
 * kBaudRates translates between numeric rates and termios speed codes both ways.
 */
#include "core/gps/posix_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

namespace korvane {

namespace {

// Pairs a baud rate in bits per second with its termios speed constant.
struct BaudEntry {
    int rate;
    speed_t speed;
};

// Only these twelve rates can be applied; ReadSettings reports 0 for a speed not found here.
constexpr std::array<BaudEntry, 12> kBaudRates = {{{300, B300},
                                                   {600, B600},
                                                   {1200, B1200},
                                                   {2400, B2400},
                                                   {4800, B4800},
                                                   {9600, B9600},
                                                   {19200, B19200},
                                                   {38400, B38400},
                                                   {57600, B57600},
                                                   {115200, B115200},
                                                   {230400, B230400},
                                                   {460800, B460800}}};

// How long a write may wait for room in the output queue: far more than any frame needs at
// 4800 baud, far less than a user waits for a dead port.
constexpr int kWriteStallMs = 2000;

// Folds the errno of open, tcgetattr, flock or tcsetattr into the coarse failure kinds the caller
// shows. EWOULDBLOCK is Busy because that is what a non-blocking flock held elsewhere reports.
PortOpenFailure FailureOfErrno(int error) {
    switch (error) {
    case EBUSY:
    case EWOULDBLOCK:
        return PortOpenFailure::Busy;
    case EACCES:
    case EPERM:
        return PortOpenFailure::NotPermitted;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO: // a device node whose hardware is missing
        return PortOpenFailure::Absent;
    case ENOTTY:
        return PortOpenFailure::NotSerial;
    default:
        return PortOpenFailure::Other;
    }
}

class PosixSerialPort final : public SerialPort {
public:
    explicit PosixSerialPort(int fd) : fd_(fd) {}
    // Lifts the exclusive mode that Open set, then closes.
    ~PosixSerialPort() override {
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
    }
    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    std::optional<SerialSettings> ReadSettings() override {
        termios attributes{};
        if (::tcgetattr(fd_, &attributes) != 0) {
            lastError_ = errno;
            return std::nullopt;
        }
        SerialSettings settings;
        settings.baudRate = 0;
        // Only the output speed is read; ApplySettings sets input and output alike.
        const speed_t speed = ::cfgetospeed(&attributes);
        for (const BaudEntry& entry : kBaudRates) {
            if (entry.speed == speed) {
                settings.baudRate = entry.rate;
            }
        }
        switch (attributes.c_cflag & CSIZE) {
        case CS5:
            settings.dataBits = 5;
            break;
        case CS6:
            settings.dataBits = 6;
            break;
        case CS7:
            settings.dataBits = 7;
            break;
        default:
            settings.dataBits = 8;
            break;
        }
        if ((attributes.c_cflag & PARENB) == 0) {
            settings.parity = SerialParity::None;
        } else {
            settings.parity = (attributes.c_cflag & PARODD) != 0 ? SerialParity::Odd : SerialParity::Even;
        }
        settings.stopBits = (attributes.c_cflag & CSTOPB) != 0 ? 2 : 1;
        return settings;
    }

    bool ApplySettings(const SerialSettings& settings) override {
        termios attributes{};
        if (::tcgetattr(fd_, &attributes) != 0) {
            lastError_ = errno;
            return false;
        }
        const BaudEntry* baud = nullptr;
        for (const BaudEntry& entry : kBaudRates) {
            if (entry.rate == settings.baudRate) {
                baud = &entry;
            }
        }
        // An unlisted rate, data bits outside 5 to 8, or stop bits other than 1 or 2 are refused
        // before anything changes, and lastError_ stays untouched.
        if (baud == nullptr || settings.dataBits < 5 || settings.dataBits > 8 ||
            (settings.stopBits != 1 && settings.stopBits != 2)) {
            return false;
        }
        ::cfsetispeed(&attributes, baud->speed);
        ::cfsetospeed(&attributes, baud->speed);
        constexpr std::array<tcflag_t, 4> kSizes = {CS5, CS6, CS7, CS8};
        // dataBits 5 to 8 index kSizes 0 to 3; for example, 7 picks kSizes[2], which is CS7.
        attributes.c_cflag =
            (attributes.c_cflag & ~CSIZE) | kSizes[static_cast<std::size_t>(settings.dataBits - 5)];
        // Both parity bits are cleared first, so switching from Odd to Even or None leaves no
        // PARODD behind.
        attributes.c_cflag &= ~(PARENB | PARODD);
        if (settings.parity != SerialParity::None) {
            attributes.c_cflag |= PARENB;
            if (settings.parity == SerialParity::Odd) {
                attributes.c_cflag |= PARODD;
            }
        }
        if (settings.stopBits == 2) {
            attributes.c_cflag |= CSTOPB;
        } else {
            attributes.c_cflag &= ~CSTOPB;
        }
        if (::tcsetattr(fd_, TCSANOW, &attributes) != 0) {
            lastError_ = errno;
            return false;
        }
        return true;
    }

    // Returns the count of a successful read, 0 when the non-blocking descriptor has nothing yet,
    // and -1 with lastError_ set otherwise. A read interrupted by a signal is retried.
    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override {
        for (;;) {
            const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
            if (count > 0) {
                return count;
            }
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return 0;
            }
            // With VMIN 1 an empty read is no "nothing yet" but the end: the device hung up.
            lastError_ = count < 0 ? errno : EIO;
            return -1;
        }
    }

    bool WaitReadable(int timeoutMs) override {
        pollfd entry{fd_, POLLIN, 0};
        // A negative timeout becomes 0, a mere check, instead of poll's endless wait.
        const int ready = ::poll(&entry, 1, timeoutMs < 0 ? 0 : timeoutMs);
        // An interrupted wait counts as ready: the caller reads nothing and waits again.
        return ready != 0;
    }

    // Loops until every byte is queued. Partial writes advance the offset; a full queue waits up
    // to kWriteStallMs for POLLOUT and then retries. A dead port therefore fails after about two
    // seconds of stall instead of hanging.
    bool Write(std::span<const std::uint8_t> bytes) override {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count = ::write(fd_, bytes.data() + written, bytes.size() - written);
            if (count > 0) {
                written += static_cast<std::size_t>(count);
                continue;
            }
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd entry{fd_, POLLOUT, 0};
                const int ready = ::poll(&entry, 1, kWriteStallMs);
                if (ready > 0 && (entry.revents & POLLOUT) != 0) {
                    continue;
                }
                if (ready < 0 && errno == EINTR) {
                    continue;
                }
                // No room within the wait gives ETIMEDOUT and a poll error gives its errno. A wake
                // without POLLOUT, such as POLLERR or POLLHUP, gives EIO.
                lastError_ = ready == 0 ? ETIMEDOUT : (ready < 0 ? errno : EIO);
                return false;
            }
            lastError_ = count < 0 ? errno : EIO;
            return false;
        }
        return true;
    }

    void Discard(SerialQueue queue) override {
        ::tcflush(fd_, queue == SerialQueue::Output ? TCOFLUSH : TCIFLUSH);
    }

    // Returns the errno of the last failed call and resets it to 0, so each error is reported
    // once.
    int ClearErrors() override {
        const int error = lastError_;
        lastError_ = 0;
        return error;
    }

private:
    int fd_;
    int lastError_ = 0;
};

PortOpenResult Failed(PortOpenFailure failure, int error) {
    PortOpenResult result;
    result.failure = failure;
    result.error = error;
    return result;
}

// Closes the descriptor before reporting, for failures after open succeeded.
PortOpenResult FailedAndClosed(int fd, PortOpenFailure failure, int error) {
    ::close(fd);
    return Failed(failure, error);
}

} // namespace

PortOpenResult PosixSerialPortOpener::Open(const std::string& devicePath) {
    // A network source ("gpsd://host:2947") is read by the NMEA input itself, never as a tty.
    if (devicePath.empty() || devicePath.find("://") != std::string::npos) {
        return Failed(PortOpenFailure::NotSerial, ENOTTY);
    }
    // O_NONBLOCK keeps open from waiting for a carrier and later reads from waiting for data;
    // O_NOCTTY keeps the tty from becoming the process's controlling terminal.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Failed(FailureOfErrno(error), error);
    }
    struct stat status {};
    // A regular file or a directory is refused as NotSerial, since only character devices can be
    // ttys.
    if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) {
        return FailedAndClosed(fd, PortOpenFailure::NotSerial, ENOTTY);
    }
    termios attributes{};
    if (::tcgetattr(fd, &attributes) != 0) {
        const int error = errno;
        // tcgetattr failing with ENOTTY or EINVAL means the device is no terminal, so both map to
        // NotSerial; the raw errno is still reported.
        return FailedAndClosed(fd, FailureOfErrno(error == ENOTTY || error == EINVAL ? ENOTTY : error),
                               error);
    }
    // A lock held by another program fails at once with EWOULDBLOCK, which is reported as Busy.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        return FailedAndClosed(fd, FailureOfErrno(error == EWOULDBLOCK ? EBUSY : error), error);
    }
    // Whoever opens the tty after us is refused, even a program that takes no lock.
    ::ioctl(fd, TIOCEXCL);
    ::cfmakeraw(&attributes);
    attributes.c_cflag |= CLOCAL | CREAD;
    // One byte satisfies a read, so an empty read means the device hung up; O_NONBLOCK keeps
    // reads from waiting.
    attributes.c_cc[VMIN] = 1;
    attributes.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &attributes) != 0) {
        const int error = errno;
        ::ioctl(fd, TIOCNXCL);
        // The exclusive mode set above is lifted before the descriptor closes.
        return FailedAndClosed(fd, FailureOfErrno(error), error);
    }
    PortOpenResult result;
    result.port = std::make_unique<PosixSerialPort>(fd);
    return result;
}

SerialPortOpener& SystemSerialPorts() {
    // Holds no state, so one instance serves every caller.
    static PosixSerialPortOpener opener;
    return opener;
}

} // namespace korvane
