#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The serial ports the user chooses from, by the names the settings store: index 1-4 stands
// for "COM1"-"COM4", 0 for no port.
constexpr int kPortCount = 4;

// "" for 0 and for indexes outside 1-4.
std::string_view PortName(int portIndex);
// The index of a stored port name, compared in upper case; 0 for anything else.
int PortIndexFromName(std::string_view name);

} // namespace korvane
