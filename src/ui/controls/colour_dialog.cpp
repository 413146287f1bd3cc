/*
 * Builds the colour and width window around a TFarbPa grid and a spin box and keeps them in step
 * with ColourDialogModel. Grid changes, left clicks on grid cells and spin-box changes are passed
 * to the model, and "other colours" lets the model open a further dialog through controls_.
 * ShowModel writes the model's grid cell and width back with the widgets' signals blocked, so
 * showing a value is not reported as a user's choice.
 */
#include "ui/controls/colour_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/controls/controls_dialogs.h"
#include "ui/base/qt_text.h"
#include "ui/controls/farb_pa.h"

namespace korvane {

ColourDialog::ColourDialog(ColourDialogModel& model, ControlsDialogs& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), controls_(dialogs), grid_(new TFarbPa), width_(new QSpinBox) {
    auto* colours = new QGroupBox(FromUtf8(ColourDialogModel::kColoursGroup), this);
    colours->setObjectName(QStringLiteral("GroupBox1"));
    grid_->setParent(colours);
    // Only a foreground colour is chosen here, so the grid's background choice is turned off.
    grid_->SetBackgroundEnabled(false);
    auto* other = new QPushButton(FromUtf8(ColourDialogModel::kOtherColours), colours);
    other->setObjectName(QStringLiteral("Button4"));
    // With autoDefault off, pressing Enter while this button has the focus does not press it.
    other->setAutoDefault(false);
    auto* colourColumn = new QVBoxLayout(colours);
    colourColumn->addWidget(grid_, 0, Qt::AlignHCenter);
    colourColumn->addWidget(other);
    connect(grid_, &TFarbPa::OnChange, this, [this] { model_.GridChanged(grid_->ForegroundIndex()); });
    // Black is marked while the object's own colour is no grid colour: clicking it still chooses it.
    connect(grid_, &TFarbPa::ForegroundPicked, this, [this](int cell) { model_.GridChanged(cell); });
    connect(other, &QPushButton::clicked, this, [this] { model_.OtherColours(controls_); });

    auto* widthGroup = new QGroupBox(FromUtf8(ColourDialogModel::kWidthGroup), this);
    widthGroup->setObjectName(QStringLiteral("GroupBox2"));
    width_->setParent(widthGroup);
    width_->setObjectName(QStringLiteral("SpinEdit1"));
    // The spin box keeps its value within the model's range, so SetWidth only receives values
    // inside it.
    width_->setRange(ColourDialogModel::kMinWidth, ColourDialogModel::kMaxWidth);
    auto* unit = new QLabel(FromUtf8(ColourDialogModel::kWidthUnit), widthGroup);
    unit->setObjectName(QStringLiteral("Label1"));
    auto* widthRow = new QHBoxLayout(widthGroup);
    widthRow->addWidget(width_);
    widthRow->addWidget(unit);
    widthRow->addStretch();
    connect(width_, &QSpinBox::valueChanged, this, [this](int value) { model_.SetWidth(value); });

    auto* groups = new QVBoxLayout;
    groups->addWidget(colours);
    groups->addWidget(widthGroup);
    groups->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(StandardButtonColumn());
}

// The grid shows the model's cell without reporting it back: an object colour that is no grid
// colour stays chosen while the grid rests on black.
void ColourDialog::ShowModel() {
    {
        const QSignalBlocker blocker(grid_);
        grid_->SetForegroundIndex(model_.GridForeground());
        grid_->SetSelection(model_.GridForeground());
    }
    {
        const QSignalBlocker blocker(width_);
        // Blocked so valueChanged does not call SetWidth with the value just read from the model.
        width_->setValue(model_.Width());
    }
    grid_->setFocus();
}

} // namespace korvane
