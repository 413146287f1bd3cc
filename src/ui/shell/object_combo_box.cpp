/*
 * Mirrors the core's ObjectCombo in a toolbar combo box. The model calls ObjectComboChanged as its
 * listener, which refills the items and stores each item's colour in its foreground role. The
 * delegate and paintEvent read that role back to draw each list entry and the closed box in the
 * object's colour. The destructor unregisters the listener so the model keeps no pointer to a
 * destroyed box.
 */
#include "ui/shell/object_combo_box.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "core/shell/status_panels.h"
#include "core/shell/toolbar_buttons.h"
#include "ui/base/legible_font.h"
#include "ui/base/qt_text.h"
#include "ui/shell/lifted_tooltip.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

// Each item on white, its text in the item's colour, 2 pixels in from the left, top aligned.
// The item under the mouse gets the usual dotted focus frame.
class ObjectItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->fillRect(option.rect, Qt::white);
        // The pen takes the colour that ObjectComboChanged stored in the item's foreground role.
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(ObjectCombo::kTextIndent, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        // Selected here is the highlighted row of the open list; its frame is drawn 1 pixel short
        // at the right and bottom so it stays inside the item's rectangle.
        if ((option.state & QStyle::State_Selected) != 0) {
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Keeps the width the style would choose but forces the fixed item height.
        return {QStyledItemDelegate::sizeHint(option, index).width(), ObjectCombo::kItemHeight};
    }
};

} // namespace

TObjectComboBox::TObjectComboBox(ObjectCombo& combo, QWidget* parent) : QComboBox(parent), combo_(combo) {
    setObjectName(QStringLiteral("ComboBox1"));
    setFixedWidth(kObjectComboWidth);
    setMaxVisibleItems(kObjectComboDropDownCount);
    QFont font(FromUtf8(kObjectComboFont));
    font.setPixelSize(kObjectComboFontPixels);
    font.setBold(true);
    setFont(WithLegibleCapitals(font));
    setItemDelegate(new ObjectItemDelegate(this));
    setToolTip(FromUtf8(kObjectComboTooltip));
    new LiftedTooltip(this, kTooltipLift);
    // Registering before the first refill makes the box show the model's items from the start and
    // follow each later change.
    combo_.SetListener(this);
    ObjectComboChanged();
}

TObjectComboBox::~TObjectComboBox() {
    combo_.SetListener(nullptr);
}

void TObjectComboBox::ObjectComboChanged() {
    // clear, addItem and setCurrentIndex would each emit index-change signals; the blocker holds
    // them back until the refill is done.
    const QSignalBlocker blocker(this);
    clear();
    const std::vector<std::string>& items = combo_.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        addItem(FromUtf8(items[index]));
        setItemData(int(index), ToQColor(combo_.ItemColor(int(index))), Qt::ForegroundRole);
    }
    setCurrentIndex(combo_.SelectedIndex());
    update();
}

QColor TObjectComboBox::ItemColor(int index) const {
    return itemData(index, Qt::ForegroundRole).value<QColor>();
}

// The closed box shows the selected object in its colour too.
void TObjectComboBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With no selection (index -1) the closed box keeps the style's colours.
    if (currentIndex() >= 0) {
        const QColor color = ItemColor(currentIndex());
        option.palette.setColor(QPalette::Text, color);
        option.palette.setColor(QPalette::ButtonText, color);
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace korvane
