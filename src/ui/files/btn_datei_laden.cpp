#include "ui/files/btn_datei_laden.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/path_parts.h"
#include "ui/base/qt_text.h"
#include "ui/controls/prozent_panel.h"

namespace korvane {

TBtnDateiLaden::TBtnDateiLaden(const FileOperation& operation, PointFileContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), operation_(operation),
      context_(context), fileName_(new QLabel(this)), bar_(new TProzentPanel) {
    setObjectName(QStringLiteral("BtnDateiLaden"));
    setWindowTitle(FromUtf8(ProgressWindowCaption(operation.code)));
    setModal(true);
    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setBold(true);
    setFont(bold);

    auto* label = new QLabel(FromUtf8(kProgressFileLabel), this);
    label->setObjectName(QStringLiteral("Label2"));
    fileName_->setObjectName(QStringLiteral("Label3"));
    fileName_->setText(FromOsPath(PathFileName(operation.path)));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    bar_->setParent(panel);
    bar_->setFixedHeight(18);
    panelLayout->addWidget(bar_);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(label);
    nameRow->addWidget(fileName_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(panel);
    setMinimumWidth(320);
}

void TBtnDateiLaden::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* where = screen()) {
        move(where->availableGeometry().center() - rect().center());
    }
    // A window system that never exposes the window (minimised, on another desktop) must not
    // leave the load waiting for a paint that does not come.
    QTimer::singleShot(kLatestStartMs, this, &TBtnDateiLaden::StartOnce);
}

void TBtnDateiLaden::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    StartOnce();
}

void TBtnDateiLaden::StartOnce() {
    if (!started_) {
        // The operation starts once the window shows; it runs in the dialog's own event loop.
        started_ = true;
        QTimer::singleShot(0, this, &TBtnDateiLaden::Run);
    }
}

void TBtnDateiLaden::Run() {
    PointFileContext context{context_.model, context_.datum, context_.dialogs, *this};
    ok_ = RunFileOperation(operation_, context);
    finished_ = true;
    accept();
}

void TBtnDateiLaden::Report(ProgressStep step) {
    const int percent = ProgressPercent(step);
    if (percent == bar_->Prozent()) {
        return;
    }
    bar_->SetProzent(percent);
    QCoreApplication::processEvents();
}

// Neither Escape nor the window system closes the window: it closes itself when it is done.
void TBtnDateiLaden::reject() {}

void TBtnDateiLaden::closeEvent(QCloseEvent* event) {
    if (!finished_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace korvane
