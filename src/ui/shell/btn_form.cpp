#include "ui/shell/btn_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "ui/shell/window_placement.h"

namespace korvane {

namespace {

DisplayFacts MeasureDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    return {screen->geometry().width(), screen->geometry().height(), screen->logicalDotsPerInchX(),
            screen->logicalDotsPerInchY()};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.append(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

} // namespace

TBtnForm::TBtnForm(const std::filesystem::path& settingsPath, const LocaleInfo& locale,
                   const std::string& commandLineFile, QWidget* parent)
    : QMainWindow(parent), haupt_(SettingsFile(settingsPath), MeasureDisplay(), locale, commandLineFile) {
    setObjectName("BtnForm");
    setWindowTitle(QStringLiteral("Korvane 1.02 "));
    setMinimumSize(465, 410);
    setCentralWidget(new QWidget(this));
    haupt_.FormCreate();
}

void TBtnForm::ShowPlaced() {
    const WindowPlacement& stored = haupt_.State().windowPlacement;
    if (stored.HasPosition()) {
        // Also when the window opens maximised: its normal size is then the stored one.
        setGeometry(VisibleWindowGeometry(QRect(stored.left, stored.top, stored.width, stored.height),
                                          AvailableScreenAreas(), minimumSize()));
    }
    if (stored.HasPosition() && !stored.maximized) {
        show();
    } else {
        showMaximized();
    }
}

WindowPlacement TBtnForm::CurrentPlacement() const {
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    return {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
}

void TBtnForm::closeEvent(QCloseEvent* event) {
    haupt_.State().windowPlacement = CurrentPlacement();
    event->setAccepted(haupt_.FormCloseQuery());
}

} // namespace korvane
