#include "ui/gps/nmea_reader.h"

#include <array>

namespace korvane {

NmeaReader::NmeaReader(NmeaSource& source, const Clock& clock, QObject* parent)
    : QObject(parent), source_(source), clock_(clock), thread_(QThread::create([this] { Run(); })) {
    thread_->start();
}

NmeaReader::~NmeaReader() {
    Stop();
    delete thread_;
}

void NmeaReader::Stop() {
    thread_->requestInterruption();
    thread_->wait();
}

void NmeaReader::Run() {
    std::array<std::uint8_t, 4096> buffer{};
    while (!thread_->isInterruptionRequested()) {
        if (!source_.WaitReadable(kPollMs)) {
            continue;
        }
        const std::ptrdiff_t count = source_.Read(buffer);
        if (count < 0) {
            // The source has ended: it stays silent, as a receiver that sends nothing.
            return;
        }
        if (count > 0) {
            // Emitted from this thread, the signal is queued to the receivers on the interface's.
            emit bytesArrived(
                QByteArray(reinterpret_cast<const char*>(buffer.data()), static_cast<int>(count)),
                clock_.TickMs());
        }
    }
}

} // namespace korvane
