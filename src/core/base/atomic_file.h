#pragma once

#include <filesystem>
#include <string_view>

namespace korvane {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so that the file
// is either the old one or the complete new one, never a truncated mix, whatever happens
// meanwhile. A symbolic link is followed and stays a link; an existing file keeps its
// permissions, a new one gets those the user's file mask allows. False when nothing was
// written (the target is a directory or a device, the directory is not writable, the disk is
// full…); the old file is then untouched.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace korvane
