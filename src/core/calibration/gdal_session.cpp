/*
 * Sets GDAL up once per process and silences its error messages within a scope by pushing and
 * popping a quiet handler.
 */
#include "core/calibration/gdal_session.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace korvane {

namespace {

// Block cache of 48 MiB, shared by all datasets.
constexpr GIntBig kBlockCacheBytes = GIntBig{48} << 20;

} // namespace

void UseGdal() {
    static std::once_flag once;
    std::call_once(once, [] {
        GDALAllRegister();
        GDALSetCacheMax64(kBlockCacheBytes);
    });
}

QuietGdalErrors::QuietGdalErrors() {
    CPLPushErrorHandler(CPLQuietErrorHandler);
}

QuietGdalErrors::~QuietGdalErrors() {
    CPLPopErrorHandler();
}

} // namespace korvane
