#include "core/model/edit_record.h"

namespace korvane {

TEditRecord EditRecordOf(const TGpsPoint& point, std::uint16_t objectTag, int position, EditOp op) {
    TEditRecord record;
    record.Kind = point.Kind;
    record.Ident = point.Ident;
    record.Lon = point.Lon;
    record.Lat = point.Lat;
    record.Alt = point.Alt;
    record.Note1 = point.Note1;
    record.Note2 = point.Note2;
    record.Comment = point.Comment.view();
    record.RouteName = point.RouteName;
    record.Proximity = point.Proximity;
    record.DateTime = point.DateTime;
    record.ObjectTag = objectTag;
    record.Position = static_cast<std::int16_t>(position);
    record.Op = op;
    return record;
}

TGpsPoint PointOf(const TEditRecord& record, std::uint16_t objectTag) {
    TGpsPoint point;
    point.Kind = record.Kind;
    point.Ident = record.Ident;
    point.Lon = record.Lon;
    point.Lat = record.Lat;
    point.Alt = record.Alt;
    point.RouteName = record.RouteName;
    point.Note1 = record.Note1;
    point.Note2 = record.Note2;
    point.Comment = record.Comment.view();
    point.DateTime = record.DateTime;
    point.Proximity = record.Proximity;
    point.Marked = 0;
    point.ObjectTag = objectTag;
    return point;
}

} // namespace korvane
