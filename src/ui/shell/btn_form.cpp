#include "ui/shell/btn_form.h"

#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "core/shell/accelerator_table.h"
#include "core/view/map_area_geometry.h"

#include "ui/analysis/profile_window.h"
#include "ui/base/qt_text.h"
#include "ui/controls/g_ruler.h"
#include "ui/gps/nmea_reader.h"
#include "ui/gps/realtime_window.h"
#include "ui/resources/korvane_emblem.h"
#include "ui/resources/map_cursors.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_menu_bar.h"
#include "ui/shell/object_combo_box.h"
#include "ui/shell/paintbox_popup.h"
#include "ui/shell/status_bar_panel.h"
#include "ui/shell/toolbar_panel.h"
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

Key CoreKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_A:
        return Key::A;
    case Qt::Key_C:
        return Key::C;
    case Qt::Key_N:
        return Key::N;
    case Qt::Key_O:
        return Key::O;
    case Qt::Key_P:
        return Key::P;
    case Qt::Key_S:
        return Key::S;
    case Qt::Key_V:
        return Key::V;
    case Qt::Key_X:
        return Key::X;
    case Qt::Key_Y:
        return Key::Y;
    case Qt::Key_Z:
        return Key::Z;
    case Qt::Key_F1:
        return Key::F1;
    case Qt::Key_F4:
        return Key::F4;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return Key::Other;
    }
}

KeyPress CorePress(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {CoreKey(event.key()), modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
}

} // namespace

TBtnForm::TBtnForm(const std::filesystem::path& settingsPath, const LocaleInfo& locale,
                   const std::string& commandLineFile, bool unattended, SettingsAccess settingsAccess,
                   QWidget* parent)
    : TBtnForm(settingsPath, locale,
               commandLineFile.empty() ? std::vector<std::string>{}
                                       : std::vector<std::string>{commandLineFile},
               unattended, settingsAccess, parent) {}

TBtnForm::TBtnForm(const std::filesystem::path& settingsPath, const LocaleInfo& locale,
                   const std::vector<std::string>& commandLineFiles, bool unattended,
                   SettingsAccess settingsAccess, QWidget* parent)
    : QMainWindow(parent), dialogs_(this, unattended),
      haupt_(SettingsFile(settingsPath, settingsAccess), MeasureDisplay(), locale, commandLineFiles, dialogs_,
             *this, images_),
      menuBar_(new MainMenuBar(this)), popup_(new PaintboxPopup(this)),
      toolbar_(new ToolbarPanel(haupt_.Combo(), this)), statusBar_(new StatusBarPanel(this)),
      ruler1_(new TGRuler(this)), ruler2_(new TGRuler(this)), mapArea_(new MapArea(this)),
      realtimeWindow_(new TBtnREalTime(this)), realtimeTimer_(new QTimer(this)),
      wakeTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("BtnForm"));
    setWindowIcon(QIcon(KorvaneEmblem(64)));
    setMinimumSize(465, 410);
    setMenuBar(menuBar_);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(ruler1_);
    layout->addWidget(CreateMapRow(), 1);
    layout->addWidget(statusBar_);
    setCentralWidget(central);
    mapArea_->SetPainter(this);

    connect(menuBar_, &MainMenuBar::commandChosen, this, &TBtnForm::RunCommand);
    connect(popup_, &PaintboxPopup::commandChosen, this, &TBtnForm::RunCommand);
    connect(toolbar_, &ToolbarPanel::commandChosen, this, &TBtnForm::RunCommand);
    connect(toolbar_->ComboBox(), &TObjectComboBox::activated, this, [this](int index) {
        haupt_.ObjectComboPicked(index);
        ShowState();
    });
    connect(statusBar_, &StatusBarPanel::panelDoubleClicked, this, &TBtnForm::PanelDoubleClicked);
    connect(
        mapArea_, &MapArea::MapMousePressed, this,
        [this](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) { MapMousePressed(at, button); });
    connect(mapArea_, &MapArea::MapMouseMoved, this,
            [this](QPoint at, Qt::MouseButtons, Qt::KeyboardModifiers) { MapMouseMoved(at); });
    connect(
        mapArea_, &MapArea::MapMouseReleased, this,
        [this](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) { MapMouseReleased(at, button); });
    // Coming back to Korvane from another program repaints the map.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            RepaintMap();
        }
    });
    qApp->installEventFilter(this);
    // The dialog windows' help buttons and F1 open their topic in the main window's help.
    dialogs_.SetHelpHandler([this](int context) { OpenHelp(context); });
    connect(realtimeWindow_, &TBtnREalTime::helpRequested, this, &TBtnForm::OpenHelp);
    realtimeTimer_->setInterval(RealtimePlot::kTimerIntervalMs);
    connect(realtimeTimer_, &QTimer::timeout, this,
            [this] { RunRealtimeStep([this] { haupt_.Realtime().TimerTick(); }); });
    wakeTimer_->setSingleShot(true);
    wakeTimer_->setTimerType(Qt::PreciseTimer);
    connect(wakeTimer_, &QTimer::timeout, this,
            [this] { RunRealtimeStep([this] { haupt_.Realtime().WindowClosing(); }); });

    haupt_.FormCreate();
    ShowState();
}

