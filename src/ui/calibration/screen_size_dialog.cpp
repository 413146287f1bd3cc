/*
 * Builds the screen-size window as two rows of caption, edit and unit, plus OK and Cancel, and
 * keeps it in step with ScreenSizeDialogModel. Typed text goes to the model for its field, and
 * ShowModel writes both texts and the focus back.
 */
#include "ui/calibration/screen_size_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

ScreenSizeDialog::ScreenSizeDialog(ScreenSizeDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), width_(new QLineEdit(this)), height_(new QLineEdit(this)) {
    width_->setObjectName(QStringLiteral("Edit1"));
    height_->setObjectName(QStringLiteral("Edit2"));
    auto* grid = new QGridLayout;
    // Both rows show the model's unit text. labelNumber and unitNumber give the object names: the
    // width row gets Label1 and Label3, the height row Label2 and Label4.
    const auto addRow = [&](int row, std::string_view caption, QLineEdit* edit, int labelNumber,
                            int unitNumber) {
        auto* label = new QLabel(FromUtf8(caption), this);
        label->setObjectName(QStringLiteral("Label%1").arg(labelNumber));
        // The buddy ties the caption to its edit, so a mnemonic in the caption moves the focus
        // there.
        label->setBuddy(edit);
        auto* unit = new QLabel(FromUtf8(model_.UnitText()), this);
        unit->setObjectName(QStringLiteral("Label%1").arg(unitNumber));
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(unit, row, 2);
    };
    addRow(0, ScreenSizeDialogModel::kWidthLabel, width_, 1, 3);
    addRow(1, ScreenSizeDialogModel::kHeightLabel, height_, 2, 4);
    connect(width_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetText(ScreenSizeField::Width, text.toStdString()); });
    connect(height_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetText(ScreenSizeField::Height, text.toStdString()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    AddOkButton(buttons);
    AddCancelButton(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void ScreenSizeDialog::ShowModel() {
    ShowText(width_, model_.Text(ScreenSizeField::Width));
    ShowText(height_, model_.Text(ScreenSizeField::Height));
    // Edit maps Width to the width field and any other field to the height field.
    Edit(model_.Focus())->setFocus();
}

void ScreenSizeDialog::showEvent(QShowEvent* event) {
    // After the base handler has run, the whole width text is selected, so the first keystroke
    // replaces it.
    ModelDialog::showEvent(event);
    width_->selectAll();
}

} // namespace korvane
