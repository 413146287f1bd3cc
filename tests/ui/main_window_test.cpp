#include <QtTest>

#include "ui/shell/btn_form.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void carriesTheProgramTitle() {
        korvane::TBtnForm window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Korvane 1.02 "));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
