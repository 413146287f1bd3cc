/*
 * Loads Qt's German translation from Qt's translations directory and installs it; it fails if
 * either step fails.
 */
#include "ui/base/qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace korvane {

bool InstallQtGermanTexts(QTranslator& translator) {
    return translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

} // namespace korvane
