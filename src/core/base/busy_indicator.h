#pragma once

namespace korvane {

// Shows that the program is busy (the hourglass over the window) while a long loop runs. The
// window implements it; a test or a command-line run may leave the defaults, which show nothing.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void BeginBusy() {}
    virtual void EndBusy() {}
};

// The busy look for the lifetime of the scope; nested scopes are fine.
class BusyScope {
public:
    explicit BusyScope(BusyIndicator& indicator) : indicator_(indicator) { indicator_.BeginBusy(); }
    ~BusyScope() { indicator_.EndBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyIndicator& indicator_;
};

} // namespace korvane
