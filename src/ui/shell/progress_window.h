#pragma once

#include <QDialog>

#include <atomic>
#include <vector>

#include "core/base/progress_window.h"

class QLabel;
class QPushButton;

namespace korvane {

class TProzentPanel;

// A modal progress window (the load and save window TBtnDateiLaden, the transfer window
// TImport): a row of labels over a percentage bar. Once it has been painted it runs its work
// and then closes itself; meanwhile the user cannot close it, but where the setup offers a
// cancel button, that button, Escape and the close button ask the work to stop. Work on the interface's
// thread lets the windows repaint only when the percentage changes, so a long file is not slowed by painting
// after every line; work off that thread runs beside a window that stays alive, and its changes of bar and
// texts reach the window through the event loop.
class ProgressWindow final : public QDialog, private ProgressWindowControl {
    Q_OBJECT
public:
    ProgressWindow(const ProgressWindowSetup& setup, ProgressWork where, ProgressWindows::Work work,
                   QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // The work's result, once the window has closed.
    bool Ok() const { return ok_; }
    TProzentPanel* Bar() const { return bar_; }
    // The cancel button; null when the setup offers none.
    QPushButton* CancelButton() const { return cancelButton_; }

    void reject() override;

signals:
    // The help key was pressed; the context number of the window's help topic.
    void helpRequested(int context);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The work starts after the window's first paint, or at the latest this long after it was
    // shown.
    static constexpr int kLatestStartMs = 250;

    void StartOnce();
    void RunHere();
    void RunBeside();
    void Finish(bool ok);
    void ShowPercent(int percent);
    void Report(ProgressStep step) override;
    void SetCaption(const std::string& caption) override;
    void SetLabelText(int index, const std::string& text) override;
    bool CancelRequested() const override { return cancelRequested_; }
    // The user asked the work to stop: it is told, and the window closes once it has returned.
    void RequestCancel();

    ProgressWork where_;
    ProgressWindows::Work work_;
    int helpContext_;
    std::vector<QLabel*> labels_;
    TProzentPanel* bar_;
    QPushButton* cancelButton_ = nullptr;
    std::atomic<bool> cancelRequested_ = false; // read by the work on its own thread
    class Worker;
    Worker* worker_ = nullptr; // the thread of work off the interface's thread
    int reportedPercent_ = 0;  // the last percentage the work reported, on its own thread
    bool started_ = false;
    bool finished_ = false;
    bool ok_ = false;
};

} // namespace korvane
