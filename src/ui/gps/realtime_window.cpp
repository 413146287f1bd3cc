/*
 * Shows four values (track, speed, altitude and EPE) in a small tool window that stays on top and
 * opens by the main window's top right corner. ShowValues writes each value's text and colour and
 * then emits valuesShown. F1 asks for help.
 */
#include "ui/gps/realtime_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// When black is false, the text is drawn white on the window's white background.
void ShowValue(QLabel* label, const RealtimeLabel& value) {
    label->setText(FromUtf8(value.text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, value.black ? Qt::black : Qt::white);
    label->setPalette(palette);
}

} // namespace

TBtnREalTime::TBtnREalTime(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), mainWindow_(mainWindow) {
    using Texts = RealtimeWindowTexts;
    setObjectName(QStringLiteral("BtnREalTime"));
    setWindowTitle(FromUtf8(Texts::kCaption));
    // The window appears without taking the focus from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    // The captions are Label1 to Label4, and their values Label5 to Label8 in the same rows.
    const std::array captions{Texts::kTrack, Texts::kSpeed, Texts::kAltitude, Texts::kEpe};
    for (std::size_t row = 0; row < captions.size(); ++row) {
        auto* caption = new QLabel(FromUtf8(captions[row]), this);
        caption->setObjectName(QStringLiteral("Label%1").arg(row + 1));
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Label%1").arg(row + 5));
        // The sample reserves room for a wide value, since setFixedSize below freezes the size
        // from the size hint.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("±9999 km/h")));
        ShowValue(value, {});
        grid->addWidget(caption, static_cast<int>(row), 0);
        grid->addWidget(value, static_cast<int>(row), 1);
        values_[row] = value;
    }
    setFixedSize(sizeHint());
}

void TBtnREalTime::ShowPlaced() {
    // Shown first: only then does the window know the size of its frame.
    show();
    const QRect main = mainWindow_->frameGeometry();
    const QRect own = frameGeometry();
    // With the main frame at x 100 and 800 wide, and this frame 200 wide, the left edge lands at
    // 700 less kRightInset; the top sits kTopOffset below the main frame's top.
    move(main.x() + main.width() - own.width() - RealtimeWindowTexts::kRightInset,
         main.y() + RealtimeWindowTexts::kTopOffset);
}

void TBtnREalTime::ShowValues(const RealtimeLabels& labels) {
    ShowValue(values_[0], labels.track);
    ShowValue(values_[1], labels.speed);
    ShowValue(values_[2], labels.altitude);
    ShowValue(values_[3], labels.epe);
    emit valuesShown();
}

void TBtnREalTime::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(RealtimeWindowTexts::kHelpContext);
        // F1 is consumed here, and every other key goes on to QWidget.
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace korvane
