/*
 * Splits '/'-separated paths into name, directory and extension by plain string search, and makes
 * paths absolute through std::filesystem. The splitting functions return views into the caller's
 * string, so that string must outlive them. Directory and extension comparisons go through
 * WithoutTrailingSlash and UpperCaseGerman, so trailing slashes and letter case do not count.
 */
#include "core/base/path_parts.h"

#include "core/base/german_case.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace korvane {

namespace {

// A directory without its trailing separators; the root stays "/".
std::string_view WithoutTrailingSlash(std::string_view directory) {
    // The check size > 1 keeps a lone "/" as the root, so "//" and "/" both become "/".
    while (directory.size() > 1 && directory.back() == '/') {
        directory.remove_suffix(1);
    }
    return directory;
}

} // namespace

std::string_view PathFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view PathDirectory(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    // A slash at position 0 marks a file in the root, whose directory is "/" rather than empty.
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string_view PathExtension(std::string_view path) {
    const std::string_view name = PathFileName(path);
    const std::size_t dot = name.rfind('.');
    // The dot is searched only in the file name, so a dot in a directory never counts: "/a.b/c"
    // has no extension.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool HasExtension(std::string_view path, std::string_view upperExtension) {
    const std::string_view extension = PathExtension(path);
    // An empty extension never matches, even an empty upperExtension.
    return !extension.empty() && UpperCaseGerman(extension) == upperExtension;
}

bool SameDirectory(std::string_view first, std::string_view second) {
    return WithoutTrailingSlash(first) == WithoutTrailingSlash(second);
}

std::string AbsolutePath(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
    if (error) {
        // When absolute fails, the path comes back exactly as given.
        return std::string(path);
    }
    std::string normal = absolute.lexically_normal().string();
    // lexically_normal leaves a trailing separator for paths such as "/a/b/."; it is cut, except
    // for the root "/".
    return std::string(normal.size() > 1 ? WithoutTrailingSlash(normal) : normal);
}

std::string AbsolutePathFrom(std::string_view baseDirectory, std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return AbsolutePath(path);
    }
    return AbsolutePath((std::filesystem::path(baseDirectory) / std::filesystem::path(path)).string());
}

std::string ExistingDirectoryOrHome(std::string_view directory) {
    std::error_code error;
    if (!directory.empty() && std::filesystem::is_directory(std::filesystem::path(directory), error)) {
        return std::string(directory);
    }
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the root.
    return home != nullptr && *home != '\0' ? std::string(home) : std::string("/");
}

} // namespace korvane
