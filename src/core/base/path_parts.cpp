#include "core/base/path_parts.h"

#include "core/base/german_case.h"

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

std::string_view PathFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view PathDirectory(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string_view PathExtension(std::string_view path) {
    const std::string_view name = PathFileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool HasExtension(std::string_view path, std::string_view upperExtension) {
    const std::string_view extension = PathExtension(path);
    return !extension.empty() && UpperCaseGerman(extension) == upperExtension;
}

bool SameDirectory(std::string_view first, std::string_view second) {
    return WithoutTrailingSlash(first) == WithoutTrailingSlash(second);
}

} // namespace korvane
