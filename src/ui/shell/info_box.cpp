/*
 * Builds the two small "Info" and "Credits" boxes. Each is a QDialog laid out completely in its
 * constructor with the same one-button box, whose OK accepts the dialog and so ends a caller's
 * exec().
 */
#include "ui/shell/info_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/program_info.h"
#include "ui/base/qt_text.h"
#include "ui/resources/korvane_emblem.h"

namespace korvane {

namespace {

// The button's text is set to "OK" explicitly rather than left to whatever text Qt gives its
// standard button.
QDialogButtonBox* OkButton(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

} // namespace

TInfo::TInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("Info"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(KorvaneEmblem(96));

    auto* name = new QLabel(FromUtf8(kProgramName), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont = name->font();
    // The product name is drawn bold at twice the dialog's point size, so a 9 pt default becomes
    // 18 pt.
    nameFont.setPointSize(nameFont.pointSize() * 2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* version = new QLabel(QStringLiteral("Version ") + FromUtf8(kProgramVersion), this);
    version->setObjectName(QStringLiteral("Version"));
    auto* purpose = new QLabel(QStringLiteral("GPS-Karten, Tracks und Waypoints"), this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addWidget(purpose);
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(16);
    top->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(OkButton(this));
    // Fixes the window at the size the finished layout asks for, so it cannot be resized and the
    // emblem and texts keep their places.
    setFixedSize(sizeHint());
}

TCredit::TCredit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Credit"));
    setWindowTitle(QStringLiteral("Credits"));
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("Memo1"));
    text->setReadOnly(true);
    text->setPlainText(
        FromUtf8(kProgramName) + QLatin1Char(' ') + FromUtf8(kProgramVersion) +
        QStringLiteral("\n\n"
                       "Dank an alle, die Korvane mit Karten, Tracks und Geduld getestet haben,\n"
                       "an die Freunde der freien GPS-Werkzeuge für ihre offenen Beschreibungen\n"
                       "der Garmin- und NMEA-Protokolle,\n"
                       "und an die Entwickler von Qt, deren Bibliothek die Fenster zeichnet.\n\n"
                       "Die Kartendaten der Beispieldatei sind frei erfunden."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(OkButton(this));
    // Unlike the information box, the credits box only gets a starting size and stays resizable;
    // the read-only text scrolls when its lines do not fit.
    resize(420, 240);
}

} // namespace korvane
