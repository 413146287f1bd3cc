#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

// The five panels of the status bar (Panel2), left to right.
enum class StatusPanel { Panel4, Panel5, Panel6, Panel7, Panel8 };
constexpr int kStatusPanelCount = 5;

struct StatusPanelEntry {
    StatusPanel panel;
    std::string_view name;
    int width = 0;
    int fontPixels = 7; // "Courier"
    std::string_view tooltip;
    // What the panel shows while the measuring or path tool uses it; empty when no tool does.
    std::string_view busyTooltip;
};

std::span<const StatusPanelEntry> StatusPanelEntries();
const StatusPanelEntry& PanelEntry(StatusPanel panel);

constexpr int kStatusBarHeight = 19;
constexpr std::string_view kStatusPanelFont = "Courier";
// The tooltips of the panels and of the object combo box open this much higher than usual, so
// they do not cover the panel they explain.
constexpr int kTooltipLift = 40;

// What the position panel shows over a bitmap map opened without a calibration.
constexpr std::string_view kInvalidScalingText = "ungültige Skalierung";

// The texts of the status panels and which tooltip each offers. While the measuring or the
// path-drawing tool runs (PanelsBusy) panels 6-8 show that tool's results under its tooltips.
class StatusPanels {
public:
    const std::string& Text(StatusPanel panel) const { return texts_[Index(panel)]; }
    void SetText(StatusPanel panel, std::string text) { texts_[Index(panel)] = std::move(text); }

    bool PanelsBusy() const { return busy_; }
    void SetPanelsBusy(bool busy) { busy_ = busy; }

    // The position, scale and marked-count panels explain themselves only on a scaled map.
    void SetScaledTooltips(bool scaled) { scaledTooltips_ = scaled; }
    // The tooltip the panel offers now; empty when it offers none.
    std::string_view Tooltip(StatusPanel panel) const;

private:
    static std::size_t Index(StatusPanel panel) { return static_cast<std::size_t>(panel); }

    std::array<std::string, kStatusPanelCount> texts_;
    bool busy_ = false;
    bool scaledTooltips_ = false;
};

} // namespace korvane
