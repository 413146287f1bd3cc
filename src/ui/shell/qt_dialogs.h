#pragma once

#include "core/shell/dialogs.h"

class QWidget;

namespace korvane {

// The modal windows of Korvane on Qt: message boxes are QMessageBoxes captioned "Korvane" over
// the main window. The German button texts come from Qt's own translation, which the
// application loads at start.
class QtDialogs : public Dialogs {
public:
    // With `answerWithFirstButton` nothing is shown and every box is answered with its first
    // button (OK or Yes; Retry/Cancel boxes with Cancel, so an unattended run cannot retry
    // forever). The screenshot mode runs that way.
    explicit QtDialogs(QWidget* parent, bool answerWithFirstButton = false)
        : parent_(parent), answerWithFirstButton_(answerWithFirstButton) {}

    // Escape (and the window's close button) means Cancel where the box has Cancel and OK in an
    // OK-only box; a Yes/No box can only be answered with its buttons.
    int ShowMessageBox(const MessageBoxRequest& request) override;
    void ShowInfoBox() override;
    void ShowCreditsBox() override;

private:
    QWidget* parent_;
    bool answerWithFirstButton_;
};

} // namespace korvane