TBtnForm::~TBtnForm() {
    qApp->removeEventFilter(this);
    // The reader thread stops before the source it reads goes with Haupt.
    haupt_.Realtime().Stop();
    // The widgets that hold on to Haupt go before it does; the others go with the window.
    mapArea_->SetPainter(nullptr);
    delete toolbar_;
    delete profileWindow_;
}

// Without a stored place (the first start) the window opens on two thirds of the screen, which
// every desktop shows as asked; a request to maximise is only a wish to the window manager,
// and without one the window would open at the size of its layout.
void TBtnForm::ShowPlaced() {
    const WindowPlacement& stored = haupt_.State().windowPlacement;
    if (!stored.HasPosition()) {
        const QList<QRect> screens = AvailableScreenAreas();
        if (!screens.isEmpty()) {
            setGeometry(FirstStartGeometry(screens.front(), minimumSize()));
        }
        show();
        return;
    }
    // Also when the window opens maximised: its normal size is then the stored one.
    setGeometry(VisibleWindowGeometry(QRect(stored.left, stored.top, stored.width, stored.height),
                                      AvailableScreenAreas(), minimumSize()));
    if (stored.maximized) {
        showMaximized();
    } else {
        show();
    }
}

void TBtnForm::RunStartUp() {
    if (haupt_.State().startupPending) {
        haupt_.FormPaint();
        ShowState();
    }
}

void TBtnForm::RunCommand(int command) {
    haupt_.ExecuteCommand(command);
    ShowState();
}

void TBtnForm::RepaintMap() {
    mapArea_->RepaintMap();
}

MapViewport TBtnForm::Viewport() const {
    return {mapArea_->Scroll(), mapArea_->ClientSize(), {mapArea_->width(), mapArea_->height()}};
}

void TBtnForm::ShowMapAt(PixelPoint scroll) {
    mapArea_->SetPaintBoxSize(PaintBoxSize(haupt_.View(), mapArea_->ClientSize()));
    mapArea_->SetScroll(scroll);
    mapArea_->RepaintMap();
}

void TBtnForm::ScrollMapTo(PixelPoint scroll) {
    mapArea_->SetScroll(scroll);
}

void TBtnForm::RepaintMapPart(const PixelRect& box) {
    const int reach = haupt_.MapPointReach();
    mapArea_->RepaintPart({box.left - reach, box.top - reach, box.right + reach, box.bottom + reach});
}

void TBtnForm::DrawOnMap(const std::function<void(Canvas&)>& draw) {
    mapArea_->DrawOnMap(draw);
}

void TBtnForm::PaintMapArea(Canvas& canvas, PixelPoint scroll, PixelSize client,
                            std::optional<PixelRect> part) {
    haupt_.PaintMapArea(canvas, scroll, client, part);
    statusBar_->Apply(haupt_.Panels());
    ShowRulerValues();
}

bool TBtnForm::PictureMoves() const {
    return haupt_.MapPictureMoves();
}

void TBtnForm::CloseMainWindow() {
    close();
}

void TBtnForm::OpenHelp(int contextNumber) {
    if (help_ == nullptr) {
        help_ = new HelpWindow(this);
    }
    help_->ShowTopic(contextNumber);
}

void TBtnForm::OpenMapPopup(PixelPoint at) {
    const PixelPoint scroll = mapArea_->Scroll();
    popup_->Apply(haupt_.Menu());
    popup_->popup(mapArea_->viewport()->mapToGlobal(QPoint(at.x - scroll.x, at.y - scroll.y)));
}

void TBtnForm::BeginBusy() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void TBtnForm::EndBusy() {
    QGuiApplication::restoreOverrideCursor();
}

