#pragma once

#include <QDialog>

#include "core/base/progress.h"
#include "core/files/file_operation.h"

class QLabel;

namespace korvane {

class TProzentPanel;

// The load and save progress window: "Datei Laden" or "Datei Speichern", the file's name and a
// percentage bar. Once it has been painted it runs its reader or writer and then closes
// itself; meanwhile the user cannot close it. The bar moves, and the windows repaint, only when
// the percentage changes, so a long file is not slowed by painting after every line.
class TBtnDateiLaden final : public QDialog, private Progress {
    Q_OBJECT
public:
    TBtnDateiLaden(const FileOperation& operation, PointFileContext& context, QWidget* parent = nullptr);

    // The operation's result, once the window has closed.
    bool Ok() const { return ok_; }
    TProzentPanel* Bar() const { return bar_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The operation starts after the window's first paint, or at the latest this long after it
    // was shown.
    static constexpr int kLatestStartMs = 250;

    void StartOnce();
    void Run();
    void Report(ProgressStep step) override;

    const FileOperation& operation_;
    PointFileContext& context_;
    QLabel* fileName_;
    TProzentPanel* bar_;
    bool started_ = false;
    bool finished_ = false;
    bool ok_ = false;
};

} // namespace korvane
