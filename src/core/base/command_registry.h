#pragma once

#include <functional>

namespace korvane {

// Where a feature puts the handlers of its menu commands (by their numbers in
// core/base/command_numbers.h). The main window's dispatcher implements it; every feature
// registers its own commands when the main window creates it, so a command is handled exactly
// when its feature exists.
class CommandRegistry {
public:
    virtual ~CommandRegistry() = default;
    virtual void On(int command, std::function<void()> handler) = 0;
};

} // namespace korvane
