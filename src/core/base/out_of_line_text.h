#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/fixed_string.h"

namespace korvane {

// A text field of fixed capacity, like FixedString, that keeps its bytes on the heap and
// nothing at all while it is empty. For the fields most records leave empty (a track point
// from a receiver or a GPX file has no comment, notes or route name): inline they would take
// more than half of a point's bytes, and a list holds a million points.
template <std::size_t Capacity> class OutOfLineText {
public:
    static constexpr std::size_t kCapacity = Capacity;

    OutOfLineText() = default;
    OutOfLineText(std::string_view text) { assign(text); }             // NOLINT: implicit on purpose
    OutOfLineText(const char* text) { assign(text); }                  // NOLINT: implicit on purpose
    OutOfLineText(const std::string& text) { assign(text); }           // NOLINT: implicit on purpose
    OutOfLineText(const FixedString<Capacity>& text) { assign(text); } // NOLINT: implicit on purpose
    OutOfLineText(const OutOfLineText& other) { assign(other.view()); }
    OutOfLineText(OutOfLineText&&) noexcept = default;
    OutOfLineText& operator=(const OutOfLineText& other) {
        if (this != &other) {
            assign(other.view());
        }
        return *this;
    }
    OutOfLineText& operator=(OutOfLineText&&) noexcept = default;
    ~OutOfLineText() = default;

    void assign(std::string_view text) {
        if (text.empty()) {
            bytes_.reset();
        } else if (bytes_) {
            bytes_->assign(text);
        } else {
            bytes_ = std::make_unique<FixedString<Capacity>>(text);
        }
    }

    std::string_view view() const { return bytes_ ? bytes_->view() : std::string_view(); }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); } // NOLINT: implicit on purpose
    // NOLINTNEXTLINE: implicit on purpose
    operator FixedString<Capacity>() const { return FixedString<Capacity>(view()); }
    std::size_t size() const { return view().size(); }
    bool empty() const { return !bytes_; }

    friend bool operator==(const OutOfLineText& a, const OutOfLineText& b) { return a.view() == b.view(); }
    friend bool operator==(const OutOfLineText& a, std::string_view b) { return a.view() == b; }

private:
    std::unique_ptr<FixedString<Capacity>> bytes_;
};

} // namespace korvane
