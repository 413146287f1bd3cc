/*
 * Builds the label font dialog: an embedded Qt font dialog above a row with a colour box, then OK
 * and Cancel. The constructor resolves the initial font to the family Qt actually shows and
 * remembers it. Choice reads back the current font and colour and turns the font's flags into the
 * style bits. The colour box holds one entry per grid cell, each carrying its TColor as item data,
 * plus one extra entry when the initial colour matches no cell.
 */
#include "ui/controls/label_font_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "core/controls/colour_grid.h"
#include "ui/base/qt_text.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

// The names of the 16 standard colours, in the order of the colour grid.
constexpr std::string_view kColourNames[ColourGrid::kCellCount] = {
    "Schwarz", "Dunkelrot", "Dunkelgrün", "Oliv", "Marineblau", "Violett", "Blaugrün", "Silber",
    "Grau",    "Rot",       "Hellgrün",   "Gelb", "Blau",       "Fuchsia", "Aqua",     "Weiß"};

// A 16 by 12 pixel patch of the colour, used as the icon of a colour entry.
QIcon Swatch(TColor colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(colour));
    return QIcon(pixmap);
}

} // namespace

LabelFontDialog::LabelFontDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), initialName_(initial.name), fonts_(new QFontDialog(this)),
      colours_(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Schriftart"));
    // Qt's font dialog as a part of this window, without buttons of its own.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Without the Widget flag the font dialog would be a window of its own rather than a child
    // laid out inside this one.
    fonts_->setWindowFlags(Qt::Widget);
    // The dialog lists the installed families: it is shown the one the name resolves to.
    QFont font =
        ToQFont(FontSpec{initial.name, initial.size, FontUnit::Points, initial.style, initial.color});
    // QFontInfo reports the family the font system matched, so a name that is not installed shows
    // as the family standing in for it, which the list can select.
    font.setFamily(QFontInfo(font).family());
    fonts_->setCurrentFont(font);
    // Read back after setting, so the comparison in Choice uses the exact family string the dialog
    // holds.
    initialFamily_ = fonts_->currentFont().family();

    colours_->setObjectName(QStringLiteral("FontColour"));
    for (int cell = 0; cell < ColourGrid::kCellCount; ++cell) {
        const TColor colour = ColourGrid::CellColor(cell);
        colours_->addItem(Swatch(colour), FromUtf8(kColourNames[cell]), QVariant::fromValue(colour));
    }
    // findData compares the stored TColor values; -1 means the colour is none of the 16 cells.
    int current = colours_->findData(QVariant::fromValue(initial.color));
    if (current < 0) {
        colours_->addItem(Swatch(initial.color), QStringLiteral("Eigene Farbe"),
                          QVariant::fromValue(initial.color));
        current = colours_->count() - 1;
    }
    colours_->setCurrentIndex(current);
    auto* colourLabel = new QLabel(QStringLiteral("&Farbe:"), this);
    colourLabel->setBuddy(colours_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colours_);
    colourRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice LabelFontDialog::Choice() const {
    const QFont font = fonts_->currentFont();
    FontChoice choice;
    // An unchanged family keeps the original name, even where that differed from the resolved
    // family.
    choice.name = font.family() == initialFamily_ ? initialName_ : font.family().toStdString();
    // pointSize gives -1 for a font whose size is set in pixels.
    choice.size = font.pointSize();
    choice.style = static_cast<std::uint8_t>(
        (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
        (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0));
    // The TColor stored as item data of the current entry: a grid colour or the extra one.
    choice.color = colours_->currentData().value<TColor>();
    return choice;
}

} // namespace korvane
