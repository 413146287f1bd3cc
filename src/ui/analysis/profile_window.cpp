/*
 * Connects TrackProfile to Qt. ProfileGraph paints the profile through a QtCanvas into a cached
 * image and passes mouse moves, presses, releases and leaving to the profile. It signals when the
 * hovered sample or the marks change. ProfileWindow lays out the object name, the mode box, the
 * graph, a hover line and a grid of figures. It rewrites those texts from the profile on a mode
 * change, a mark change or Refresh. Both widgets hold a reference to the same TrackProfile, which
 * must outlive them.
 */
#include "ui/analysis/profile_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

PixelPoint At(const QMouseEvent& event) {
    // The mouse position is rounded to whole widget pixels before it reaches core.
    const QPoint at = event.position().toPoint();
    return {at.x(), at.y()};
}

QLabel* ValueLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Value labels let the user select a figure's text with the mouse.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ProfileGraph::ProfileGraph(TrackProfile& profile, QWidget* parent) : QWidget(parent), profile_(profile) {
    setObjectName(QStringLiteral("ProfileGraph"));
    // Mouse tracking delivers moves without a pressed button, so hovering alone updates the
    // hovered sample.
    setMouseTracking(true);
    setMinimumSize(420, 200);
    // The widget copies a full-size image over itself, so every pixel is painted and Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void ProfileGraph::paintEvent(QPaintEvent* /*event*/) {
    // The image is made again only when the size changes. Otherwise the profile paints over the
    // same image each time.
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
    }
    {
        QPainter painter(&image_);
        QtCanvas canvas(painter);
        profile_.Paint(canvas, {width(), height()});
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void ProfileGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The profile gets the new size so its layout matches the next Paint.
    profile_.Resize({width(), height()});
}

void ProfileGraph::mouseMoveEvent(QMouseEvent* event) {
    // The hovered sample is compared before and after the move, so hoverChanged fires only on a
    // change, while the graph still repaints on every move.
    const std::optional<std::size_t> before = profile_.HoveredSample();
    profile_.MouseMove(At(*event));
    if (profile_.HoveredSample() != before) {
        emit hoverChanged();
    }
    update();
}

void ProfileGraph::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        profile_.MousePress(At(*event));
        update();
    }
}

void ProfileGraph::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // MouseRelease reports whether the marks changed; only then are the window and the main window
    // told.
    if (profile_.MouseRelease(At(*event))) {
        emit marksChanged();
    }
    update();
}

void ProfileGraph::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // hoverChanged is emitted here without any comparison, so the hover line is rewritten every
    // time the mouse leaves the graph.
    profile_.MouseLeave();
    emit hoverChanged();
    update();
}

