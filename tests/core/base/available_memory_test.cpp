/*
 * Checks that available memory is read from text in the meminfo layout and given in bytes, first
 * against fixed texts and then against the running system.
 */
#include "core/base/available_memory.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvane {
namespace {

// A MemAvailable line's kilobyte count times 1024 gives the bytes, so 9876543 kB expects
// 10113580032; text without that line, without a number after it, or empty gives no value.
TEST(AvailableMemory, MemAvailableIsReadInKilobytesAndGivenInBytes) {
    const struct {
        const char* meminfo;
        std::optional<std::uint64_t> bytes;
    } cases[] = {
        {"MemTotal:       16314368 kB\nMemFree:         1021444 kB\nMemAvailable:    9876543 kB\n",
         std::uint64_t{9876543} * 1024},
        {"MemAvailable:0 kB\n", std::uint64_t{0}},
        {"MemTotal:       16314368 kB\nMemFree:         1021444 kB\n", std::nullopt},
        {"MemAvailable:   kB\n", std::nullopt},
        {"MemAvailable:", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(MemAvailableOf(entry.meminfo), entry.bytes) << entry.meminfo;
    }
}

// Only asks for some value above zero, since the real amount changes from run to run.
TEST(AvailableMemory, TheSystemTellsHowMuchItCanGive) {
    const std::optional<std::uint64_t> bytes = SystemAvailableMemory().AvailableBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(*bytes, 0U);
}

} // namespace
} // namespace korvane
