#pragma once

#include "core/base/progress.h"
#include "core/files/file_dialogs.h"
#include "core/geodesy/datum_record.h"
#include "core/model/document_model.h"

namespace korvane {

// What the point file readers and writers work with besides the file: the document (its
// points, NextObjectId and DataExtent), the current map datum, where messages go and where
// progress is reported.
struct PointFileContext {
    DocumentModel& model;
    const TDatumRecord& datum;
    FileDialogs& dialogs;
    Progress& progress;
};

} // namespace korvane
