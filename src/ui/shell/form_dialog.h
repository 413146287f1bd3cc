#pragma once

#include <QDialog>

#include <string_view>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korvane {

class MessageBoxes;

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
    // Escape) and "Hilfe" (Button3).
    void AddOkButton(QLayout* layout);
    void AddCancelButton(QLayout* layout);
    void AddHelpButton(QLayout* layout);
    // The three in a row at the right.
    QHBoxLayout* OkCancelHelpRow();
    // The three of them stacked at the top of a column, beside the dialog's fields.
    QVBoxLayout* StandardButtonColumn();
    virtual void okClicked() = 0;

    // Sets a line edit's text only when it differs, so the cursor stays where the user has it.
    static void ShowText(QLineEdit* edit, std::string_view utf8);

    // A plain button of the dialog's row or column.
    QPushButton* AddButton(QLayout* layout, const char* name, const char* text);

    // For windows that stand in the middle of the screen rather than over their owner: call
    // from showEvent, once the window has its size.
    void CentreOnScreen();

private:
    int helpContext_;
};

// A dialog window over a form model with Ok(MessageBoxes&) and Cancel(), its caption and help topic
// (kCaption, kHelpContext): OK asks the model, shows what it decided and closes when it
// accepted; Cancel, Escape and the close button cancel the model.
template <typename Model> class ModelDialog : public FormDialog {
public:
    void reject() override {
        model_.Cancel();
        FormDialog::reject();
    }

protected:
    ModelDialog(Model& model, MessageBoxes& dialogs, QWidget* parent)
        : FormDialog(Model::kCaption, Model::kHelpContext, parent), model_(model), dialogs_(dialogs) {}

    // Shows the model's texts and moves the focus where it says; again whenever the window
    // opens.
    virtual void ShowModel() = 0;
    void showEvent(QShowEvent* event) override {
        FormDialog::showEvent(event);
        ShowModel();
    }

    void okClicked() override { Finish(model_.Ok(dialogs_)); }
    void Finish(bool accepted) {
        ShowModel();
        if (accepted) {
            accept();
        }
    }

    Model& model_;
    MessageBoxes& dialogs_;
};

} // namespace korvane
