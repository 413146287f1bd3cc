#include "core/view/ruler_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/base/real48.h"
#include "core/base/rounding.h"
#include "core/view/angle_step.h"

namespace korvane {

namespace {

constexpr std::int64_t kSecondsIn180Degrees = 180 * 3600;
constexpr std::int64_t kSecondsIn90Degrees = 90 * 3600;

// The label texts of one value: degrees, minutes and seconds, the parts after the last
// non-zero one left empty.
struct LabelParts {
    std::string degrees;
    std::string minutes;
    std::string seconds;
};

LabelParts PartsOf(std::int64_t arcSeconds) {
    const std::int64_t degrees = arcSeconds / 3600;
    const std::int64_t rest = std::abs(arcSeconds % 3600);
    // Values just south of the equator or west of Greenwich have 0 whole degrees; the sign
    // must still show, or -0 deg 30' would read as +0 deg 30'.
    const bool negativeBelowOneDegree = arcSeconds < 0 && degrees == 0;
    LabelParts parts;
    parts.degrees = negativeBelowOneDegree ? "-" : "";
    parts.degrees += std::to_string(degrees) + "°";
    if (rest != 0) {
        parts.minutes = std::to_string(rest / 60) + "'";
    }
    if (rest % 60 != 0) {
        parts.seconds = std::to_string(rest % 60) + "\"";
    }
    return parts;
}

// How far above the point the first line of a vertical ruler's label sits: a whole degree
// half a line below the point, whole minutes on the point, else the middle line on it.
int FirstLineRise(std::int64_t arcSeconds, int textHeight) {
    if (arcSeconds % 3600 == 0) {
        return -(textHeight / 2);
    }
    return arcSeconds % 60 == 0 ? 0 : textHeight;
}

int ToPixel(double value) {
    return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(value), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void ApplyRulerSetting(TGRulerFields& fields, const RulerSetting& setting) {
    fields.OriginValue = RoundReal48(setting.OriginValue);
    fields.OriginPixel = RoundReal48(setting.OriginPixel);
    fields.DegPerPixel = RoundReal48(setting.DegPerPixel);
    fields.StartValue = RoundReal48(setting.StartValue);
    fields.EndValue = RoundReal48(setting.EndValue);
    fields.StepReference = RoundReal48(setting.StepReference);
    fields.Laenge = setting.Laenge;
}

RulerOrientation OrientationOf(PixelSize rulerSize) {
    return rulerSize.height < rulerSize.width ? RulerOrientation::Horizontal : RulerOrientation::Vertical;
}

int ChooseLabelStep(const TGRulerFields& fields) {
    // Beyond 180 degrees in 30 mm the table has no entry and the spacing stays at a minute.
    return RoundAngleStep(std::abs(fields.StepReference - fields.StartValue), 60);
}

std::vector<RulerText> LayOutRulerLabels(const TGRulerFields& fields, PixelSize rulerSize, int textHeight) {
    const bool horizontal = OrientationOf(rulerSize) == RulerOrientation::Horizontal;
    const std::int64_t step = std::max(fields.LabelStep, 1);
    const double end = fields.EndValue * 3600.0;
    const std::int64_t limit = horizontal ? kSecondsIn180Degrees : kSecondsIn90Degrees;
    std::vector<RulerText> labels;
    std::int64_t value = TruncateTowardZero(fields.StartValue * 3600.0) / step * step;
    while (true) {
        const double position = RoundReal48((value / 3600.0 - fields.StartValue) / fields.DegPerPixel);
        if (position >= 0) {
            const int along = ToPixel(position + fields.LeftDist);
            const LabelParts parts = PartsOf(value);
            if (horizontal) {
                labels.push_back(
                    {{along, rulerSize.height - 4}, parts.degrees + parts.minutes + parts.seconds});
            } else {
                const int x = rulerSize.width - 2;
                const int top = along - FirstLineRise(value, textHeight);
                labels.push_back({{x, top}, parts.degrees});
                if (!parts.minutes.empty()) {
                    labels.push_back({{x, top + textHeight}, parts.minutes});
                }
                if (!parts.seconds.empty()) {
                    labels.push_back({{x, top + 2 * textHeight}, parts.seconds});
                }
            }
        }
        value += horizontal ? step : -step;
        const bool pastEnd = horizontal ? value > end : value < end;
        if (pastEnd || std::abs(value) > limit) {
            break;
        }
    }
    return labels;
}

void PaintRulerLabels(Canvas& canvas, TGRulerFields& fields, PixelSize rulerSize, const FontSpec& font,
                      TColor background) {
    fields.LabelStep = ChooseLabelStep(fields);
    const int textHeight = canvas.TextExtent("0", font).height;
    const TextAlign align = OrientationOf(rulerSize) == RulerOrientation::Horizontal
                                ? TextAlign::BaselineCentre
                                : TextAlign::BaselineRight;
    const Brush brush{background, false};
    for (const RulerText& label : LayOutRulerLabels(fields, rulerSize, textHeight)) {
        canvas.TextOut(label.at, label.text, font, align, brush);
    }
}

} // namespace korvane
