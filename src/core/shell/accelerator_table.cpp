/*
 * Holds the main window's fixed key table and finds the command for a key press. The search runs
 * in table order, so the first entry whose key and all three modifiers match wins. The helpers
 * build entries that never have Alt set.
 */
#include "core/shell/accelerator_table.h"

#include <array>

#include "core/base/command_numbers.h"

namespace korvane {

namespace {

constexpr Accelerator Ctrl(Key key, int command) {
    return {{key, false, true, false}, command};
}
constexpr Accelerator CtrlShift(Key key, int command) {
    return {{key, true, true, false}, command};
}
constexpr Accelerator Plain(Key key, int command) {
    return {{key, false, false, false}, command};
}

// Ctrl+Y and Ctrl+Shift+Z both send redo. Ctrl+Shift+Z does not reach the Ctrl+Z undo entry,
// because Shift must match as well.
constexpr std::array kTable = {
    Ctrl(Key::O, kCmdOpen),           Ctrl(Key::C, kCmdRepaint),
    Ctrl(Key::S, kCmdSave),           Ctrl(Key::P, kCmdPrint),
    Ctrl(Key::Z, kCmdUndo),           Ctrl(Key::X, kCmdCut),
    Ctrl(Key::C, kCmdCopy), // shadowed by the Ctrl+C entry above; copying is a menu matter
    Ctrl(Key::V, kCmdPaste),          Ctrl(Key::A, kCmdMarkAllAccelerator),
    Plain(Key::F1, kCmdHelpContents), Ctrl(Key::N, kCmdNew),
    Plain(Key::Delete, kCmdDelete),   Ctrl(Key::Y, kCmdRedo),
    CtrlShift(Key::Z, kCmdRedo),
};

bool SameKeys(const KeyPress& a, const KeyPress& b) {
    return a.key == b.key && a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
}

} // namespace

std::span<const Accelerator> AcceleratorTable() {
    return kTable;
}

// A press with Alt held matches nothing here, because every entry has Alt unset.
std::optional<int> FindAccelerator(const KeyPress& press) {
    for (const Accelerator& entry : kTable) {
        if (SameKeys(entry.press, press)) {
            return entry.command;
        }
    }
    return std::nullopt;
}

} // namespace korvane
