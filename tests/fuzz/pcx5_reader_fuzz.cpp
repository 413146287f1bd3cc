// Feeds arbitrary bytes as a file to the four PCX5 readers. None may crash or read out of
// bounds, and every point they take must be a valid position with the tag of the new object.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/files/pcx5_reader.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "fuzz_point_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvane;
    const MemoryFile file(data, size);
    const TDatumRecord datum = Wgs84DatumRecord();
    AnsweringDialogs dialogs;
    CheckingProgress progress;
    for (const PointFileKind kind :
         {PointFileKind::kTrack, PointFileKind::kWaypoint, PointFileKind::kCombined, PointFileKind::kRoute}) {
        DocumentModel model;
        model.NextObjectId = 20;
        PointFileContext context{model, datum, dialogs, progress};
        ReadPointFile(kind, file.Path(), context);
        for (const TGpsPoint& point : model.PointList()) {
            Require(std::fabs(point.Lat) < 90 && std::fabs(point.Lon) < 180);
            Require(point.ObjectTag == 20 || point.ObjectTag == 21);
            Require(model.DataExtent.MinLat <= point.Lat && point.Lat <= model.DataExtent.MaxLat);
        }
    }
    return 0;
}
