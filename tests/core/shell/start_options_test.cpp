/*
 * Table-driven checks of ParseStartOptions and ShowsNoWindow. Each case feeds an argument list
 * without the program name. It then compares either chosen fields of the parsed StartOptions or
 * the exact error text of a refused line. The messages are compared character for character, so
 * any change to the parser's wording must be made here too.
 */
#include "core/shell/start_options.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Options take their value either as the next argument or after "=", and may stand anywhere among
// the files. The files keep the order given. After "--" everything is a file, even when it starts
// with dashes, and a lone "-" is a file too.
TEST(StartOptionsTest, ReadsTheOptionsAndTheFiles) {
    struct Case {
        std::vector<std::string> arguments;
        StartOptions expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{"/karten/demo.grm"}, {"", "", {"/karten/demo.grm"}}},
        {{"--ini", "/tmp/k.ini", "demo.trk"}, {"/tmp/k.ini", "", {"demo.trk"}}},
        {{"--screenshot=shot.png", "--ini=/tmp/k.ini"}, {"/tmp/k.ini", "shot.png", {}}},
        {{"--", "--seltsam.trk"}, {"", "", {"--seltsam.trk"}}},
        {{"-"}, {"", "", {"-"}}},
        // A map and the tracks over it, as a file manager passes them, in their order.
        {{"karte.png", "--ini=/tmp/k.ini", "a.trk", "b.gpx"},
         {"/tmp/k.ini", "", {"karte.png", "a.trk", "b.gpx"}}},
    };
    for (const Case& c : cases) {
        const StartOptionsResult result = ParseStartOptions(c.arguments);
        // ASSERT ends the whole test at the first refused case and prints the parser's error. Only
        // the ini path, the screenshot path and the files are compared below; the other fields are
        // not checked here.
        ASSERT_TRUE(result.options.has_value()) << result.error;
        EXPECT_EQ(result.options->iniPath, c.expected.iniPath);
        EXPECT_EQ(result.options->screenshotPath, c.expected.screenshotPath);
        EXPECT_EQ(result.options->filePaths, c.expected.filePaths);
    }
}

// --help and --version answer whatever else the command line holds, even what would be refused;
// only the usage, the version, a screenshot and a PDF file can do without a display.
TEST(StartOptionsTest, TheUsualQuestionsAndWhatNeedsNoWindow) {
    struct Case {
        std::vector<std::string> arguments;
        StartRequest request;
        bool showsNoWindow;
    };
    // "--help" and "--version" win even beside an unknown option such as "--bunt". Yet "--help"
    // after "--" is a file name and leaves the request at kRun. A screenshot or PDF path on its
    // own is enough for no window.
    const Case cases[] = {
        {{"--help"}, StartRequest::kUsage, true},
        {{"tour.trk", "--version", "--bunt"}, StartRequest::kVersion, true},
        {{"--print-pdf=a.pdf", "--help"}, StartRequest::kUsage, true},
        {{"--", "--help"}, StartRequest::kRun, false},
        {{"tour.trk"}, StartRequest::kRun, false},
        {{"--screenshot", "shot.png"}, StartRequest::kRun, true},
        {{"--print-pdf", "a.pdf", "tour.trk"}, StartRequest::kRun, true},
    };
    for (const Case& c : cases) {
        const StartOptionsResult result = ParseStartOptions(c.arguments);
        ASSERT_TRUE(result.options.has_value()) << result.error;
        // All cases share one loop, so the first argument is streamed to name the failing case.
        EXPECT_EQ(result.options->request, c.request) << c.arguments.front();
        EXPECT_EQ(ShowsNoWindow(*result.options), c.showsNoWindow) << c.arguments.front();
    }
}

