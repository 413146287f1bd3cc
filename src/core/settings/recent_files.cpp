#include "core/settings/recent_files.h"

namespace korvane {

namespace {

// A directory without its trailing separators; the root stays "/".
std::string_view WithoutTrailingSlash(std::string_view directory) {
    while (directory.size() > 1 && directory.back() == '/') {
        directory.remove_suffix(1);
    }
    return directory;
}

} // namespace

std::string RecentFileMenuText(std::string_view path, std::string_view mapDirectory) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return std::string(path);
    }
    const std::string_view directory = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
    if (WithoutTrailingSlash(directory) == WithoutTrailingSlash(mapDirectory)) {
        return std::string(path.substr(slash + 1));
    }
    return std::string(path);
}

} // namespace korvane
