#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/gps/serial_port.h"
#include "support/manual_clock.h"

namespace korvane::testing {

// A receiver played from a script in the form of a wire trace, one read or write a line:
//
//     -> 10 FE 01 20 E1 10 03      the program must write exactly these bytes
//     <- 10 06 02 FE 00 FA 10 03   then it can read these, in one read at most
//     (a time before the arrow, as a trace writes it, is ignored)
//
// Bytes to read become readable once every write before them in the script has happened. A
// wait for bytes when none are readable lets the clock run for the whole wait and answers
// false, so a test of a silent receiver takes no time.
class ReplaySerialPort final : public SerialPort {
public:
    ReplaySerialPort(ManualClock& clock, std::string_view script) : clock_(clock) {
        std::istringstream lines{std::string(script)};
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream tokens(line);
            std::string token;
            Step step;
            bool directed = false;
            while (tokens >> token) {
                if (token == "->" || token == "<-") {
                    step.write = token == "->";
                    directed = true;
                } else if (directed) {
                    step.bytes.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
                }
            }
            if (directed) {
                steps_.push_back(std::move(step));
            }
        }
    }

    std::optional<SerialSettings> ReadSettings() override { return SerialSettings{}; }
    bool ApplySettings(const SerialSettings&) override { return true; }

    std::ptrdiff_t Read(std::span<std::uint8_t> buffer) override {
        if (!Readable()) {
            return 0;
        }
        Step& step = steps_.front();
        const std::size_t count = std::min(buffer.size(), step.bytes.size());
        std::copy_n(step.bytes.begin(), count, buffer.begin());
        step.bytes.erase(step.bytes.begin(), step.bytes.begin() + static_cast<std::ptrdiff_t>(count));
        if (step.bytes.empty()) {
            steps_.pop_front();
        }
        return static_cast<std::ptrdiff_t>(count);
    }

    bool WaitReadable(int timeoutMs) override {
        ++waits;
        if (Readable()) {
            return true;
        }
        clock_.Advance(static_cast<std::uint64_t>(timeoutMs));
        return false;
    }

    bool Write(std::span<const std::uint8_t> bytes) override {
        const std::vector<std::uint8_t> written(bytes.begin(), bytes.end());
        // Bytes not read yet stay in the input queue, before what the write may bring.
        auto next = std::find_if(steps_.begin(), steps_.end(), [](const Step& step) { return step.write; });
        if (next == steps_.end()) {
            ADD_FAILURE() << "unexpected write of " << Hex(written);
            return true;
        }
        EXPECT_EQ(Hex(written), Hex(next->bytes)) << "write " << writes;
        steps_.erase(next);
        ++writes;
        return true;
    }

    void Discard(SerialQueue) override {}
    int ClearErrors() override { return 0; }

    // Every step of the script has been played.
    bool Finished() const { return steps_.empty(); }

    int waits = 0;
    int writes = 0;

    static std::string Hex(const std::vector<std::uint8_t>& bytes) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string text;
        for (const std::uint8_t byte : bytes) {
            text += text.empty() ? "" : " ";
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0x0F];
        }
        return text;
    }

private:
    struct Step {
        bool write = false;
        std::vector<std::uint8_t> bytes;
    };
    bool Readable() const { return !steps_.empty() && !steps_.front().write; }

    ManualClock& clock_;
    std::deque<Step> steps_;
};

} // namespace korvane::testing
