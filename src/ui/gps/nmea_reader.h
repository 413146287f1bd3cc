#pragma once

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <cstdint>

#include "core/base/clock.h"
#include "core/gps/nmea_source.h"

namespace korvane {

// Collects the bytes of an NMEA source on a thread of its own, so that the interface never
// waits for a receiver: every read is handed to the interface's thread with the clock's tick at
// its arrival. The source is read by this thread alone until Stop returns.
class NmeaReader : public QObject {
    Q_OBJECT
public:
    // How long the thread waits for bytes before it looks whether it should stop.
    static constexpr int kPollMs = 20;

    NmeaReader(NmeaSource& source, const Clock& clock, QObject* parent = nullptr);
    ~NmeaReader() override;

    // Ends the thread and returns once it has stopped reading.
    void Stop();

signals:
    // On the interface's thread, in the order the bytes came.
    void bytesArrived(const QByteArray& bytes, quint64 atMs);

private:
    void Run();

    NmeaSource& source_;
    const Clock& clock_;
    QThread* thread_;
};

} // namespace korvane
