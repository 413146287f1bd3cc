#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The most entries the list keeps, whatever length the settings ask for: the "&Datei" menu
// numbers its items 151 to 159, and 160 is the separator after them.
inline constexpr int kMaxRecentFiles = 9;

// The recent-file list as the settings store it: entries "F1", "F2", … of RECENTFILELIST, up
// to the list length FILELISTLENGTH.
struct RecentFileSettings {
    int recentFileLength = 8; // 1 to kMaxRecentFiles
    // In the order of the entries' numbers; empty and "Error" values are skipped, and the paths
    // close up, so the n-th menu item always opens the n-th path.
    std::vector<std::string> RecentFiles;
};

// The text of a recent file's menu item: the file name alone when the file lies in the map
// directory, else the full path.
std::string RecentFileMenuText(std::string_view path, std::string_view mapDirectory);

// Takes every entry of `path` out of the list.
void RemoveRecentFile(std::vector<std::string>& paths, std::string_view path);

// Makes `path` the first entry: an older entry of it goes, and the last entries beyond
// `listLength` drop out.
void PutRecentFileInFront(std::vector<std::string>& paths, const std::string& path, int listLength);

} // namespace korvane
