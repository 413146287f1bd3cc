/*
 * Tests FindAccelerator, which returns the command of the first table entry whose key and modifier
 * flags equal the key press exactly. It also pins the table's fixed order, since that order
 * decides which entry matches first.
 */
#include "core/shell/accelerator_table.h"

#include <gtest/gtest.h>

#include "core/base/command_numbers.h"

namespace korvane {
namespace {

// Builds a press with only the flag that Ctrl entries expect set.
KeyPress Ctrl(Key key) {
    return {key, false, true, false};
}

TEST(AcceleratorTable, TheFirstMatchingEntryWins) {
    EXPECT_EQ(FindAccelerator(Ctrl(Key::C)), kCmdRepaint); // the copy entry further down is never reached
    EXPECT_EQ(FindAccelerator(Ctrl(Key::A)), kCmdMarkAllAccelerator);
    EXPECT_EQ(FindAccelerator(Ctrl(Key::O)), kCmdOpen);
    EXPECT_EQ(FindAccelerator(Ctrl(Key::N)), kCmdNew);
    EXPECT_EQ(FindAccelerator({Key::F1}), kCmdHelpContents);
    EXPECT_EQ(FindAccelerator({Key::Delete}), kCmdDelete);
}

TEST(AcceleratorTable, ModifiersMustMatchExactly) {
    // A key with no modifiers, an extra modifier, or a press the table has no exact entry for all
    // give no command.
    EXPECT_EQ(FindAccelerator({Key::C}), std::nullopt);
    EXPECT_EQ(FindAccelerator({Key::C, true, true, false}), std::nullopt);
    EXPECT_EQ(FindAccelerator({Key::F1, false, true, false}), std::nullopt);
    EXPECT_EQ(FindAccelerator({Key::Space}), std::nullopt);
}

TEST(AcceleratorTable, KeepsItsOrder) {
    std::vector<int> commands;
    for (const Accelerator& entry : AcceleratorTable()) {
        commands.push_back(entry.command);
    }
    EXPECT_EQ(commands, (std::vector<int>{102, 252, 111, 141, 201, 211, 212, 213, 231, 901, 101, 214, 203, 203}));
}

} // namespace
} // namespace korvane
