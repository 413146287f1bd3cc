/*
 * Checks that LocaleInfoFrom takes the thousands and decimal separators and the metric flag from a
 * given QLocale, with German (Germany) and English (United States) as two contrasting cases.
 */
#include <QtTest>

#include "ui/base/system_locale.h"

class SystemLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void takesSeparatorsAndMeasurementSystem() {
        const korvane::LocaleInfo german =
            korvane::LocaleInfoFrom(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.thousandsSeparator, std::string("."));
        QCOMPARE(german.decimalSeparator, std::string(","));
        QVERIFY(german.metric);
        const korvane::LocaleInfo american =
            korvane::LocaleInfoFrom(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(american.thousandsSeparator, std::string(","));
        QCOMPARE(american.decimalSeparator, std::string("."));
        QVERIFY(!american.metric);
    }
};

QTEST_MAIN(SystemLocaleTest)
#include "system_locale_test.moc"
