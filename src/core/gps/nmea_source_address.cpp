#include "core/gps/nmea_source_address.h"

#include "core/base/whole_number.h"

namespace korvane {

namespace {

constexpr std::string_view kGpsdScheme = "gpsd://";
constexpr std::string_view kTcpScheme = "tcp://";

} // namespace

std::optional<NmeaSourceAddress> ParseNmeaSourceAddress(std::string_view devicePath) {
    NmeaSourceAddress address;
    std::string_view rest;
    if (devicePath.starts_with(kGpsdScheme)) {
        address.kind = NmeaSourceAddress::Kind::Gpsd;
        rest = devicePath.substr(kGpsdScheme.size());
    } else if (devicePath.starts_with(kTcpScheme)) {
        rest = devicePath.substr(kTcpScheme.size());
    } else {
        return std::nullopt;
    }
    if (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }

    std::string_view host;
    std::string_view port;
    bool portGiven = false;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = rest.substr(1, close - 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) {
            return std::nullopt;
        }
        // An empty tail after "]" means no port; a lone ":" counts as a port given, so gpsd's
        // default is not applied to it.
        portGiven = !after.empty();
        port = portGiven ? after.substr(1) : std::string_view();
    } else {
        // Without a colon rfind yields npos, and substr(0, npos) takes the whole rest as the host.
        const std::size_t colon = rest.rfind(':');
        host = rest.substr(0, colon);
        portGiven = colon != std::string_view::npos;
        port = portGiven ? rest.substr(colon + 1) : std::string_view();
        if (host.find(':') != std::string_view::npos) {
            return std::nullopt; // an IPv6 address needs its brackets
        }
    }
    if (host.empty() || host.find_first_of("/ ") != std::string_view::npos) {
        return std::nullopt;
    }
    address.host = std::string(host);

    // Only gpsd may leave the port out; a TCP source without one goes on to the number check with
    // an empty port.
    if (!portGiven && address.kind == NmeaSourceAddress::Kind::Gpsd) {
        address.port = NmeaSourceAddress::kGpsdPort;
        return address;
    }
    const std::optional<int> number = ParseWholeNumber<int>(port);
    // Checked as int before narrowing, so 70000 is refused rather than wrapped to 4464 by the
    // cast.
    if (!number || *number < 1 || *number > 65535) {
        return std::nullopt;
    }
    address.port = static_cast<std::uint16_t>(*number);
    return address;
}

} // namespace korvane
