#pragma once

#include <QDialog>

#include <string_view>

class QLineEdit;
class QPushButton;

namespace korvane {

// The common ground of Korvane's dialog windows: the caption and help topic of the form model
// behind them, the help key, and the standard buttons "OK", "Abbrechen" and "Hilfe". The window
// only binds its widgets; its form model decides.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    FormDialog(std::string_view caption, int helpContext, QWidget* parent);

signals:
    // The user asked for help (the help button or F1) on the given topic. The main window
    // shows the help page; until it is connected nothing happens.
    void helpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // "OK" (Button1, the default button, also reached with Enter), "Abbrechen" (Button2, like
    // Escape) and "Hilfe" (Button3). `okClicked` runs the model's OK; the window closes with
    // accept() when it says so.
    QPushButton* AddOkButton(QLayout* layout);
    QPushButton* AddCancelButton(QLayout* layout);
    QPushButton* AddHelpButton(QLayout* layout);
    virtual void okClicked() = 0;

    static QString Text(std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    // Sets a line edit's text only when it differs, so the cursor stays where the user has it.
    static void ShowText(QLineEdit* edit, std::string_view utf8);

private:
    int helpContext_;
};

} // namespace korvane
