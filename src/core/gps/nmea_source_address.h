#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// A network source written where a port's device path goes: "gpsd://HOST:PORT" follows a gpsd
// daemon, which forwards the sentences of the receivers it holds; "tcp://HOST:PORT" reads a
// plain NMEA stream, as phones and network adapters send it. gpsd's own port 2947 may be left
// out; a host in brackets is an IPv6 address ("gpsd://[::1]:2947").
struct NmeaSourceAddress {
    enum class Kind : std::uint8_t { Gpsd, Tcp };
    static constexpr std::uint16_t kGpsdPort = 2947;

    Kind kind = Kind::Tcp;
    std::string host;
    std::uint16_t port = 0;

    friend bool operator==(const NmeaSourceAddress&, const NmeaSourceAddress&) = default;
};

// The address in a device path; nothing when the path is not such an address or is malformed
// (no host, a port that is not a number from 1 to 65535, a TCP source without a port).
std::optional<NmeaSourceAddress> ParseNmeaSourceAddress(std::string_view devicePath);

} // namespace korvane
