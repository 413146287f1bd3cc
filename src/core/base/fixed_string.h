#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvane {

// A text field of fixed capacity, as the point records, objects and files define them:
// it holds at most Capacity bytes and cuts anything longer on assignment. The bytes are
// stored as given (Windows-1252 for point texts, the system's bytes for file paths).
// Storage is inline, so a record of several fields costs no heap allocation, and the length
// takes one byte where the capacity allows: a million points carry a million of these.
template <std::size_t Capacity> class FixedString {
public:
    static constexpr std::size_t kCapacity = Capacity;

    FixedString() = default;
    FixedString(std::string_view text) { assign(text); }   // NOLINT: implicit on purpose
    FixedString(const char* text) { assign(text); }        // NOLINT: implicit on purpose
    FixedString(const std::string& text) { assign(text); } // NOLINT: implicit on purpose

    void assign(std::string_view text) {
        length_ = static_cast<Length>(text.size() < Capacity ? text.size() : Capacity);
        text.copy(bytes_.data(), length_);
    }

    std::string_view view() const { return {bytes_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); } // NOLINT: implicit on purpose
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }

private:
    using Length = std::conditional_t<(Capacity <= UINT8_MAX), std::uint8_t, std::size_t>;
    std::array<char, Capacity> bytes_{};
    Length length_ = 0;
};

} // namespace korvane
