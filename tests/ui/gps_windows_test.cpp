/*
 * Qt tests of the GPS interface dialog and of the transfer progress window. The dialog test gives
 * an InterfaceDialogModel four devices, activates the model, shows TBtnCommPort and checks its
 * captions, port statuses and radio buttons, then types a device and confirms. The transfer tests
 * start a GarminReceiverSimulator and build a TrackDownloadWindow whose ProgressWindow runs
 * RunTransfer off the interface thread. They watch the bar's ProzentChanged signal and run the
 * window modally with exec. AnsweringMessages answers every message box and keeps its code, so
 * exec never waits on a user.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <pty.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/base/system_clock.h"
#include "core/gps/download_file.h"
#include "core/gps/interface_dialog_model.h"
#include "core/gps/posix_serial_port.h"
#include "core/gps/transfer_run.h"
#include "core/messages/message_box.h"
#include "garmin_receiver_simulator.h"
#include "ui/controls/prozent_panel.h"
#include "ui/gps/interface_dialog.h"
#include "ui/shell/progress_window.h"

namespace {

// A terminal device nobody else holds: the far end of a pty pair.
class Terminal {
public:
    // openpty fills name with the slave device's path; if it fails, path_ stays empty, which each
    // test checks through Path().empty().
    Terminal() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
            path_ = name;
        }
    }
    // If openpty failed, both descriptors are still -1 and these close calls only return an error.
    ~Terminal() {
        ::close(master_);
        ::close(slave_);
    }
    const std::string& Path() const { return path_; }

private:
    // Both descriptors stay -1 until openpty succeeds.
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

// The messages of a transfer: every box answered with its first button, the codes kept.
class AnsweringMessages final : public korvane::MessageBoxes {
public:
    // Shows nothing and keeps each request's code, so a modal transfer never stops at a message
    // box and the test can compare the codes afterwards.
    int ShowMessageBox(const korvane::MessageBoxRequest& request) override {
        codes.push_back(request.code);
        return korvane::kButtonOk;
    }
    std::vector<int> codes;
};

// The transfer window downloading a track from the receiver at `device` into `path`, the
// transfer running off the interface thread as the main window runs it.
struct TrackDownloadWindow {
    // window is the last member, so request, serial, platform and messages exist before the lambda
    // that captures this is stored, and outlive the window.
    TrackDownloadWindow(const std::string& device, const std::string& path)
        : request{path, korvane::TransferKind::Track, korvane::TransferDirection::Download},
          window(korvane::TransferWindowSetup(request.kind, request.direction),
                 korvane::ProgressWork::OffInterfaceThread, [this](korvane::ProgressWindowControl& control) {
                     return korvane::RunTransfer(request, serial, platform, messages, control);
                 }) {
        // PortIndex counts from 1: the dialog test's PortIndex 2 refers to portDevices[1], so 1
        // here picks the device in slot 0.
        serial.portDevices[0] = device;
        serial.PortIndex = 1;
    }

    korvane::TransferRequest request;
    korvane::SerialInterface serial;
    korvane::PosixSerialPortOpener ports;
    korvane::SystemClock clock;
    // ports and clock are declared above platform, so both are built before it takes them.
    korvane::GpsPlatform platform{ports, clock};
    AnsweringMessages messages;
    korvane::ProgressWindow window;
};

// Tries a QLabel, then a QLineEdit; a missing widget yields "<no Name>", so a failed QCOMPARE
// names it instead of dereferencing null.
QString Text(QWidget& window, const QString& name) {
    if (auto* label = window.findChild<QLabel*>(name)) {
        return label->text();
    }
    if (auto* edit = window.findChild<QLineEdit*>(name)) {
        return edit->text();
    }
    return QStringLiteral("<no %1>").arg(name);
}

} // namespace

// The interface dialog as the user sees it, and the transfer window during a download from the
// simulated receiver.
class GpsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theInterfaceDialogShowsEachDeviceAndWhetherItOpens() {
        Terminal com1;
        Terminal other;
        // Both pty pairs must have opened, or the paths below would be empty.
        QVERIFY(!com1.Path().empty() && !other.Path().empty());
        korvane::SerialInterface serial;
        // One terminal that opens, a path that does not exist, /dev/null (present but not a serial
        // port) and a USB device the test expects to be absent.
        serial.portDevices = {com1.Path(), "/dev/korvane-gibt-es-nicht", "/dev/null", "/dev/ttyUSB9"};
        // The stored choice is the missing path, so the dialog has to move the selection to a
        // device that opens.
        serial.PortIndex = 2;
        korvane::PosixSerialPortOpener ports;
        korvane::InterfaceDialogModel model(serial, ports);
        model.Activate();
        AnsweringMessages messages;
        korvane::TBtnCommPort window(model, messages);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The captions and list entries are checked by object name, so renaming a widget breaks
        // these lookups.
        QCOMPARE(window.windowTitle(), QStringLiteral("Interface"));
        QCOMPARE(window.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("Port:"));
        QCOMPARE(Text(window, QStringLiteral("Label1")), QStringLiteral("Modell:"));
        auto* models = window.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QCOMPARE(models->count(), 1);
        QCOMPARE(models->item(0)->text(), QStringLiteral("GARMIN"));
        for (const char* name : {"Button1", "Button2", "Button3"}) {
            QVERIFY(window.findChild<QPushButton*>(QString::fromLatin1(name)) != nullptr);
        }

        auto* button1 = window.findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
        auto* button2 = window.findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        // The stored COM2 does not open, so the choice moved to COM1.
        QVERIFY(button1->isEnabled() && button1->isChecked());
        QVERIFY(!button2->isEnabled() && !button2->isChecked());
        QCOMPARE(Text(window, QStringLiteral("Edit1")), QString::fromStdString(com1.Path()));
        QCOMPARE(Text(window, QStringLiteral("Status1")), QStringLiteral("verfügbar"));
        QCOMPARE(Text(window, QStringLiteral("Status2")), QStringLiteral("nicht vorhanden"));
        QCOMPARE(Text(window, QStringLiteral("Status3")), QStringLiteral("keine serielle Schnittstelle"));
        QCOMPARE(Text(window, QStringLiteral("Status4")), QStringLiteral("nicht vorhanden"));
        // Only when the variable is set is the dialog saved as a picture into that directory.
        if (const char* shot = std::getenv("KORVANE_SCREENSHOT_DIR")) {
            window.grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/interface.png"));
        }

        // The user types a device that opens behind COM2 and chooses it.
        auto* edit2 = window.findChild<QLineEdit*>(QStringLiteral("Edit2"));
        // Focus and selectAll make the typed path replace Edit2's text; Return then makes the
        // dialog check the new device, which enables RadioButton2.
        edit2->setFocus();
        edit2->selectAll();
        QTest::keyClicks(edit2, QString::fromStdString(other.Path()));
        QTest::keyClick(edit2, Qt::Key_Return);
        QVERIFY(button2->isEnabled());
        QCOMPARE(Text(window, QStringLiteral("Status2")), QStringLiteral("verfügbar"));
        QTest::mouseClick(button2, Qt::LeftButton);
        QVERIFY(button2->isChecked() && !button1->isChecked());
        // Button1 confirms: the model then reports a result and keeps the typed device in slot 1
        // with PortIndex 2.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(model.Result());
        QCOMPARE(model.Interface().PortIndex, 2);
        QCOMPARE(model.Interface().portDevices[1], other.Path());
    }

    void theTransferWindowCountsTheRecordsOfADownloadAndClosesItself() {
        korvane::testing::ReceiverBehaviour behaviour;
        // 1500 points, so the final count text must read "1500 Punkte".
        behaviour.track = korvane::testing::GeneratedTrack(1500);
        korvane::testing::GarminReceiverSimulator receiver(behaviour);
        QVERIFY(!receiver.DevicePath().empty());
        QTemporaryDir directory;
        TrackDownloadWindow download(receiver.DevicePath(),
                                     directory.filePath(QStringLiteral("TOUR.TRK")).toStdString());
        korvane::ProgressWindow& window = download.window;
        const AnsweringMessages& messages = download.messages;
        std::vector<int> percents;
        QStringList countTexts;
        // Called on every percent change; it keeps the percent and Label2's text at that moment,
        // so the last entries hold the final percent and the final count.
        connect(window.Bar(), &korvane::TProzentPanel::ProzentChanged, this, [&](int percent) {
            percents.push_back(percent);
            countTexts.append(Text(window, QStringLiteral("Label2")));
            if (const char* shot = std::getenv("KORVANE_SCREENSHOT_DIR"); shot != nullptr && percent == 50) {
                window.grab().save(QString::fromLocal8Bit(shot) + QStringLiteral("/transfer.png"));
            }
        });
        // No input is sent; exec returns only because the window hides itself when the transfer
        // ends.
        window.exec();

        QCOMPARE(window.windowTitle(), QStringLiteral("Download Track (GPS-->PC)"));
        QVERIFY(window.Ok());
        QCOMPARE(Text(window, QStringLiteral("Label1")), QStringLiteral("Datei: TOUR.TRK"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label2"))->alignment() & Qt::AlignRight,
                 Qt::AlignRight);
        // The bar moved through the records while the count stood in the window, and ended full.
        QVERIFY2(percents.size() > 10, qPrintable(QString::number(percents.size())));
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QCOMPARE(percents.back(), 100);
        QCOMPARE(countTexts.back(), QStringLiteral("1500 Punkte"));
        // A successful download raises exactly one message, code 258.
        QCOMPARE(messages.codes, std::vector<int>{258});
        QVERIFY(window.isHidden());
    }

    // Each row cancels the transfer in a different way: the Abbrechen button, the Escape key, or
    // the window's close.
    void cancellingTheTransferWindowStopsTheDownloadAndKeepsWhatCame_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Abbrechen") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }

    // A long download from a receiver at 9600 baud, cancelled once the bar has moved.
    void cancellingTheTransferWindowStopsTheDownloadAndKeepsWhatCame() {
        QFETCH(int, way);
        // 2000 points at 9600 baud keep the download running well past the first bar movement, so
        // the cancel lands mid-transfer.
        constexpr std::size_t kPoints = 2000;
        korvane::testing::ReceiverBehaviour behaviour;
        behaviour.track = korvane::testing::GeneratedTrack(kPoints);
        behaviour.baud = 9600;
        korvane::testing::GarminReceiverSimulator receiver(behaviour);
        QVERIFY(!receiver.DevicePath().empty());
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("TOUR.TRK"));
        TrackDownloadWindow download(receiver.DevicePath(), path.toStdString());
        korvane::ProgressWindow& window = download.window;
        const AnsweringMessages& messages = download.messages;
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(cancel != nullptr);
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        QElapsedTimer sinceCancel;
        // Cancels only once: the first change starts sinceCancel and every later change returns
        // early.
        connect(window.Bar(), &korvane::TProzentPanel::ProzentChanged, this, [&](int) {
            if (sinceCancel.isValid()) {
                return;
            }
            sinceCancel.start();
            switch (way) {
            case 0:
                QTest::mouseClick(cancel, Qt::LeftButton);
                QVERIFY(!cancel->isEnabled());
                break;
            case 1:
                QTest::keyClick(&window, Qt::Key_Escape);
                break;
            default:
                // close is refused while the transfer runs; the window closes itself once the
                // transfer stops.
                QVERIFY(!window.close()); // the window stays until the transfer has stopped
                break;
            }
        });
        window.exec();
        // Logs how long the transfer took to stop after the cancel.
        qInfo("closed %lld ms after the cancel", static_cast<long long>(sinceCancel.elapsed()));

        QVERIFY(sinceCancel.isValid());
        QVERIFY(!window.Ok());
        QVERIFY(window.isHidden());
        // Only where the records that came before the cancel are: the file named stays as it was.
        QCOMPARE(messages.codes, std::vector<int>{korvane::kErrorTextCode});
        // The receiver's device opens again, so the cancelled transfer no longer holds it.
        QVERIFY(download.ports.Open(receiver.DevicePath()).port != nullptr);
        QVERIFY(!QFile::exists(path));
        // The records received before the cancel are kept in the file PartialDownloadPath names,
        // not at path.
        QFile file(QString::fromStdString(korvane::PartialDownloadPath(path.toStdString())));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Counts each "\nT  " as one written track point; some must have arrived, but fewer than
        // all 2000.
        const qsizetype points = file.readAll().count("\nT  ");
        QVERIFY2(points > 0 && points < static_cast<qsizetype>(kPoints), qPrintable(QString::number(points)));
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test.
QTEST_MAIN(GpsWindowsTest)
#include "gps_windows_test.moc"