void TBtnForm::AwaitConnection(int readyFd) {
    EndConnectionWatch();
    connectionWatch_ = new QSocketNotifier(readyFd, QSocketNotifier::Read, this);
    connect(connectionWatch_, &QSocketNotifier::activated, this, [this] {
        // Once: the descriptor stays readable until it closes with the connection.
        EndConnectionWatch();
        RunRealtimeStep([this] { haupt_.Realtime().ConnectionSettled(); });
        ShowState();
    });
}

void TBtnForm::EndConnectionWatch() {
    if (connectionWatch_ != nullptr) {
        // Perhaps from its own signal: it goes once that has returned.
        connectionWatch_->setEnabled(false);
        connectionWatch_->deleteLater();
        connectionWatch_ = nullptr;
    }
}

void TBtnForm::StartInput(NmeaSource& source, const Clock& clock) {
    realtimeClock_ = &clock;
    reader_ = std::make_unique<NmeaReader>(source, clock);
    connect(reader_.get(), &NmeaReader::bytesArrived, this, [this](const QByteArray& bytes, quint64 atMs) {
        RunRealtimeStep([&] {
            haupt_.Realtime().BytesArrived(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), atMs);
        });
    });
    realtimeTimer_->start();
}

void TBtnForm::StopInput() {
    realtimeTimer_->stop();
    wakeTimer_->stop();
    reader_.reset();
    EndConnectionWatch();
}

void TBtnForm::WakeAt(std::uint64_t tickMs) {
    const std::uint64_t now = realtimeClock_ != nullptr ? realtimeClock_->TickMs() : tickMs;
    wakeTimer_->start(static_cast<int>(tickMs > now ? tickMs - now : 0));
}

void TBtnForm::ShowRealtimeWindow() {
    realtimeWindow_->ShowPlaced();
}

void TBtnForm::CloseRealtimeWindow() {
    realtimeWindow_->close();
}

void TBtnForm::ShowRealtimeValues(const RealtimeLabels& labels) {
    realtimeWindow_->ShowValues(labels);
    realtimeShown_ = true;
}

void TBtnForm::ShowProfileWindow() {
    if (profileWindow_ == nullptr) {
        profileWindow_ = new ProfileWindow(haupt_.Profile(), this);
        connect(profileWindow_, &ProfileWindow::helpRequested, this, &TBtnForm::OpenHelp);
        connect(profileWindow_, &ProfileWindow::marksChanged, this, &TBtnForm::ShowState);
    }
    profileWindow_->ShowPlaced();
}

void TBtnForm::RunRealtimeStep(const std::function<void()>& step) {
    realtimeShown_ = false;
    step();
    if (realtimeShown_) {
        ShowState();
    }
}

WindowPlacement TBtnForm::CurrentPlacement() const {
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    return {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
}

void TBtnForm::closeEvent(QCloseEvent* event) {
    haupt_.State().windowPlacement = CurrentPlacement();
    const bool closes = haupt_.FormCloseQuery();
    event->setAccepted(closes);
    if (closes && help_ != nullptr) {
        help_->close();
    }
    if (closes && profileWindow_ != nullptr) {
        profileWindow_->close();
    }
    ShowState();
}

// Only a resize of the window refits the plot; the map area also changes its size when the
// rulers come and go, and that keeps the scale.
void TBtnForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    haupt_.WindowResized();
    ShowState();
}

