#pragma once

#include <QWidget>

class QTextBrowser;

namespace korvane {

// Korvane's help: German HTML pages shipped as resources, one per topic, named by the topic's
// context number (index.html is the contents). The window stays open beside the main window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of the context number, the contents for 0 or a number without a page, and
    // brings the window to the front; modal while a modal dialog window is open, else beside
    // the main window.
    void ShowTopic(int contextNumber);
    // The page shown now.
    QUrl CurrentPage() const;

private:
    QTextBrowser* browser_;
};

} // namespace korvane
