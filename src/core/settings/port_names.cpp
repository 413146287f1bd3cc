/*
 * Maps port numbers 1 to 4 to the names COM1 to COM4 kept in the settings, and back; names are
 * matched after upper-casing, so "com2" gives 2 and anything else gives 0.
 */
#include "core/settings/port_names.h"

#include <array>

#include "core/base/german_case.h"

namespace korvane {

namespace {

constexpr std::array<std::string_view, kPortCount> kPortNames = {"COM1", "COM2", "COM3", "COM4"};

} // namespace

std::string_view PortName(int portIndex) {
    return portIndex >= 1 && portIndex <= kPortCount ? kPortNames[static_cast<std::size_t>(portIndex - 1)]
                                                     : "";
}

int PortIndexFromName(std::string_view name) {
    const std::string upper = UpperCaseGerman(name);
    for (int index = 1; index <= kPortCount; ++index) {
        if (upper == PortName(index)) {
            return index;
        }
    }
    return 0;
}

} // namespace korvane