void TBtnForm::LayOutMapArea() {
    mapStack_->setCurrentIndex(haupt_.State().mapAreaShown ? 1 : 0);
    ruler1_->setVisible(haupt_.RulersVisible());
    ruler2_->setVisible(haupt_.RulersVisible());
    // Each layout from the window down to the map area's is redone now rather than on its
    // posted request; an outer one sizes the widget whose layout comes next.
    std::vector<QWidget*> outwards;
    for (QWidget* widget = mapArea_->parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        outwards.push_back(widget);
    }
    for (auto widget = outwards.rbegin(); widget != outwards.rend(); ++widget) {
        if (QLayout* layout = (*widget)->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

void TBtnForm::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (haupt_.State().startupPending) {
        // Modal boxes must not open inside a paint event; right after it they may.
        QTimer::singleShot(0, this, &TBtnForm::RunStartUp);
    }
}

bool TBtnForm::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the window system's window first, then the focus widget and its parents;
    // at the window it passes here exactly once, and before any widget sees it.
    if (event->type() == QEvent::KeyPress && watched == static_cast<QObject*>(windowHandle())) {
        return HandleKey(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::KeyPress && profileWindow_ != nullptr &&
        watched == static_cast<QObject*>(profileWindow_->windowHandle())) {
        return HandleProfileKey(*static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

// Keys the main window does not use also reach the map, so that the arrows scroll it wherever
// the focus is; F4 goes no further.
bool TBtnForm::HandleKey(const QKeyEvent& event) {
    const KeyPress press = CorePress(event);
    if (press.key == Key::Other) {
        return false;
    }
    if (haupt_.KeyDown(press)) {
        ShowState();
        return true;
    }
    const bool arrow =
        press.key == Key::Left || press.key == Key::Right || press.key == Key::Up || press.key == Key::Down;
    if (arrow && QApplication::focusWidget() != mapArea_) {
        QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.text());
        QCoreApplication::sendEvent(mapArea_, &copy);
    }
    return press.key == Key::F4;
}

// The points dragged out in the profile are cut, copied or deleted with the main window's keys
// right there; F1 stays the profile's own help.
bool TBtnForm::HandleProfileKey(const QKeyEvent& event) {
    const KeyPress press = CorePress(event);
    const std::optional<int> command = press.key == Key::F1 ? std::nullopt : FindAccelerator(press);
    if (command) {
        RunCommand(*command);
    }
    return command.has_value();
}

QWidget* TBtnForm::CreateMapRow() {
    ruler1_->setObjectName(QStringLiteral("GRuler1"));
    ruler1_->setFixedHeight(30);
    ruler1_->SetLeftDist(31);
    ruler1_->SetLaenge(500);
    ruler2_->setObjectName(QStringLiteral("GRuler2"));
    ruler2_->setFixedWidth(30);
    ruler2_->SetBevels(TGRuler::Bevel::None, TGRuler::Bevel::Raised);
    ruler2_->SetLeftDist(1);
    ruler2_->SetLaenge(500);
    ruler1_->hide();
    ruler2_->hide();

    // Both pages of the stack share one geometry, so the map area knows its size before it is
    // first shown.
    auto* stack = new QWidget(this);
    mapStack_ = new QStackedLayout(stack);
    mapStack_->addWidget(new QWidget(stack));
    mapStack_->addWidget(mapArea_);
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ruler2_);
    layout->addWidget(stack, 1);
    return row;
}

// The rulers label what the last paint of the map showed.
void TBtnForm::ShowRulerValues() {
    if (const std::optional<RulerSettings>& rulers = haupt_.Rulers()) {
        ruler1_->ApplySetting(rulers->horizontal);
        ruler2_->ApplySetting(rulers->vertical);
    }
}

void TBtnForm::PanelDoubleClicked(StatusPanel panel) {
    haupt_.PanelDoubleClicked(panel);
    ShowState();
}

namespace {

MouseButton CoreButton(Qt::MouseButton button) {
    return button == Qt::LeftButton    ? MouseButton::Left
           : button == Qt::RightButton ? MouseButton::Right
                                       : MouseButton::Middle;
}

} // namespace

void TBtnForm::MapMousePressed(QPoint at, Qt::MouseButton button) {
    haupt_.MapMouseDown(CoreButton(button), {at.x(), at.y()});
    ShowState();
}

void TBtnForm::MapMouseMoved(QPoint at) {
    haupt_.MapMouseMove({at.x(), at.y()});
    statusBar_->Apply(haupt_.Panels());
}

void TBtnForm::MapMouseReleased(QPoint at, Qt::MouseButton button) {
    haupt_.MapMouseUp(CoreButton(button), {at.x(), at.y()});
    ShowState();
}

void TBtnForm::ShowState() {
    menuBar_->Apply(haupt_.Menu());
    popup_->Apply(haupt_.Menu());
    toolbar_->Apply(haupt_.Menu());
    statusBar_->Apply(haupt_.Panels());
    mapArea_->viewport()->setCursor(MapCursorShape(haupt_.Cursor()));
    LayOutMapArea();
    const PixelSize paintBox = PaintBoxSize(haupt_.View(), mapArea_->ClientSize());
    if (mapArea_->PaintBoxSize() != paintBox) {
        mapArea_->SetPaintBoxSize(paintBox);
    }
    setWindowTitle(FromUtf8(haupt_.Caption()));
    // The profile follows every edit, undo and recorded point from here.
    if (profileWindow_ != nullptr && profileWindow_->isVisible()) {
        profileWindow_->Refresh();
    }
}

} // namespace korvane
