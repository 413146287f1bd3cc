#pragma once

#include <QDialog>

#include <string>

#include "core/controls/controls_dialogs.h"

class QComboBox;
class QFontDialog;

namespace korvane {

// The font dialog of the waypoint labels: Qt's own font dialog for name, size and the styles
// (bold, italic, underline, strikeout), with the label colour below it, chosen from the 16
// standard colours (the label's own colour stays offered when it is none of them).
class LabelFontDialog : public QDialog {
    Q_OBJECT
public:
    LabelFontDialog(const FontChoice& initial, QWidget* parent = nullptr);

    // What the dialog shows now.
    FontChoice Choice() const;

    QFontDialog* Fonts() const { return fonts_; }
    QComboBox* Colours() const { return colours_; }

private:
    // The name the label font had, and the family Qt showed for it: a family left as it was
    // keeps that name, so OK without a choice changes nothing.
    std::string initialName_;
    QString initialFamily_;
    QFontDialog* fonts_;
    QComboBox* colours_;
};

} // namespace korvane
