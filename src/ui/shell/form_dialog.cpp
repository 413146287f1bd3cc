#include "ui/shell/form_dialog.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace korvane {

FormDialog::FormDialog(std::string_view caption, int helpContext, QWidget* parent)
    : QDialog(parent), helpContext_(helpContext) {
    setWindowTitle(Text(caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(helpContext_);
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton* FormDialog::AddOkButton(QLayout* layout) {
    auto* button = new QPushButton(QStringLiteral("OK"), this);
    button->setObjectName(QStringLiteral("Button1"));
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { okClicked(); });
    layout->addWidget(button);
    return button;
}

QPushButton* FormDialog::AddCancelButton(QLayout* layout) {
    auto* button = new QPushButton(QStringLiteral("Abbrechen"), this);
    button->setObjectName(QStringLiteral("Button2"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(button);
    return button;
}

QPushButton* FormDialog::AddHelpButton(QLayout* layout) {
    auto* button = new QPushButton(QStringLiteral("Hilfe"), this);
    button->setObjectName(QStringLiteral("Button3"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { emit helpRequested(helpContext_); });
    layout->addWidget(button);
    return button;
}

void FormDialog::ShowText(QLineEdit* edit, std::string_view utf8) {
    const QString text = Text(utf8);
    if (edit->text() != text) {
        edit->setText(text);
    }
}

} // namespace korvane
