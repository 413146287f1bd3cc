#pragma once

#include "core/base/progress.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"
#include "core/shell/dialogs.h"

namespace korvane {

// What the point file readers and writers work with besides the file: the document (its
// points, NextObjectId and DataExtent), the current map datum, where messages go and where
// progress is reported.
struct PointFileContext {
    DocumentModel& model;
    const TDatumRecord& datum;
    Dialogs& dialogs;
    Progress& progress;
};

} // namespace korvane
