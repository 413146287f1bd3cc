/*
 * Builds the style window on top of ModelDialog: a list whose rows the model draws through a
 * canvas delegate, three action buttons, three check boxes, Close and Help. Each user action is
 * forwarded to the model and followed by ShowEntries, which reloads texts, selection and button
 * states from it, so the model alone holds the state. Double clicks are caught on the list's
 * viewport and passed on with their row and x position. ShowModel also fills the check boxes and
 * focuses the list.
 */
#include "ui/controls/style_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"
#include "ui/controls/canvas_item_delegate.h"

namespace korvane {

namespace {

// The list is wide enough for the three double-click zones and the symbol 30 pixels from its
// right edge.
constexpr int kListWidth = 260;

QPushButton* NamedButton(std::string_view caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(FromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Not auto default, so Return goes to Close, the one button set as default.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* NamedCheckBox(std::string_view caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(FromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

StyleDialog::StyleDialog(StyleDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), list_(new QListWidget(this)),
      colours_(NamedButton(StyleDialogModel::kColoursCaption, "Button5", this)),
      font_(NamedButton(StyleDialogModel::kFontCaption, "Button4", this)),
      symbol_(NamedButton(StyleDialogModel::kSymbolCaption, "Button7", this)),
      save_(NamedCheckBox(StyleDialogModel::kSaveCaption, "CheckBox1", this)),
      lineWidths_(NamedCheckBox(StyleDialogModel::kLineWidthCaption, "CheckBox2", this)),
      transparent_(NamedCheckBox(StyleDialogModel::kTransparentCaption, "CheckBox3", this)) {
    QFont bold = font();
    bold.setBold(true);
    // Set on the dialog, so the bold font passes to every child that sets none of its own.
    setFont(bold);

    auto* label = new QLabel(FromUtf8(StyleDialogModel::kListLabel), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(list_);
    list_->setObjectName(QStringLiteral("ListBox1"));
    list_->setItemDelegate(new CanvasItemDelegate(
        StyleDialogModel::kItemHeight,
        [this](Canvas& canvas, const PixelRect& item, int row) {
            StyleDialogModel::DrawEntry(canvas, item, model_.EntryObject(row), model_.EntryText(row),
                                        model_.PixelsPerMMX());
        },
        list_));
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame counts on both sides, so the viewport keeps exactly kListWidth pixels for the
    // zones.
    list_->setFixedWidth(kListWidth + 2 * list_->frameWidth());
    // Room for at least eight entries.
    list_->setMinimumHeight(8 * StyleDialogModel::kItemHeight + 2 * list_->frameWidth());
    // The filter sits on the viewport, where mouse events arrive, so eventFilter sees double
    // clicks before the list does.
    list_->viewport()->installEventFilter(this);
    // A click or the keys: the list's selection moved.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // row is -1 when the list has no current item; it goes to the model unchanged.
        model_.ClickEntry(row);
        ShowEntries();
    });

    auto* close = NamedButton(StyleDialogModel::kCloseCaption, "Button1", this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { okClicked(); });
    auto* help = NamedButton("Hilfe", "Button2", this);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(StyleDialogModel::kHelpContext); });
    connect(colours_, &QPushButton::clicked, this, [this] {
        model_.ClickColours();
        ShowEntries();
    });
    connect(font_, &QPushButton::clicked, this, [this] {
        model_.ClickFont();
        ShowEntries();
    });
    connect(symbol_, &QPushButton::clicked, this, [this] {
        model_.ClickSymbol();
        ShowEntries();
    });
    // clicked rather than toggled, so only a user's click reaches the model and ShowModel's
    // setChecked does not.
    connect(save_, &QCheckBox::clicked, this, [this](bool ticked) { model_.SetSaveChanges(ticked); });
    connect(lineWidths_, &QCheckBox::clicked, this, [this](bool ticked) { model_.ClickLineWidths(ticked); });
    connect(transparent_, &QCheckBox::clicked, this,
            [this](bool ticked) { model_.ClickTransparent(ticked); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {close, colours_, font_, symbol_, help}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(label);
    listColumn->addWidget(list_);
    for (QCheckBox* box : {save_, lineWidths_, transparent_}) {
        listColumn->addWidget(box);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn);
    layout->addLayout(buttons);
}

bool StyleDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the double click is taken; the first press and every other event go on as usual.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The second press of the double click: it acts by where it lands.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // indexAt yields an invalid index, row -1, for a point below the last entry.
        model_.DoubleClickEntry(list_->indexAt(at).row());
        // The model learns the hit row first, then the button and the x position, by which it
        // tells the zone.
        model_.MouseDown(mouse->button() == Qt::LeftButton, at.x());
        ShowEntries();
        // True keeps the list from its own double-click handling.
        return true;
    }
    return ModelDialog::eventFilter(watched, event);
}

void StyleDialog::ShowEntries() {
    // Rows are appended until the list has as many as the model; the loop below then sets every
    // row's text.
    while (list_->count() < model_.EntryCount()) {
        list_->addItem(QString());
    }
    for (int row = 0; row < list_->count(); ++row) {
        list_->item(row)->setText(FromUtf8(model_.EntryText(row)));
    }
    {
        // The blocker stops setCurrentRow from emitting currentRowChanged, which would call
        // ClickEntry and land back here.
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(model_.SelectedEntry());
    }
    // The delegate paints from the model, so a change of style alone needs this repaint.
    list_->viewport()->update();
    colours_->setEnabled(model_.ColoursEnabled());
    font_->setEnabled(model_.FontEnabled());
    symbol_->setEnabled(model_.SymbolEnabled());
}

void StyleDialog::showEvent(QShowEvent* event) {
    ModelDialog::showEvent(event);
    // Centred each time the window is shown.
    CentreOnScreen();
}

void StyleDialog::ShowModel() {
    ShowEntries();
    save_->setChecked(model_.SaveChanges());
    lineWidths_->setChecked(model_.LineWidths());
    transparent_->setChecked(model_.Transparent());
    list_->setFocus();
}

} // namespace korvane
