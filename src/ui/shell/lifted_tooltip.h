#pragma once

#include <QObject>

namespace korvane {

// Shows a widget's tooltip `lift` pixels higher than Qt would, so that the tooltips of the
// status panels and the object combo box do not cover what they explain. Install it on the
// widget as an event filter; it lives as the widget's child.
class LiftedTooltip : public QObject {
    Q_OBJECT
public:
    LiftedTooltip(QWidget* widget, int lift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lift_;
};

} // namespace korvane
