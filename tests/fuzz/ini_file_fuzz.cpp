// Feeds arbitrary bytes to the settings file reader. Besides not crashing, the reader must give
// back every byte it did not understand, and a written value must read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/ini_file.h"
#include "core/settings/style_values.h"
#include "core/settings/window_value.h"
#include "fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    korvane::IniFile ini = korvane::IniFile::Parse(bytes);
    Require(ini.Text() == bytes);

    const std::string value = ini.ReadString("SYSTEM", "WINDOW", "Error");
    korvane::ParseWindowValue(value);
    korvane::ParseLineStyleValue(ini.ReadString("LINESTYLES", "0", ""));
    korvane::ParseWaypointStyleValue(ini.ReadString("WAYPOINTSTYLES", "0", ""));
    ini.ReadInteger("SYSTEM", "GRID", 0);
    ini.SectionEntries("RECENTFILELIST");

    // Use a piece of the input as the value, line breaks and all.
    const std::string_view written = bytes.substr(0, std::min<std::size_t>(bytes.size(), 40));
    ini.WriteString("SYSTEM", "MAPDIR", written);
    ini.WriteString("NEW SECTION", "Key", written);
    const korvane::IniFile reread = korvane::IniFile::Parse(ini.Text());
    // A value ends at its first line break and reads back trimmed.
    const std::string firstLine(written.substr(0, written.find_first_of("\r\n")));
    const std::string expected = korvane::IniFile::Parse("[S]\nK=" + firstLine).ReadString("S", "K", "");
    Require(reread.ReadString("system", "mapdir", "?") == expected);
    Require(reread.ReadString("new section", "KEY", "?") == expected);
    return 0;
}
