/*
 * Checks that an errno value turns into a German reason text. A value without one, zero included,
 * falls back to "Systemfehler" and its number.
 */
#include "core/base/system_error_text.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SystemErrorText, GermanReasonOrNumber) {
    EXPECT_EQ(SystemErrorText(ENOSPC), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    EXPECT_EQ(SystemErrorText(EACCES), "Zugriff verweigert");
    EXPECT_EQ(SystemErrorText(EFBIG), "Datei zu groß");
    EXPECT_EQ(SystemErrorText(0), "Systemfehler 0");
    EXPECT_EQ(SystemErrorText(4711), "Systemfehler 4711");
}

} // namespace
} // namespace korvane
