#include "ui/calibration/scaling_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// The widget names of the fields, in the order of ScalingField.
constexpr const char* kEditNames[kScalingFieldCount] = {"Zonen_Edit1", "Breite_Edit1", "Laenge_Edit1",
                                                        "Zonen_Edit2", "Breite_Edit2", "Laenge_Edit2"};

// One row of a point's block: its name label, the Greek letter label (0: none) and the field.
struct Row {
    int nameLabel;
    int letterLabel;
    ScalingField field;
};

// Point 1, then point 2, each below its heading (Label5 and Label6).
constexpr Row kPointOneRows[] = {
    {12, 0, ScalingField::Zone1}, {1, 8, ScalingField::Latitude1}, {2, 7, ScalingField::Longitude1}};
constexpr Row kPointTwoRows[] = {
    {11, 0, ScalingField::Zone2}, {4, 10, ScalingField::Latitude2}, {3, 9, ScalingField::Longitude2}};

} // namespace

ScalingDialog::ScalingDialog(ScalingDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent) {
    for (int number = 1; number <= ScalingDialogModel::kLabelCount; ++number) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        labels_[static_cast<std::size_t>(number - 1)] = label;
    }
    for (int f = 0; f < kScalingFieldCount; ++f) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kEditNames[f]));
        connect(edit, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { model_.SetText(ScalingField(f), text.toStdString()); });
        edits_[static_cast<std::size_t>(f)] = edit;
    }

    auto* grid = new QGridLayout;
    int line = 0;
    const auto addPoint = [&](int heading, const Row(&rows)[3]) {
        grid->addWidget(labels_[static_cast<std::size_t>(heading - 1)], line++, 0, 1, 3);
        for (const Row& row : rows) {
            grid->addWidget(labels_[static_cast<std::size_t>(row.nameLabel - 1)], line, 0);
            if (row.letterLabel != 0) {
                grid->addWidget(labels_[static_cast<std::size_t>(row.letterLabel - 1)], line, 1);
            }
            grid->addWidget(Edit(row.field), line++, 2);
        }
    };
    addPoint(5, kPointOneRows);
    addPoint(6, kPointTwoRows);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(OkCancelHelpRow());
}

void ScalingDialog::ShowModel() {
    for (int number = 1; number <= ScalingDialogModel::kLabelCount; ++number) {
        labels_[static_cast<std::size_t>(number - 1)]->setText(FromUtf8(model_.LabelText(number)));
    }
    for (int f = 0; f < kScalingFieldCount; ++f) {
        ShowText(Edit(ScalingField(f)), model_.Text(ScalingField(f)));
        Edit(ScalingField(f))->setEnabled(model_.Enabled(ScalingField(f)));
    }
    Edit(model_.Focus())->setFocus();
}

} // namespace korvane
