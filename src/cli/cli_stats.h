#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace korvane {

// How "stats" prints: one block of German lines per track, or one JSON list; per file's track,
// or per segment.
struct StatsOptions {
    bool json = false;
    bool segments = false;
};

// "stats FILE... [--json] [--segments]": the figures of each file's track (a file's track points
// are one track, as Korvane loads them), or of each of its segments, on `out`. Messages go to
// `out` in text form and to `messages` beside JSON, which stays readable. Lengths are geodesics
// on WGS 84; times, speeds and altitudes as the profile window shows them, but always in
// metres, seconds and km/h.
int RunStats(const std::vector<std::string>& paths, StatsOptions options, std::FILE* out,
             std::FILE* messages);

} // namespace korvane
