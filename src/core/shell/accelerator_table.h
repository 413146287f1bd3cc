#pragma once

#include <optional>
#include <span>

#include "core/shell/key_press.h"

namespace korvane {

// One entry of the main window's accelerator table: a key with its modifiers and the command
// it sends.
struct Accelerator {
    KeyPress press;
    int command = 0;
};

// The table in its order. Every key press of the application passes through it first.
std::span<const Accelerator> AcceleratorTable();

// The command of the first entry whose key and modifiers match exactly; a later entry for the
// same keys is never reached (Ctrl+C repaints, it does not copy).
std::optional<int> FindAccelerator(const KeyPress& press);

} // namespace korvane