// A value that is missing, at the end of the line or as an empty "=", is refused. The print
// options need --print-pdf, which in turn needs a file and excludes --screenshot. scale:N takes
// only a positive whole number, so scale:0 and scale:2.5 both fail.
TEST(StartOptionsTest, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--verbose"}, "Unbekannte Option: --verbose"},
        {{"--ini"}, "Die Option --ini braucht einen Pfad."},
        {{"--screenshot="}, "Die Option --screenshot braucht einen Pfad."},
        {{"--print-pdf", "a.pdf"}, "Die Option --print-pdf braucht eine Datei, die gedruckt wird."},
        {{"--print-mode", "fit", "a.trk"},
         "Die Optionen --print-mode, --pages und --title gelten nur mit --print-pdf."},
        {{"--title=Tour", "a.trk"},
         "Die Optionen --print-mode, --pages und --title gelten nur mit --print-pdf."},
        {{"--pages=track", "a.trk"},
         "Die Optionen --print-mode, --pages und --title gelten nur mit --print-pdf."},
        {{"--print-pdf=a.pdf", "--pages=2", "a.trk"}, "Unbekannte Seitenwahl: 2 (auto, 1 oder track)"},
        {{"--print-pdf=a.pdf", "--pages"}, "Die Option --pages braucht auto, 1 oder track."},
        {{"--print-pdf=a.pdf", "--screenshot=b.png", "a.trk"},
         "--print-pdf und --screenshot gehen nicht zusammen."},
        {{"--print-pdf=a.pdf", "--print-mode"}, "Die Option --print-mode braucht fit, screen oder scale:N."},
        {{"--print-pdf=a.pdf", "--print-mode=scale:0", "a.trk"},
         "Unbekannter Druckbereich: scale:0 (fit, screen oder scale:N)"},
        {{"--print-pdf=a.pdf", "--print-mode=scale:2.5", "a.trk"},
         "Unbekannter Druckbereich: scale:2.5 (fit, screen oder scale:N)"},
        {{"--print-pdf=a.pdf", "--print-mode=ganz", "a.trk"},
         "Unbekannter Druckbereich: ganz (fit, screen oder scale:N)"},
    };
    for (const Case& c : cases) {
        const StartOptionsResult result = ParseStartOptions(c.arguments);
        // A refused line must give no options at all, not just an error text.
        EXPECT_FALSE(result.options.has_value());
        EXPECT_EQ(result.error, c.error);
    }
}

// mode and scale stay nullopt unless --print-mode sets them, and only scale:N sets scale. pages
// falls back to Auto. The title is kept as typed, with spaces and non-ASCII letters.
TEST(StartOptionsTest, ReadsWhatToPrintIntoAPdfFile) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<PrintMode> mode;
        std::optional<std::int32_t> scale;
        std::string title;
        // This default lets cases that leave out pages expect Auto.
        PageSpread pages = PageSpread::Auto;
    };
    const Case cases[] = {
        {{"--print-pdf", "aus.pdf", "tour.trk"}, std::nullopt, std::nullopt, ""},
        {{"--print-pdf=aus.pdf", "--pages=1", "tour.trk"}, std::nullopt, std::nullopt, "", PageSpread::One},
        {{"--print-pdf=aus.pdf", "--print-mode=scale:25000", "--pages", "track", "tour.trk"},
         PrintMode::ToScale,
         25000,
         "",
         PageSpread::AlongTrack},
        {{"--print-pdf=aus.pdf", "--pages=auto", "tour.trk"},
         std::nullopt,
         std::nullopt,
         "",
         PageSpread::Auto},
        {{"--print-pdf=aus.pdf", "--print-mode=fit", "tour.trk"}, PrintMode::FitToPage, std::nullopt, ""},
        {{"--print-pdf=aus.pdf", "--print-mode", "screen", "tour.trk"},
         PrintMode::ScreenArea,
         std::nullopt,
         ""},
        {{"--print-pdf=aus.pdf", "--print-mode=scale:25000", "--title", "Große Runde", "tour.trk"},
         PrintMode::ToScale,
         25000,
         "Große Runde"},
    };
    for (const Case& c : cases) {
        const StartOptionsResult result = ParseStartOptions(c.arguments);
        ASSERT_TRUE(result.options.has_value()) << result.error;
        // Every case prints aus.pdf from tour.trk, so these two are checked the same way each
        // time.
        EXPECT_EQ(result.options->printPdfPath, "aus.pdf");
        EXPECT_EQ(result.options->filePaths, std::vector<std::string>{"tour.trk"});
        EXPECT_EQ(result.options->print.mode, c.mode);
        EXPECT_EQ(result.options->print.scale, c.scale);
        EXPECT_EQ(result.options->print.title, c.title);
        EXPECT_EQ(result.options->print.pages, c.pages);
    }
}

} // namespace
} // namespace korvane
