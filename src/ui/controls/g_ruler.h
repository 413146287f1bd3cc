#pragma once

#include <QFrame>

#include "core/view/canvas.h"
#include "core/view/ruler_labels.h"

namespace korvane {

// A ruler along one edge of the map that labels it with degrees, minutes and seconds. It runs
// horizontally when it is lower than it is wide. The main window gives it the visible area's
// coordinates after each paint of the map.
class TGRuler : public QFrame {
    Q_OBJECT
public:
    explicit TGRuler(QWidget* parent = nullptr);

    // The edge of the panel: an outer and an inner bevel of one pixel each, drawn from the
    // outside in. At creation the outer one is raised and there is no inner one.
    enum class Bevel { None, Raised, Lowered };
    Bevel BevelOuter() const { return bevelOuter_; }
    Bevel BevelInner() const { return bevelInner_; }
    void SetBevels(Bevel outer, Bevel inner);

    int LeftDist() const { return fields_.LeftDist; }
    void SetLeftDist(int value);
    int RightDist() const { return fields_.RightDist; }
    void SetRightDist(int value);
    int Laenge() const { return fields_.Laenge; }
    void SetLaenge(int value);

    // Takes the values the main window computed for the visible area and repaints.
    void ApplySetting(const RulerSetting& setting);
    const TGRulerFields& Fields() const { return fields_; }

    // "Courier New", 12 pixels, black at creation.
    const FontSpec& LabelFont() const { return font_; }
    void SetLabelFont(const FontSpec& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGRulerFields fields_;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
    FontSpec font_{"Courier New", 12, FontUnit::Pixels, 0, kBlack};
};

} // namespace korvane
