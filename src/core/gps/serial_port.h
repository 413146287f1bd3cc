#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace korvane {

enum class SerialParity : std::uint8_t { None, Odd, Even };

// The line settings of a serial port.
struct SerialSettings {
    int baudRate = 9600;
    int dataBits = 8;
    SerialParity parity = SerialParity::None;
    int stopBits = 1;

    friend bool operator==(const SerialSettings&, const SerialSettings&) = default;
};

// The two queues of a port, numbered as the receiver protocols discard them.
enum class SerialQueue : std::uint8_t { Output = 0, Input = 1 };

// An open serial port, moving raw bytes both ways. Closing is destroying it. Protocols get an
// open port and never see a device name; every wait they do is bounded by the caller.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // The line settings the port has now; nothing when they cannot be read.
    virtual std::optional<SerialSettings> ReadSettings() = 0;
    // False when the port refuses them (a baud rate it does not know).
    virtual bool ApplySettings(const SerialSettings& settings) = 0;

    // Up to buffer.size() received bytes, without waiting: how many were read, 0 when nothing
    // has arrived, -1 when the port failed (unplugged, hung up).
    virtual std::ptrdiff_t Read(std::span<std::uint8_t> buffer) = 0;
    // Waits at most `timeoutMs` milliseconds for received bytes: false when none came in that
    // time. A failed port answers true at once, so the next Read tells.
    virtual bool WaitReadable(int timeoutMs) = 0;
    // Writes every byte, waiting while the output queue is full: false when the port failed
    // or stayed full for longer than the bytes could take at any usual speed.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Drops what is waiting in one queue.
    virtual void Discard(SerialQueue queue) = 0;
    // Forgets an error that a read or write has met, so the next try starts clean. The errno
    // value of that error; 0 when there was none.
    virtual int ClearErrors() = 0;
};

// Why a device could not be opened as a serial port.
enum class PortOpenFailure : std::uint8_t {
    None,
    Busy,         // another program holds it
    NotPermitted, // the user may not open it (not in group "dialout")
    Absent,       // no such device, or no hardware behind it
    NotSerial,    // it is something else (a file, a network source)
    Other,        // any other reason; the errno value tells
};

struct PortOpenResult {
    std::unique_ptr<SerialPort> port; // null when the open failed
    PortOpenFailure failure = PortOpenFailure::None;
    int error = 0; // the errno value behind the failure
};

// Opens serial ports by device path ("/dev/ttyUSB0"). The port is opened for this program
// alone: while it is open, nobody else can open the device.
class SerialPortOpener {
public:
    virtual ~SerialPortOpener() = default;
    virtual PortOpenResult Open(const std::string& devicePath) = 0;
};

// The reason of a failed open in German, for the windows that show a port: "belegt (ein
// anderes Programm verwendet das Gerät)", "nicht vorhanden", …
std::string PortOpenFailureText(PortOpenFailure failure, int error);

} // namespace korvane
