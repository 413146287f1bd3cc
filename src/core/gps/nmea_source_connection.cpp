/*
 * Runs ConnectNmeaSource on a detached thread and passes its result to the owner through a shared
 * Attempt. The thread stores the source under the mutex, marks it settled and writes readyFd; the
 * owner watches ReadyFd, then calls Settled and TakeSource. Destroying the owner writes cancelFd,
 * which the connecting call was given. The thread holds its own reference, so the Attempt, its
 * descriptors and any late source live until both sides have let go.
 */
#include "core/gps/nmea_source_connection.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <mutex>
#include <system_error>
#include <thread>

#include "core/gps/network_nmea_source.h"

namespace korvane {

// What the connecting thread and the owner share; whichever of them lets go last frees it.
struct NmeaSourceConnection::Attempt {
    // Both eventfds start at zero; either is -1 when creation fails, which the constructor checks
    // before starting any thread.
    Attempt() : readyFd(::eventfd(0, EFD_CLOEXEC)), cancelFd(::eventfd(0, EFD_CLOEXEC)) {}
    ~Attempt() {
        for (const int fd : {readyFd, cancelFd}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    static void Signal(int fd) {
        if (fd >= 0) {
            ::eventfd_write(fd, 1);
        }
    }

    const int readyFd;  // written once the attempt has settled
    const int cancelFd; // written when the owner gives the attempt up
    std::mutex mutex;
    bool settled = false;
    std::unique_ptr<NmeaSource> source;
};

NmeaSourceConnection::NmeaSourceConnection(const NmeaSourceAddress& address, int connectTimeoutMs)
    : attempt_(std::make_shared<Attempt>()) {
    if (attempt_->readyFd < 0 || attempt_->cancelFd < 0) {
        Failed();
        return;
    }
    try {
        // The lambda copies the address and its own reference to the Attempt, so it touches
        // nothing of an owner that may already be gone.
        std::thread([attempt = attempt_, address, connectTimeoutMs] {
            std::unique_ptr<NmeaSource> source =
                ConnectNmeaSource(address, connectTimeoutMs, attempt->cancelFd);
            {
                const std::lock_guard lock(attempt->mutex);
                attempt->source = std::move(source);
                attempt->settled = true;
            }
            Attempt::Signal(attempt->readyFd);
        }).detach();
    } catch (const std::system_error&) {
        Failed(); // no thread to be had
    }
}

void NmeaSourceConnection::Failed() {
    attempt_->settled = true;
    Attempt::Signal(attempt_->readyFd);
}

NmeaSourceConnection::~NmeaSourceConnection() {
    Attempt::Signal(attempt_->cancelFd);
}

int NmeaSourceConnection::ReadyFd() const {
    return attempt_->readyFd;
}

bool NmeaSourceConnection::Settled() const {
    const std::lock_guard lock(attempt_->mutex);
    return attempt_->settled;
}

std::unique_ptr<NmeaSource> NmeaSourceConnection::TakeSource() {
    const std::lock_guard lock(attempt_->mutex);
    return std::move(attempt_->source);
}

} // namespace korvane
