#include <QtTest>

#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "../core/support/local_tcp_server.h"
#include "core/base/command_numbers.h"
#include "loaded_map.h"
#include "ui/gps/realtime_window.h"
#include "ui/shell/btn_form.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/shell/toolbar_panel.h"

// The real-time plot on the real window with a network source behind COM1: the window goes on
// while the source is connected to, and the event loop learns when the attempt has settled.
class RealtimeNetworkSourceTest : public QObject {
    Q_OBJECT
private slots:
    // Destroying the window after each test ends whatever attempt is still running before the next
    // test builds its own.
    void cleanup() { window_.reset(); }

    void theWindowStaysUsableWhileTheOtherSideDoesNotAnswer() {
        korvane::testing::UnansweringTcpListener listener;
        // A port of 0 would mean the listener could not bind.
        QVERIFY(listener.Port() != 0);
        const std::string device = "tcp://127.0.0.1:" + std::to_string(listener.Port());
        Open(device);
        window_->RunCommand(korvane::kCmdAutopilot);
        QVERIFY(window_->Core().Realtime().Connecting());
        QVERIFY(window_->RealtimeWindow()->isVisible());
        QCOMPARE(Panel4(), QString::fromStdString("Verbinde mit " + device + " …"));
        // The window goes on handling what comes: another command, repaints.
        window_->RunCommand(korvane::kCmdToolbar);
        QVERIFY(!window_->Toolbar()->isVisible());
        // Lets the event loop run for 50 ms; the attempt must still be pending afterwards.
        QTest::qWait(50);
        QVERIFY(window_->Core().Realtime().Connecting());

        window_->RunCommand(korvane::kCmdAutopilot);
        QVERIFY(!window_->Core().State().RealTimeRunning);
        QVERIFY(!window_->RealtimeWindow()->isVisible());
        QCOMPARE(Panel4(), QString());
    }

    void aSourceThatCannotBeReachedEndsTheAttemptWithMessage259() {
        korvane::testing::LocalTcpServer server;
        const std::uint16_t port = server.Port();
        // Taking the port and then closing the server leaves a local port nobody listens on, so
        // connecting fails.
        server.StopListening();
        Open("gpsd://127.0.0.1:" + std::to_string(port));
        window_->RunCommand(korvane::kCmdAutopilot);
        QVERIFY(window_->Core().State().RealTimeRunning);
        // Polls the condition while processing events, for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->Core().State().RealTimeRunning, 10000);
        QCOMPARE(window_->Dialogs().AnsweredCodes(), std::vector<int>{259});
        QVERIFY(!window_->RealtimeWindow()->isVisible());
        QCOMPARE(Panel4(), QString());
    }

private:
    void Open(const std::string& device) {
        QFile ini(directory_.filePath("Korvane.INI"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // INTERFACE selects COM1, and the PORTS section maps COM1 to the given device.
        ini.write(("[SYSTEM]\nINTERFACE=COM1\n[PORTS]\nCOM1=" + device + "\n").c_str());
        ini.close();
        window_ = std::make_unique<korvane::TBtnForm>(directory_.filePath("Korvane.INI").toStdString(),
                                                      korvane::LocaleInfo{}, "", true);
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->RunStartUp();
        // A map is loaded onto the window after start-up has run.
        korvane::testing::LoadedMap::ShowOn(*window_);
    }

    QString Panel4() const {
        // Panel4 is found by its object name among the status bar's children.
        return window_->StatusBar()->findChild<QLabel*>(QStringLiteral("Panel4"))->text();
    }

    QTemporaryDir directory_;
    std::unique_ptr<korvane::TBtnForm> window_;
};

QTEST_MAIN(RealtimeNetworkSourceTest)
#include "realtime_network_source_test.moc"
