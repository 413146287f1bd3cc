#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/model/document_model.h"

namespace korvane::testing {

// The random source of the edit-sequence properties: numbers below a bound, points with every
// field filled, and marks as a join wants them. The same seed gives the same sequence.
class RandomEdits {
public:
    explicit RandomEdits(std::uint32_t seed) : random_(seed) {}

    int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // A point of `kind` and `tag` somewhere on the plain view's map, every field filled, its
    // Ident numbered in the order the points are made.
    TGpsPoint NewPoint(char kind, std::uint16_t tag);

    // With every mark taken off first, marks the end points of two random segments: of object
    // `id`, or of any object without one.
    void MarkTwoSegmentEnds(DocumentModel& model, std::int32_t& marked, std::optional<std::uint16_t> id);

private:
    std::mt19937 random_;
    int serial_ = 0;
};

bool SamePoint(const TGpsPoint& a, const TGpsPoint& b, bool compareMarks);

// Every field of every point as expected, the marks only with `compareMarks`; a failure names
// `what` and the first point that differs.
void ExpectSameList(const std::vector<TGpsPoint>& actual, const std::vector<TGpsPoint>& expected,
                    const std::string& what, bool compareMarks = true);

} // namespace korvane::testing
