/*
 * Supplies the shared plumbing of the dialog windows. The caption and help topic come in through
 * the constructor, and F1 and the "Hilfe" button both emit helpRequested with that stored topic.
 * The button builders route "OK" to the subclass's okClicked and "Abbrechen" to reject.
 */
#include "ui/shell/form_dialog.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/base/qt_text.h"

namespace korvane {

FormDialog::FormDialog(std::string_view caption, int helpContext, QWidget* parent)
    : QDialog(parent), helpContext_(helpContext) {
    setWindowTitle(FromUtf8(caption));
    // Removes the title bar's "?" button, so help is reached only through F1 and the "Hilfe"
    // button, both of which carry the topic.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(helpContext_);
        return;
    }
    // Every other key, Enter and Escape among them, goes on to QDialog, which presses the default
    // button or rejects.
    QDialog::keyPressEvent(event);
}

void FormDialog::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QPushButton* FormDialog::AddButton(QLayout* layout, const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    button->setObjectName(QString::fromLatin1(name));
    // Without this, whichever button has the focus would take Enter; only OK is made the default.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

void FormDialog::AddOkButton(QLayout* layout) {
    QPushButton* button = AddButton(layout, "Button1", "OK");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { okClicked(); });
}

void FormDialog::AddCancelButton(QLayout* layout) {
    connect(AddButton(layout, "Button2", "Abbrechen"), &QPushButton::clicked, this, &QDialog::reject);
}

void FormDialog::AddHelpButton(QLayout* layout) {
    connect(AddButton(layout, "Button3", "Hilfe"), &QPushButton::clicked, this,
            [this] { emit helpRequested(helpContext_); });
}

QHBoxLayout* FormDialog::OkCancelHelpRow() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    AddOkButton(row);
    AddCancelButton(row);
    AddHelpButton(row);
    return row;
}

QVBoxLayout* FormDialog::StandardButtonColumn() {
    auto* column = new QVBoxLayout;
    AddOkButton(column);
    AddCancelButton(column);
    AddHelpButton(column);
    column->addStretch();
    return column;
}

void FormDialog::ShowText(QLineEdit* edit, std::string_view utf8) {
    const QString text = FromUtf8(utf8);
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace korvane