ProfileWindow::ProfileWindow(TrackProfile& profile, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), profile_(profile), mainWindow_(mainWindow),
      objectLabel_(new QLabel(this)), modeBox_(new QComboBox(this)), graph_(new ProfileGraph(profile, this)),
      hoverLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("ProfileWindow"));
    setWindowTitle(FromUtf8(ProfileTexts::kCaption));

    objectLabel_->setObjectName(QStringLiteral("ObjectLabel"));
    modeBox_->setObjectName(QStringLiteral("ModeBox"));
    for (const std::string_view mode : ProfileTexts::kModes) {
        modeBox_->addItem(FromUtf8(mode));
    }
    // Mode box indices follow ProfileMode's values. The box is set before the connect below, so
    // this does not call SetMode.
    modeBox_->setCurrentIndex(static_cast<int>(profile_.Mode()));
    hoverLabel_->setObjectName(QStringLiteral("HoverLabel"));
    // One text line of height is reserved for the hover label.
    hoverLabel_->setMinimumHeight(hoverLabel_->fontMetrics().height());

    auto* top = new QHBoxLayout;
    top->addWidget(objectLabel_, 1);
    top->addWidget(modeBox_);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(18);
    figures->setVerticalSpacing(2);
    auto* wholeHeader = new QLabel(FromUtf8(ProfileTexts::kWholeColumn), this);
    auto* markedHeader = new QLabel(FromUtf8(ProfileTexts::kMarkedColumn), this);
    for (QLabel* header : {wholeHeader, markedHeader}) {
        header->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
    }
    figures->addWidget(wholeHeader, 0, 1);
    figures->addWidget(markedHeader, 0, 2);
    // Row 0 holds the column headers, so figure row n goes to grid row n + 1 and its labels are
    // named with n + 1. The labels are created once, for the rows the profile reports now.
    const std::vector<FigureRow> rows = profile_.FigureRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int gridRow = static_cast<int>(row) + 1;
        auto* caption = new QLabel(FromUtf8(rows[row].caption) + QStringLiteral(":"), this);
        caption->setObjectName(QStringLiteral("Caption%1").arg(row + 1));
        auto* whole = ValueLabel(QStringLiteral("Whole%1").arg(row + 1), this);
        auto* marked = ValueLabel(QStringLiteral("Marked%1").arg(row + 1), this);
        figures->addWidget(caption, gridRow, 0);
        figures->addWidget(whole, gridRow, 1);
        figures->addWidget(marked, gridRow, 2);
        captions_.push_back(caption);
        wholeValues_.push_back(whole);
        markedValues_.push_back(marked);
    }
    // The stretch after the value columns keeps the figures together at the left.
    figures->setColumnStretch(3, 1);

    auto* help = new QPushButton(QStringLiteral("Hilfe"), this);
    help->setObjectName(QStringLiteral("HelpButton"));
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(figures, 1);
    bottom->addWidget(help, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(graph_, 1);
    layout->addWidget(hoverLabel_);
    layout->addLayout(bottom);
    resize(680, 560);

    // A new mode goes to the profile, and all texts and the graph are shown again.
    connect(modeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        profile_.SetMode(static_cast<ProfileMode>(index));
        ShowTexts();
    });
    connect(graph_, &ProfileGraph::hoverChanged, this, &ProfileWindow::ShowHoverText);
    // Marks made on the graph update the figures of the marked part and are passed on to the main
    // window.
    connect(graph_, &ProfileGraph::marksChanged, this, [this] {
        ShowTexts();
        emit marksChanged();
    });
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(ProfileTexts::kHelpContext); });
}

void ProfileWindow::Refresh() {
    profile_.Refresh();
    ShowTexts();
}

void ProfileWindow::ShowTexts() {
    objectLabel_->setText(profile_.ObjectName().empty()
                              ? QString()
                              : QStringLiteral("Objekt: ") + FromOsPath(profile_.ObjectName()));
    const std::vector<FigureRow> rows = profile_.FigureRows();
    // Both sizes bound the loop: if the profile later reports more rows than labels were made, the
    // extra rows are not shown.
    for (std::size_t row = 0; row < rows.size() && row < wholeValues_.size(); ++row) {
        wholeValues_[row]->setText(FromUtf8(rows[row].whole));
        markedValues_[row]->setText(FromUtf8(rows[row].marked));
    }
    ShowHoverText();
    graph_->update();
}

void ProfileWindow::ShowHoverText() {
    const std::string values = profile_.HoverText();
    // An empty hover text shows the usage hint instead, greyed out by disabling the label.
    hoverLabel_->setText(FromUtf8(values.empty() ? ProfileTexts::kHint : values));
    hoverLabel_->setEnabled(!values.empty());
}

void ProfileWindow::ShowPlaced() {
    // Placing happens on the first show only; later shows leave the window where it is.
    if (!placed_) {
        placed_ = true;
        // Over the right part of the main window, below its toolbar: the map stays in sight.
        const QRect main = mainWindow_->frameGeometry();
        // Example: a main window spanning 100 to 1100 and a width of 680 give x = 1100 - 680 - 20
        // = 400. std::max keeps x from going left of the main window.
        move(std::max(main.left(), main.right() - width() - 20), main.top() + 80);
    }
    // The window is refreshed before it is shown, so it opens with the document as it now stands.
    Refresh();
    show();
    raise();
    activateWindow();
}

void ProfileWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(ProfileTexts::kHelpContext);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProfileWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding tells the profile the mouse is gone, as leaving the graph does.
    profile_.MouseLeave();
}

} // namespace korvane
