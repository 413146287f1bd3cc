#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/gps/nmea_line_ends.h"

namespace korvane {
namespace {

// The pieces pass one after another, as successive reads of one stream.
std::string Ended(const std::vector<std::string>& pieces) {
    std::uint8_t previous = 0;
    std::string out;
    for (const std::string& piece : pieces) {
        std::vector<std::uint8_t> bytes(piece.begin(), piece.end());
        bytes.resize(2 * piece.size());
        const std::size_t count = EndLinesWithCrLf(bytes, piece.size(), previous);
        out.append(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return out;
}

TEST(NmeaLineEnds, EveryLineEndsInCrLfWhereverTheReadsSplitIt) {
    struct Case {
        std::vector<std::string> pieces;
        std::string expected;
    };
    const Case cases[] = {
        {{"$GPRMC,1*00\n"}, "$GPRMC,1*00\r\n"},
        {{"$A*00\r\n$B*00\n"}, "$A*00\r\n$B*00\r\n"},         // mixed, as in gpsd's replies
        {{"\n\n\r\n"}, "\r\n\r\n\r\n"},                       // empty lines, a line feed first
        {{"$A*00\r", "\n$B*00", "\n"}, "$A*00\r\n$B*00\r\n"}, // CR and LF in two reads
        {{"$A*00", "\n", "\n"}, "$A*00\r\n\r\n"},             // a read of a lone LF
        {{"$A*00\r\r\n"}, "$A*00\r\r\n"},                     // a CR alone stays
        {{"", "$A"}, "$A"},                                   // nothing read, nothing changes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ended(c.pieces), c.expected) << ::testing::PrintToString(c.pieces);
    }
}

TEST(NmeaLineEnds, AReadOfLineFeedsOnlyFillsTheRoomLeftForIt) {
    std::vector<std::uint8_t> bytes(8, '\n');
    std::uint8_t previous = '\r';
    // The first LF follows the CR of the read before; the other three each get one.
    EXPECT_EQ(EndLinesWithCrLf(bytes, 4, previous), 7u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), "\n\r\n\r\n\r\n");
    EXPECT_EQ(previous, '\n');
}

// A source that hands out its pieces one read at a time, each as far as the buffer takes it.
class PieceSource final : public NmeaSource {
public:
    explicit PieceSource(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override {
        if (next_ == pieces_.size()) {
            return -1;
        }
        std::string& piece = pieces_[next_];
        const std::size_t count = std::min(piece.size(), buffer.size());
        std::copy_n(piece.begin(), count, buffer.begin());
        piece.erase(0, count);
        next_ += piece.empty() ? 1 : 0;
        return static_cast<std::ptrdiff_t>(count);
    }
    bool WaitReadable(int /*timeoutMs*/) override { return true; }

private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
};

TEST(NmeaLineEnds, ASourceIsReadWithItsLineEndsPutRight) {
    const std::unique_ptr<NmeaSource> source = WithLinesEndingInCrLf(
        std::make_unique<PieceSource>(std::vector<std::string>{"$A*00\r", "\n$B*00\n\n"}));
    std::string read;
    std::array<std::uint8_t, 8> buffer{}; // room for four bytes a read, and their CRs
    for (std::ptrdiff_t count = 0; (count = source->Read(buffer)) >= 0;) {
        read.append(buffer.begin(), buffer.begin() + count);
    }
    EXPECT_EQ(read, "$A*00\r\n$B*00\r\n\r\n");
}

} // namespace
} // namespace korvane
