// Feeds arbitrary bytes as a file to the GPX reader. It may not crash, read out of bounds or
// hang, and every point it takes must be a valid position with the tag of the new object.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/files/gpx_reader.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "fuzz_point_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const MemoryFile file(data, size);
    const TDatumRecord datum = Wgs84DatumRecord();
    AnsweringDialogs dialogs;
    CheckingProgress progress;
    DocumentModel model;
    model.NextObjectId = 20;
    PointFileContext context{model, datum, dialogs, progress};
    const GpxRead read = ReadGpxFile(file.Path(), context);
    Require(read.content != PointFileKind::kTrack || model.PointCount() > 0);
    for (const TGpsPoint& point : model.PointList()) {
        Require(std::fabs(point.Lat) < 90 && std::fabs(point.Lon) < 180);
        Require(point.ObjectTag == 20 || point.ObjectTag == 21);
        Require(point.Kind == kWaypointKind || (point.Ident.empty() && point.Comment.empty()));
        Require(model.DataExtent.MinLat <= point.Lat && point.Lat <= model.DataExtent.MaxLat);
    }
    return 0;
}
