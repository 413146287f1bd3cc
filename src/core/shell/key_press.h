#pragma once

namespace korvane {

// The keys the main window reacts to, independent of the window toolkit. The UI translates its
// key events into these; every other key is `Other`.
enum class Key {
    A,
    C,
    N,
    O,
    P,
    S,
    V,
    X,
    Y,
    Z,
    F1,
    F4,
    Delete,
    Space,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    Other
};

struct KeyPress {
    Key key = Key::Other;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

} // namespace korvane
