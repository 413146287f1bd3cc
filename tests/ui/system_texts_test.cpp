/*
 * Checks what is taken from the system: the separators and metric flag LocaleInfoFrom reads from
 * two fixed QLocales, and that InstallQtGermanTexts loads a translator so that Qt's own standard
 * texts come back in German.
 */
#include <QtTest>

#include "ui/base/qt_german.h"
#include "ui/base/system_locale.h"

// What Korvane takes from the system: regional settings and Qt's German texts.
class SystemTextsTest : public QObject {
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

    void standardButtonsSpeakGerman() {
        // A local translator: when it is destroyed at the end of the test, Qt removes it from the
        // application again.
        QTranslator translator;
        QVERIFY(korvane::InstallQtGermanTexts(translator));
        // Standard button texts are looked up in Qt's QPlatformTheme context.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }
};

QTEST_MAIN(SystemTextsTest)
#include "system_texts_test.moc"
