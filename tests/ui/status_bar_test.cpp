#include <QtTest>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "core/shell/status_panels.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/object_combo_box.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/shell/toolbar_panel.h"

using korvane::StatusPanel;

namespace {

constexpr StatusPanel kPanels[] = {StatusPanel::Panel4, StatusPanel::Panel5, StatusPanel::Panel6,
                                   StatusPanel::Panel7, StatusPanel::Panel8};

// How many pixel rows of the label's text carry ink when it is drawn at `ratio` device pixels
// to the pixel: the height of its letters on such a screen.
int InkedRows(QLabel& label, qreal ratio) {
    QImage image(label.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    label.render(&image);
    // Inside the sunken frame only.
    const QRect inside = label.contentsRect().adjusted(1, 1, -1, -1);
    const QRect area(inside.topLeft() * ratio, inside.size() * ratio);
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x) {
            inked = qGray(image.pixel(x, y)) < 128;
        }
        rows += inked ? 1 : 0;
    }
    return rows;
}

} // namespace

// The status bar as a user sees it: panels that can be read, across the whole window.
class StatusBarTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", true);
    }
    void cleanup() { window_.reset(); }

    void thePanelsWriteCapitalsAtLeastSevenPixelsHighInAMonospaceFont() {
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        for (const StatusPanel panel : kPanels) {
            QLabel* label = window_->StatusBar()->Panel(panel);
            const QString name = label->objectName();
            QVERIFY2(QFontMetrics(label->font()).capHeight() >= 7, qPrintable(name));
            QVERIFY2(QFontInfo(label->font()).fixedPitch(), qPrintable(name));
            // Drawn, the capitals are that high, and twice as many device pixels where the
            // screen has two to the pixel.
            label->setText(QStringLiteral("EHE"));
            QVERIFY2(InkedRows(*label, 1.0) >= 7, qPrintable(name));
            QVERIFY2(InkedRows(*label, 2.0) >= 14, qPrintable(name));
        }
        // The marked count keeps its larger font; the object box's 12 pixels are legible as
        // they are.
        QVERIFY(window_->StatusBar()->Panel(StatusPanel::Panel8)->font().pixelSize() >= 12);
        QVERIFY(window_->StatusBar()->Panel(StatusPanel::Panel8)->font().pixelSize() >=
                window_->StatusBar()->Panel(StatusPanel::Panel4)->font().pixelSize());
        QComboBox* objects = window_->Toolbar()->ComboBox();
        QCOMPARE(objects->font().pixelSize(), 12);
        QVERIFY(QFontMetrics(objects->font()).capHeight() >= 7);
    }

    void thePositionPanelTakesTheWidthAWideWindowHasToSpare() {
        window_->resize(1000, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const korvane::StatusBarPanel* bar = window_->StatusBar();
        QCOMPARE(bar->width(), 1000);
        // The others keep their widths, 40 + 168 + 120 + 56 pixels, and the last one ends
        // where the window does.
        QCOMPARE(bar->Panel(StatusPanel::Panel4)->geometry(), QRect(0, 0, 1000 - 384, bar->height()));
        const int widths[] = {40, 168, 120, 56};
        int left = 1000 - 384;
        for (std::size_t i = 0; i < 4; ++i) {
            const QLabel* label = bar->Panel(kPanels[i + 1]);
            QCOMPARE(label->x(), left);
            QCOMPARE(label->width(), widths[i]);
            left += widths[i];
        }
        QCOMPARE(left, 1000);

        // In a window of the panels' own width the position panel has its 248 pixels.
        window_->resize(632, 600);
        QTRY_COMPARE(bar->Panel(StatusPanel::Panel4)->width(), 248);
    }

private:
    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
