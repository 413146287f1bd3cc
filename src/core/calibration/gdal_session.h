#pragma once

namespace korvane {

// GDAL with its drivers registered and its block cache limited, so that the pixels it keeps
// of all maps together stay at a few tens of megabytes whatever the maps' sizes. Called
// before any use of GDAL; only the first call does anything.
void UseGdal();

// While one lives, GDAL keeps its errors and warnings to itself: a file that cannot be read
// is reported to the user by the caller, in German, not by GDAL on the terminal.
class QuietGdalErrors {
public:
    QuietGdalErrors();
    ~QuietGdalErrors();
    QuietGdalErrors(const QuietGdalErrors&) = delete;
    QuietGdalErrors& operator=(const QuietGdalErrors&) = delete;
};

} // namespace korvane
