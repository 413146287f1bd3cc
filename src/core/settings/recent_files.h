#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The recent-file list as the settings store it: entries "F1", "F2", … of RECENTFILELIST, up
// to the list length FILELISTLENGTH.
struct RecentFileSettings {
    int listLength = 8; // at least 1
    // In the order of the entries' numbers; empty and "Error" values are skipped, and the paths
    // close up, so the n-th menu item always opens the n-th path.
    std::vector<std::string> paths;
};

// The text of a recent file's menu item: the file name alone when the file lies in the map
// directory, else the full path.
std::string RecentFileMenuText(std::string_view path, std::string_view mapDirectory);

} // namespace korvane
