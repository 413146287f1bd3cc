#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "core/editing/distance_result.h"
#include "ui/editing/distance_result_window.h"

using namespace korvane;

namespace {

template <typename T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

QString Text(QWidget& window, const char* name) {
    return Child<QLabel>(window, name)->text();
}

} // namespace

class EditingWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void distanceResultShowsBothPointsAndLeavesOutAMissingPathLength() {
        const DistanceResult result{{8.5, 47.25}, {-0.5, -1.0}, 1852.0, 0.0, 359.0};
        const DistanceResultModel model(result, CoordinateFormat(1, true), DistanceUnit::kNauticalMile);
        DistanceResultWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Entfernung berechnen"));
        QCOMPARE(Text(window, "LabelPoint1"), QStringLiteral("Punkt 1:"));
        QVERIFY(Child<QLabel>(window, "LabelPoint1")->font().underline());
        QVERIFY(window.font().bold());
        QCOMPARE(Text(window, "LabelLat1"), QStringLiteral("Lat:"));
        QCOMPARE(Text(window, "ValueLat1"), QStringLiteral("N 047° 15.000'"));
        QCOMPARE(Text(window, "ValueLon1"), QStringLiteral("E 008° 30.000'"));
        QCOMPARE(Text(window, "ValueLat2"), QStringLiteral("S 001° 00.000'"));
        QCOMPARE(Text(window, "ValueLon2"), QStringLiteral("W 000° 30.000'"));
        QVERIFY(!Child<QLabel>(window, "LabelPath")->isVisible());
        QVERIFY(!Child<QLabel>(window, "ValuePath")->isVisible());
        QCOMPARE(Text(window, "LabelGreatCircle"), QStringLiteral("Großkreis:"));
        QCOMPARE(Text(window, "ValueGreatCircle"), QStringLiteral("1.00 nm"));
        QCOMPARE(Text(window, "LabelCourse"), QStringLiteral("Kurs:"));
        QCOMPARE(Text(window, "ValueCourse"), QStringLiteral("359°"));

        QSignalSpy help(&window, &FormDialog::helpRequested);
        QTest::mouseClick(Child<QPushButton>(window, "Button3"), Qt::LeftButton);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 215);
        auto* close = Child<QPushButton>(window, "Button1");
        QCOMPARE(close->text(), QStringLiteral("Schließen"));
        QVERIFY(close->isDefault());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void distanceResultShowsAPathLength() {
        const DistanceResult result{{8.5, 47.25}, {9.0, 47.0}, 1500.0, 2500.0, 12.4};
        const DistanceResultModel model(result, CoordinateFormat(0, true), DistanceUnit::kKilometre);
        DistanceResultWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(Child<QLabel>(window, "LabelPath")->isVisible());
        QCOMPARE(Text(window, "LabelPath"), QStringLiteral("Streckenlänge:"));
        QCOMPARE(Text(window, "ValuePath"), QStringLiteral("2.50 km"));
        QCOMPARE(Text(window, "ValueGreatCircle"), QStringLiteral("1.50 km"));
        QCOMPARE(Text(window, "ValueCourse"), QStringLiteral("12°"));
    }
};

QTEST_MAIN(EditingWindowsTest)
#include "editing_windows_test.moc"
