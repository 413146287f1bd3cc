/*
 * Gives each undo record the list index it is anchored at. The static checks hold Op() to the
 * variant's order, since Op() casts the variant index straight to EditOp and any reordering of
 * UndoAction would mislabel records.
 */
#include "core/model/undo_record.h"

#include <type_traits>

namespace korvane {

std::int32_t UndoRecord::Position() const {
    return std::visit(
        [](const auto& change) -> std::int32_t {
            using Change = std::decay_t<decltype(change)>;
            // The branch is chosen at compile time from the held alternative; the four point and
            // digit records fall to the last branch, each having a position field.
            if constexpr (std::is_same_v<Change, MovedRun>) {
                return change.before;
            } else if constexpr (std::is_same_v<Change, ReversedRun>) {
                return change.last;
            } else if constexpr (std::is_same_v<Change, RemovedObject>) {
                return 0;
            } else {
                return change.position;
            }
        },
        Action);
}

} // namespace korvane

namespace korvane {

// Op() reads the operation code off the alternative's place.
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(EditOp::PointInserted), UndoAction>,
                   InsertedPoint>);
static_assert(std::is_same_v<
              std::variant_alternative_t<static_cast<std::size_t>(EditOp::RunMoved), UndoAction>, MovedRun>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(EditOp::ObjectRemoved), UndoAction>,
                   RemovedObject>);

} // namespace korvane
