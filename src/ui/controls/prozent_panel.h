#pragma once

#include <QColor>
#include <QWidget>

#include "core/model/map_styles.h"

namespace korvane {

// A progress bar with its percentage written in the middle (TProzentPanel). The filled part is
// Farbe, the rest Color (the button face at creation); the pixel column where they meet keeps
// what was there.
class TProzentPanel : public QWidget {
    Q_OBJECT
public:
    explicit TProzentPanel(QWidget* parent = nullptr);

    int Prozent() const { return prozent_; }
    // A value beyond 0-100 is ignored; the bar repaints only when the value changes.
    void SetProzent(int prozent);
    TColor Farbe() const { return farbe_; }
    void SetFarbe(TColor farbe);
    // Whether the percentage is written over the bar.
    bool Anzeige() const { return anzeige_; }
    void SetAnzeige(bool anzeige);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

signals:
    void ProzentChanged(int prozent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int prozent_ = 0;
    TColor farbe_ = RgbColor(0, 0, 255);
    bool anzeige_ = true;
    QColor color_;
};

} // namespace korvane
