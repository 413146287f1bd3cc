#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calibration/calibration.h"
#include "core/view/map_image.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;
class TObjectList;
struct TDatumRecord;

// The calibration file of a bitmap map: a text file beside the bitmap, one value per line with
// CR LF endings: BaseDegX, BaseDegY (23-character reals), BaseOffsetX, BaseOffsetY (whole
// numbers), the longitude and latitude of reference point 1 (23-character reals), the datum
// name, then the full path of every point file that was shown over the map.
//
// A calibration by three or more reference points writes in the first lines the values per
// axis nearest to it, and adds one line per point after the point files:
// "PASSPUNKT x y lon lat" (map pixels at zoom 1, degrees). Readers that know only the first
// seven lines take such a line for a file name of no known kind and leave it.
inline constexpr std::string_view kReferencePointKeyword = "PASSPUNKT";

// The bitmap's name with its last three characters, whatever they are, replaced by "INF":
// "KARTE.BMP" gives "KARTE.INF", "karte.bmp" "karte.INF" and "KARTE.TIFF" "KARTE.TINF".
std::string CalibrationFileName(std::string_view bitmapPath);

// A line holds at most a whole path: PATH_MAX bytes on Linux. Longer lines are cut.
inline constexpr std::size_t kCalibrationLineCapacity = 4096;

// What a calibration file holds.
struct CalibrationFileContents {
    Calibration calibration;
    std::string datumName;
    std::vector<std::string> linkedFiles; // in file order, each cut to kCalibrationLineCapacity
    std::vector<ControlPoint> referencePoints;
};

// Reads the bytes of a calibration file. Each of the first six lines must begin (after blanks)
// with its number, and nothing but blanks may separate the number from what follows on the
// line, which is ignored; the offsets must fit 16 bits. A missing datum line reads as an empty
// name. Every further line, empty ones too, is a linked file name, but for the lines of
// reference points, whose four numbers must read. Nothing when a number line is missing or
// cannot be read.
std::optional<CalibrationFileContents> ParseCalibrationFile(std::string_view bytes);

// Whether a calibration can be used for a map: both scales are not 0 and no larger than the
// whole globe for one pixel, and reference point 1 is a position on the globe. Every file
// Korvane writes passes; a file with a zero scale or wild numbers does not.
bool IsUsableCalibration(const Calibration& calibration);

// The outcome of reading a bitmap's calibration file, numbered as the bitmap opening expects.
enum class CalibrationReadResult : int {
    Calibrated = 0,   // the file was read and is valid
    ScaleNow = 1,     // no valid file; the user wants to scale the map now
    Uncalibrated = 2, // no valid file; the user goes on without a calibration
    Cancelled = 3,    // no valid file; the user does not open the map
    OutOfMemory = 4,  // the file was valid, but its linked file names did not fit into memory
};

struct CalibrationFileRead {
    CalibrationReadResult result = CalibrationReadResult::Cancelled;
    Calibration calibration;                        // with Calibrated only
    std::vector<std::string> linkedFiles;           // with Calibrated only
    std::vector<ControlPoint> referencePoints = {}; // with Calibrated only, when the file has them
};

// Reads the calibration file of the bitmap at `bitmapPath` without asking anything: Calibrated
// or OutOfMemory as ReadCalibrationFile gives them, nothing when there is no valid file.
std::optional<CalibrationFileRead> ReadValidCalibrationFile(std::string_view bitmapPath,
                                                            TDatumRecord& currentDatum);

// Message 205, for a map without a valid calibration: ScaleNow, Uncalibrated or Cancelled by
// the user's answer.
CalibrationReadResult AskWhatToDoWithoutCalibration(MessageBoxes& dialogs);

// Reads the calibration file of the bitmap at `bitmapPath`. A file that is missing, not a
// regular file, unreadable, or not valid (ParseCalibrationFile, IsUsableCalibration) is
// reported with message 205, whose answer chooses the result. A file whose numbers read sets
// `currentDatum` to WGS 84, whatever its datum line names. Only the first mebibyte of the file
// is read: far more than the longest file Korvane writes.
CalibrationFileRead ReadCalibrationFile(std::string_view bitmapPath, MessageBoxes& dialogs,
                                        TDatumRecord& currentDatum);

// The bytes WriteCalibrationFile writes. The objects' file names follow in list order; objects
// that have no file yet (Unnamed, such as a new or combined object) are left out. The reference
// points come last.
std::string CalibrationFileText(const Calibration& calibration, std::string_view datumName,
                                const TObjectList& objects,
                                std::span<const ControlPoint> referencePoints = {});
// The same with the linked files by their names.
std::string CalibrationFileText(const Calibration& calibration, std::string_view datumName,
                                std::span<const std::string> linkedFiles,
                                std::span<const ControlPoint> referencePoints);

// Writes the calibration file of the bitmap at `bitmapPath`, only when a scale is not 0,
// through AtomicFileWriter: the old file stays whole when writing fails, and the failure is told
// in an error box naming the file and why (the scaling would otherwise be lost without a word).
// True when it was written.
bool WriteCalibrationFile(std::string_view bitmapPath, const Calibration& calibration,
                          std::string_view datumName, std::span<const std::string> linkedFiles,
                          std::span<const ControlPoint> referencePoints, MessageBoxes& messages);
// The same with the linked files of the objects, as CalibrationFileText takes them.
bool WriteCalibrationFile(std::string_view bitmapPath, const Calibration& calibration,
                          std::string_view datumName, const TObjectList& objects,
                          std::span<const ControlPoint> referencePoints, MessageBoxes& messages);

} // namespace korvane
