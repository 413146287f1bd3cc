#include "ui/shell/help_window.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/base/program_info.h"
#include "ui/base/qt_text.h"

// The pages live in a static library, whose resources register only when asked to.
static void RegisterHelpPages() {
    Q_INIT_RESOURCE(help);
}

namespace korvane {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    RegisterHelpPages();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(FromUtf8(kProgramName) + QStringLiteral(" Hilfe"));
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

void HelpWindow::ShowTopic(int contextNumber) {
    const QString topic = QStringLiteral(":/help/%1.html").arg(contextNumber);
    const QString page =
        contextNumber != 0 && QFile::exists(topic) ? topic : QStringLiteral(":/help/index.html");
    browser_->setSource(QUrl(QStringLiteral("qrc") + page));
    // Beside an open modal dialog window the help would take no input until that window
    // closes; asked from there, it is modal itself while it is shown.
    const QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality =
        modal != nullptr && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (modality != windowModality()) {
        hide(); // a shown window keeps the modality it was shown with
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
}

QUrl HelpWindow::CurrentPage() const {
    return browser_->source();
}

} // namespace korvane
