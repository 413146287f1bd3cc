/*
 * Maps file names to point file kinds by their extension, compared in upper case, and maps each
 * kind back to the extension it is written with.
 */
#include "core/files/point_file_kind.h"

#include <array>

#include "core/base/german_case.h"
#include "core/base/path_parts.h"

namespace korvane {

namespace {

// Indexed by PointFileKind.
constexpr std::array<std::string_view, 4> kExtensions = {".TRK", ".WPT", ".GRM", ".RTE"};

} // namespace

std::optional<PointFileKind> PointFileKindOfPath(std::string_view path) {
    const std::string extension = UpperCaseGerman(PathExtension(path));
    // A kind's position in kExtensions is its enum value, so both must keep the same order.
    for (std::size_t kind = 0; kind < kExtensions.size(); ++kind) {
        if (extension == kExtensions[kind]) {
            return static_cast<PointFileKind>(kind);
        }
    }
    return std::nullopt;
}

bool IsGpxPath(std::string_view path) {
    return HasExtension(path, kGpxExtension);
}

bool IsPointFilePath(std::string_view path) {
    return PointFileKindOfPath(path) || IsGpxPath(path);
}

int KindFromExtension(std::string_view path) {
    // Checked first: a name without an extension is kind 5 before GPX or the point kinds are
    // tried.
    if (PathExtension(path).empty()) {
        return kNoExtensionKind;
    }
    if (IsGpxPath(path)) {
        return kGpxFileKind;
    }
    const std::optional<PointFileKind> kind = PointFileKindOfPath(path);
    // Any extension that is neither GPX nor a point file kind counts as 4.
    return kind ? static_cast<int>(*kind) : kOtherExtensionKind;
}

std::string_view ExtensionOfKind(PointFileKind kind) {
    return kExtensions[static_cast<std::size_t>(kind)];
}

} // namespace korvane
