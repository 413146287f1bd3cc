/*
 * Drives the main window's real-time plot against a pseudo-terminal pair: the test writes NMEA
 * bytes to one end, and init sets the window's COM1 to the other in the settings file. The
 * autopilot command shows the real-time window and starts the plot. Each read cycle emits
 * valuesShown, so the tests wait on that signal to see the values turn black after a cycle with
 * data and white after one without, and they check the live marker drawn on the map. A separate
 * test drives the recording dialog on its own model, with a Dialogs that counts unexpected
 * messages.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "../core/support/nmea_text.h"
#include "../core/support/pty_pair.h"
#include "core/base/command_numbers.h"
#include "core/view/view_transform.h"
#include "loaded_map.h"
#include "ui/gps/realtime_window.h"
#include "ui/gps/record_dialog.h"
#include "ui/shell/btn_form.h"
#include "ui/view/map_area.h"

namespace {

using korvane::testing::NmeaLine;

// The recording dialog asks nothing: any message fails the test.
class NoMessages : public korvane::Dialogs {
public:
    // Returning Ok lets the dialog carry on, so an unexpected message is counted instead of
    // blocking the test.
    int ShowMessageBox(const korvane::MessageBoxRequest& request) override {
        qWarning("unexpected message %d", request.code);
        ++unexpected;
        return korvane::kButtonOk;
    }
    void Beep() override {}
    int unexpected = 0;
};

// One cycle of a receiver standing at 47°51.840' N 8°01.200' E, inside the loaded map, after
// the line end of its last sentence before (a read cycle skips everything up to a CR first).
std::vector<std::uint8_t> ReceiverCycle() {
    // Worked values: 4751.840,N is 47 degrees 51.840 minutes, or 47.864; 00801.200,E is 8.02. The
    // speed of 22.4 knots is 41.5 km/h, shown as 41, while track 84.4 shows as 84°, altitude 545.4
    // as 545 m and PGRME's 15.0 as ±15 m.
    const std::string bytes = "\r\n" +
                              NmeaLine("GPRMC,101500,A,4751.840,N,00801.200,E,022.4,084.4,150624,,") +
                              NmeaLine("GPGGA,101500,4751.840,N,00801.200,E,1,07,1.1,545.4,M,48.0,M,,") +
                              NmeaLine("PGRME,15.0,M,22.0,M,27.0,M");
    return {bytes.begin(), bytes.end()};
}

} // namespace

// The real-time plot on the real window, its receiver at the other end of a pty pair: the
// "Autopilot" window at its place, its values turning black with a cycle and white without.
class RealtimeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The pty must exist before its path is written as COM1.
        QVERIFY(pty_.Ok());
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // SPEEDUNIT=1 goes with the km/h texts the values test expects.
        ini.write(("[SYSTEM]\nINTERFACE=COM1\nSPEEDUNIT=1\n[PORTS]\nCOM1=" + pty_.Path() + "\n").c_str());
        ini.close();
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", true);
        window_->resize(800, 600);
        window_->move(40, 30);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->RunStartUp();
        korvane::testing::LoadedMap::ShowOn(*window_);
    }
    void cleanup() { window_.reset(); }

    void theWindowStandsBesideTheMainWindowsRightEdge() {
        window_->RunCommand(korvane::kCmdAutopilot);
        QVERIFY(window_->Core().State().RealTimeRunning);
        korvane::TBtnREalTime* realtime = window_->RealtimeWindow();
        QVERIFY(realtime->isVisible());
        QCOMPARE(realtime->windowTitle(), QStringLiteral("Autopilot"));
        QVERIFY(realtime->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect main = window_->frameGeometry();
        // The real-time window's frame ends 5 pixels inside the main window's right edge and
        // starts 80 pixels below its top.
        QCOMPARE(realtime->frameGeometry().right(), main.right() - 5);
        QCOMPARE(realtime->frameGeometry().top(), main.top() + 80);
        const QStringList captions{"Track:", "Speed:", "Altitude:", "EPE:"};
        for (int row = 0; row < 4; ++row) {
            // The captions are found by the object names Label1 to Label4.
            QCOMPARE(realtime->findChild<QLabel*>(QStringLiteral("Label%1").arg(row + 1))->text(),
                     captions[row]);
        }

        // The same command switches the plot off again and hides the window.
        window_->RunCommand(korvane::kCmdAutopilot);
        QVERIFY(!realtime->isVisible());
        QVERIFY(!window_->Core().State().RealTimeRunning);
    }

    void theValuesTurnBlackWithACycleAndWhiteWithout() {
        window_->RunCommand(korvane::kCmdAutopilot);
        korvane::TBtnREalTime* realtime = window_->RealtimeWindow();
        // The spy records every emission of valuesShown; wait runs the event loop until the next
        // one or the timeout.
        QSignalSpy ticks(realtime, &korvane::TBtnREalTime::valuesShown);
        // The first tick, three seconds on, has nothing; the receiver sends just after it, so its
        // bytes wait for the next.
        QVERIFY(ticks.wait(5000));
        QVERIFY(!Black(realtime->Value(0)));
        pty_.Send(ReceiverCycle());
        // Bytes sent after the first tick are read at the second.
        QVERIFY(ticks.wait(5000));
        const QStringList texts{QStringLiteral("84°"), QStringLiteral("41 km/h"), QStringLiteral("545 m"),
                                QStringLiteral("±15 m")};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(realtime->Value(row)->text(), texts[row]);
            QVERIFY2(Black(realtime->Value(row)), qPrintable(texts[row]));
        }
        // The live marker crosses the map at the fix, which the view now centres.
        korvane::Haupt& haupt = window_->Core();
        const korvane::LiveNmea& live = haupt.Realtime().Live();
        // The minutes must convert to degrees within 1e-9.
        QVERIFY(std::abs(live.LiveLon - 8.02) < 1e-9 && std::abs(live.LiveLat - 47.864) < 1e-9);
        // Map pixel coordinates minus the view's scroll give coordinates in the visible image.
        const korvane::PixelPoint fix = korvane::MapToPixel(haupt.View(), live.LiveLon, live.LiveLat);
        const korvane::PixelPoint scroll = window_->Map()->Scroll();
        const QImage& image = window_->Map()->VisibleImage();
        // Its 2-pixel lines cover the fix's row and column and those before them.
        QCOMPARE(image.pixel(2, fix.y - scroll.y), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(2, fix.y - scroll.y - 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(fix.x - scroll.x, 2), qRgb(0, 0, 0));
        QVERIFY(haupt.Panels().Text(korvane::StatusPanel::Panel4).find("47.864") != std::string::npos);

        // Silence: the values keep their texts, in white.
        QVERIFY(ticks.wait(5000));
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(realtime->Value(row)->text(), texts[row]);
            QVERIFY(!Black(realtime->Value(row)));
        }
        // Stops the plot again before cleanup.
        window_->RunCommand(korvane::kCmdAutopilot);
    }

    void theRecordingDialogMovesOnWithEnterAndCancelsWithEscape() {
        korvane::RecordDialogModel model;
        // 3725 seconds is 3600 + 120 + 5, that is 1 h 2 min 5 s, the values the spin boxes must
        // show.
        model.Activate(3725, false, true);
        NoMessages dialogs;
        korvane::TZeitinterval dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("NMEA Daten aufzeichnen"));
        auto* hours = dialog.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"));
        auto* minutes = dialog.findChild<QSpinBox*>(QStringLiteral("SpinEdit2"));
        auto* seconds = dialog.findChild<QSpinBox*>(QStringLiteral("SpinEdit3"));
        QCOMPARE(hours->value(), 1);
        QCOMPARE(minutes->value(), 2);
        QCOMPARE(seconds->value(), 5);
        QCOMPARE(seconds->singleStep(), 5);
        QCOMPARE(hours->maximum(), 99);
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->isChecked());
        QCOMPARE(QApplication::focusWidget(), hours);

        minutes->setFocus();
        // Return moves focus to the next field instead of closing the dialog.
        QTest::keyClick(minutes, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), seconds);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(seconds, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1")));
        // A changed value followed by Escape must leave the model without a result.
        seconds->setValue(30);
        QTest::keyClick(seconds, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!model.Result());
        QCOMPARE(dialogs.unexpected, 0);
    }

private:
    // A label counts as black only when its WindowText palette colour is exactly black.
    static bool Black(const QLabel* label) {
        return label->palette().color(QPalette::WindowText) == QColor(Qt::black);
    }

    // Declared first, the pty is destroyed after the directory and the window.
    korvane::testing::PtyPair pty_;
    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(RealtimeWindowTest)
#include "realtime_window_test.moc"
