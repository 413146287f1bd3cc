/*
 * Converts between points and edit records by copying the fields the two types share. Each
 * function then sets the fields only its own type has from the caller's arguments.
 */
#include "core/model/edit_record.h"

namespace korvane {

namespace {

// Points and records share these fields by name.
template <class From, class To> void CopySharedFields(const From& from, To& to) {
    // ObjectTag, Marked, Step, Position and Op are not copied here. Each caller sets the ones its
    // type has.
    to.Kind = from.Kind;
    to.Ident = from.Ident;
    to.Lon = from.Lon;
    to.Lat = from.Lat;
    to.Alt = from.Alt;
    to.RouteName = from.RouteName;
    to.Note1 = from.Note1;
    to.Note2 = from.Note2;
    to.Comment = from.Comment;
    to.DateTime = from.DateTime;
    to.Proximity = from.Proximity;
}

} // namespace

TEditRecord EditRecordOf(const TGpsPoint& point, std::uint32_t objectTag, int position, EditOp op) {
    TEditRecord record;
    CopySharedFields(point, record);
    record.ObjectTag = objectTag;
    record.Position = position;
    record.Op = op;
    return record;
}

TGpsPoint PointOf(const TEditRecord& record, std::uint32_t objectTag) {
    TGpsPoint point;
    CopySharedFields(record, point);
    point.Marked = 0;
    // The tag comes from the caller, not from record.ObjectTag, so the caller chooses the owner
    // and segment digit.
    point.ObjectTag = objectTag;
    return point;
}

} // namespace korvane
