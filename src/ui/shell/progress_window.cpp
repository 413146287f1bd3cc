/*
 * Runs one piece of work behind a modal progress dialog. The work starts after the window first
 * paints, or after a timer if no paint comes. It is either queued on the interface thread or run
 * in a Worker thread, and Finish records its result and accepts the dialog. Report, SetCaption and
 * SetLabelText reach the widgets directly on the interface thread and through queued calls from
 * the worker. Closing, Escape and the cancel button only set cancelRequested_ and gray the button.
 */
#include "ui/shell/progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"
#include "ui/controls/prozent_panel.h"

namespace korvane {

// The thread that runs work off the interface's thread.
class ProgressWindow::Worker final : public QThread {
public:
    explicit Worker(ProgressWindow& window) : window_(window) {}

protected:
    void run() override {
        // The work runs on this thread with the window as its reporter; Finish is queued back
        // because accept must run on the interface thread.
        const bool ok = window_.work_(window_);
        QMetaObject::invokeMethod(
            &window_, [this, ok] { window_.Finish(ok); }, Qt::QueuedConnection);
    }

private:
    ProgressWindow& window_;
};

ProgressWindow::ProgressWindow(const ProgressWindowSetup& setup, ProgressWork where,
                               ProgressWindows::Work work, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (setup.cancelCaption.empty() ? Qt::WindowFlags() : Qt::WindowCloseButtonHint)),
      where_(where), work_(std::move(work)), helpContext_(setup.helpContext), bar_(new TProzentPanel) {
    setObjectName(FromUtf8(setup.objectName));
    setWindowTitle(FromUtf8(setup.caption));
    setModal(true);
    QFont bold(QStringLiteral("MS Sans Serif"), 8);
    bold.setBold(true);
    setFont(bold);

    auto* row = new QHBoxLayout;
    for (const ProgressLabel& text : setup.labels) {
        auto* label = new QLabel(FromUtf8(text.text), this);
        label->setObjectName(FromUtf8(text.objectName));
        label->setAlignment((text.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        labels_.push_back(label);
        // The last label takes the room that is left, so a file name is not cut early.
        row->addWidget(label, labels_.size() == setup.labels.size() ? 1 : 0);
    }

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    bar_->setParent(panel);
    bar_->setObjectName(QStringLiteral("ProzentPanel1"));
    bar_->setFixedHeight(18);
    panelLayout->addWidget(bar_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(panel);
    if (!setup.cancelCaption.empty()) {
        cancelButton_ = new QPushButton(FromUtf8(setup.cancelCaption), this);
        cancelButton_->setObjectName(QStringLiteral("Button1"));
        cancelButton_->setAutoDefault(false);
        connect(cancelButton_, &QPushButton::clicked, this, &ProgressWindow::RequestCancel);
        layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    }
    setMinimumWidth(320);
}

ProgressWindow::~ProgressWindow() {
    if (worker_ != nullptr) {
        // Waits for a worker that may still be running before deleting it, since its thread refers
        // to this window.
        worker_->wait();
        delete worker_;
    }
}

void ProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* where = screen()) {
        move(where->availableGeometry().center() - rect().center());
    }
    // A window system that never exposes the window (minimised, on another desktop) must not
    // leave the work waiting for a paint that does not come.
    QTimer::singleShot(kLatestStartMs, this, &ProgressWindow::StartOnce);
}

void ProgressWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    StartOnce();
}

void ProgressWindow::StartOnce() {
    if (started_) {
        return;
    }
    // The work starts once the window shows; it runs from the dialog's own event loop.
    started_ = true;
    // On the interface thread the work is queued rather than called, so paintEvent returns and the
    // window is drawn before the work blocks the loop.
    if (where_ == ProgressWork::OnInterfaceThread) {
        QTimer::singleShot(0, this, &ProgressWindow::RunHere);
    } else {
        RunBeside();
    }
}

void ProgressWindow::RunHere() {
    Finish(work_(*this));
}

void ProgressWindow::RunBeside() {
    worker_ = new Worker(*this);
    worker_->start();
}

void ProgressWindow::Finish(bool ok) {
    ok_ = ok;
    finished_ = true;
    // accept closes the dialog and ends exec(), which is how the caller learns the work has ended;
    // ok_ keeps its result.
    accept();
}

void ProgressWindow::ShowPercent(int percent) {
    bar_->SetProzent(percent);
}

void ProgressWindow::Report(ProgressStep step) {
    const int percent = ProgressPercent(step);
    // Steps that give the same percent do nothing, so work reporting many small steps causes no
    // repaint or event pass for each of them.
    if (percent == reportedPercent_) {
        return;
    }
    reportedPercent_ = percent;
    if (where_ == ProgressWork::OnInterfaceThread) {
        ShowPercent(percent);
        // Work on the interface thread blocks the event loop, so events are processed here to let
        // the bar repaint and the cancel button be clicked.
        QCoreApplication::processEvents();
    } else {
        QMetaObject::invokeMethod(
            this, [this, percent] { ShowPercent(percent); }, Qt::QueuedConnection);
    }
}

void ProgressWindow::SetCaption(const std::string& caption) {
    // On the interface thread the call takes effect at once; from the worker it is queued to the
    // window's thread, and the lambda holds its own copy of the converted text.
    QMetaObject::invokeMethod(
        this, [this, text = FromUtf8(caption)] { setWindowTitle(text); },
        where_ == ProgressWork::OnInterfaceThread ? Qt::DirectConnection : Qt::QueuedConnection);
}

void ProgressWindow::SetLabelText(int index, const std::string& text) {
    QLabel* label = labels_.at(static_cast<std::size_t>(index));
    QMetaObject::invokeMethod(
        this, [label, text = FromUtf8(text)] { label->setText(text); },
        where_ == ProgressWork::OnInterfaceThread ? Qt::DirectConnection : Qt::QueuedConnection);
}

void ProgressWindow::RequestCancel() {
    // Ignored without a cancel button or once the work has finished; otherwise the button is
    // grayed, so the request is made only once.
    if (cancelButton_ == nullptr || finished_) {
        return;
    }
    cancelRequested_ = true;
    cancelButton_->setEnabled(false);
}

// Neither Escape nor the window system closes the window: it closes itself when it is done.
// They ask the work to stop where it can be stopped.
void ProgressWindow::reject() {
    RequestCancel();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    if (!finished_) {
        event->ignore();
        RequestCancel();
        return;
    }
    QDialog::closeEvent(event);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // F1 asks for help only when the setup gave a help topic; with topic 0 the key goes on to
    // QDialog.
    if (event->key() == Qt::Key_F1 && helpContext_ != 0) {
        emit helpRequested(helpContext_);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace korvane
