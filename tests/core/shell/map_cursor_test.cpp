/*
 * Checks that CursorForTool gives each tool mode its map cursor, with the scaling tool getting one
 * cursor per scale state. It also checks that CursorName and the numbers of the named cursors stay
 * fixed.
 */
#include "core/shell/map_cursor.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(MapCursor, EachToolHasItsCursor) {
    struct Case {
        ToolModeNumber tool;
        int scaleState;
        MapCursor cursor;
    };
    for (const Case& c :
         {Case{kToolMarking, 10, MapCursor::Arrow}, Case{kToolSetPoints, 10, MapCursor::Zeichnen},
          Case{kToolZoomArea, 10, MapCursor::ZoomBereich}, Case{kToolZoomIn, 10, MapCursor::ZoomOut},
          Case{kToolZoomOut, 10, MapCursor::ZoomMin}, Case{kToolScaling, 0, MapCursor::Setzen1},
          Case{kToolScaling, 1, MapCursor::Setzen2}, Case{kToolPrintArea, 10, MapCursor::BereichDrucken},
          Case{kToolMeasuring, 10, MapCursor::Mess1}}) {
        // Tags a failure with the tool's number, since one loop runs all nine cases.
        SCOPED_TRACE(static_cast<int>(c.tool));
        EXPECT_EQ(CursorForTool(c.tool, c.scaleState, false, false), c.cursor);
        // The real-time plot keeps the tool's cursor even with the crosshair on.
        EXPECT_EQ(CursorForTool(c.tool, c.scaleState, true, true), c.cursor);
        // With the crosshair on and no real-time plot, every tool's cursor is hidden, whatever the
        // scale state.
        EXPECT_EQ(CursorForTool(c.tool, c.scaleState, true, false), MapCursor::Hidden);
    }
}

TEST(MapCursor, NamedCursorsKeepTheirNumbersAndNames) {
    EXPECT_EQ(CursorName(MapCursor::ZoomOut), "ZoomOut");
    EXPECT_EQ(static_cast<int>(MapCursor::ZoomOut), 1);
    EXPECT_EQ(CursorName(MapCursor::Mess1), "Mess1");
    EXPECT_EQ(static_cast<int>(MapCursor::Mess1), 8);
    // Arrow maps to an empty name.
    EXPECT_EQ(CursorName(MapCursor::Arrow), "");
}

} // namespace
} // namespace korvane
