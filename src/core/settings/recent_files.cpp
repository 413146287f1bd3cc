/*
 * Helpers for the recent-file list: menu text and list edits.
 */
#include "core/settings/recent_files.h"

#include <algorithm>

#include "core/base/path_parts.h"

namespace korvane {

std::string RecentFileMenuText(std::string_view path, std::string_view mapDirectory) {
    if (PathDirectory(path).empty() || !SameDirectory(PathDirectory(path), mapDirectory)) {
        return std::string(path);
    }
    return std::string(PathFileName(path));
}

void RemoveRecentFile(std::vector<std::string>& paths, std::string_view path) {
    std::erase(paths, path);
}

void PutRecentFileInFront(std::vector<std::string>& paths, const std::string& path, int listLength) {
    RemoveRecentFile(paths, path);
    paths.insert(paths.begin(), path);
    // A length of zero or below empties the list, the new path included; ["a","b","c"] with "b"
    // and length 2 gives ["b","a"].
    if (static_cast<int>(paths.size()) > listLength) {
        paths.resize(static_cast<std::size_t>(std::max(listLength, 0)));
    }
}

} // namespace korvane
