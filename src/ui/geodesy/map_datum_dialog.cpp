/*
 * Shows a MapDatumDialogModel in a grid: a datum list and its region, three shifts in metres, an
 * ellipsoid list with its axis and inverse flattening, and a conversion check box, above OK,
 * Abbrechen and Hilfe. A choice in either list goes to the model by index. ShowDatum or
 * ShowEllipsoid then writes the model's texts and enabled states back into the fields. Both set
 * the list index under a signal blocker, so writing back does not loop into the model again.
 */
#include "ui/geodesy/map_datum_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/geodesy/geodetic_tables.h"
#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// Gives the label the object name Label followed by the number, as Label6 for 6.
QLabel* NamedLabel(std::string_view text, int number, QWidget* parent) {
    auto* label = new QLabel(FromUtf8(text), parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    return label;
}

// Gives the edit the object name Edit followed by the number; the constructor numbers dx_ through
// inverseFlattening_ from 1 to 5.
QLineEdit* NamedEdit(int number, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    return edit;
}

} // namespace

MapDatumDialog::MapDatumDialog(MapDatumDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), datums_(new QComboBox(this)), region_(new QPlainTextEdit(this)),
      dx_(NamedEdit(1, this)), dy_(NamedEdit(2, this)), dz_(NamedEdit(3, this)),
      ellipsoids_(new QComboBox(this)), axis_(NamedEdit(4, this)), inverseFlattening_(NamedEdit(5, this)),
      convert_(new QCheckBox(FromUtf8(MapDatumDialogModel::kConvertCaption), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)) {
    datums_->setObjectName(QStringLiteral("ComboBox1"));
    // The lists are filled in table order, so a list index is the index into Datums() or
    // Ellipsoids() that the model receives.
    for (const TDatum& datum : Datums()) {
        datums_->addItem(FromUtf8(datum.Name));
    }
    ellipsoids_->setObjectName(QStringLiteral("ComboBox2"));
    for (const TEllipsoid& ellipsoid : Ellipsoids()) {
        ellipsoids_->addItem(FromUtf8(ellipsoid.Name));
    }
    region_->setObjectName(QStringLiteral("Memo1"));
    // Keeps the region box to about four text lines.
    region_->setMaximumHeight(region_->fontMetrics().lineSpacing() * 4);
    convert_->setObjectName(QStringLiteral("CheckBox1"));
    connect(datums_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.SelectDatum(index);
        ShowDatum();
    });
    connect(ellipsoids_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.SelectEllipsoid(index);
        ShowEllipsoid();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(NamedLabel(MapDatumDialogModel::kDatumLabel, 6, this), 0, 0);
    // The lists and the region box span columns 1 and 2, across both the edits and their unit
    // labels.
    grid->addWidget(datums_, 0, 1, 1, 2);
    grid->addWidget(NamedLabel(MapDatumDialogModel::kRegionLabel, 7, this), 1, 0, Qt::AlignTop);
    grid->addWidget(region_, 1, 1, 1, 2);
    // Places a caption in column 0 and its edit in column 1, plus a metres label in column 2
    // unless unitNumber is 0; the inverse flattening row passes 0 because it has no unit.
    const auto addValueRow = [&](int row, std::string_view caption, int labelNumber, QLineEdit* edit,
                                 int unitNumber) {
        grid->addWidget(NamedLabel(caption, labelNumber, this), row, 0);
        grid->addWidget(edit, row, 1);
        if (unitNumber != 0) {
            grid->addWidget(NamedLabel(MapDatumDialogModel::kMetres, unitNumber, this), row, 2);
        }
    };
    addValueRow(2, MapDatumDialogModel::kDxLabel, 1, dx_, 8);
    addValueRow(3, MapDatumDialogModel::kDyLabel, 2, dy_, 9);
    addValueRow(4, MapDatumDialogModel::kDzLabel, 3, dz_, 10);
    grid->addWidget(NamedLabel(MapDatumDialogModel::kEllipsoidLabel, 12, this), 5, 0);
    grid->addWidget(ellipsoids_, 5, 1, 1, 2);
    addValueRow(6, MapDatumDialogModel::kAxisLabel, 4, axis_, 11);
    addValueRow(7, MapDatumDialogModel::kInverseFlatteningLabel, 5, inverseFlattening_, 0);
    grid->addWidget(convert_, 8, 1);

    // The buttons of this window carry their captions as names.
    ok_->setObjectName(QStringLiteral("Ok"));
    // OK is enabled only once, from the model's state at construction; ShowDatum and ShowEllipsoid
    // never touch it.
    ok_->setEnabled(model_.OkEnabled());
    // With autoDefault off, none of the three buttons becomes the default, so Enter in a field
    // presses none of them.
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { okClicked(); });
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton(QStringLiteral("Hilfe"), this);
    help->setObjectName(QStringLiteral("Hilfe"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(MapDatumDialogModel::kHelpContext); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void MapDatumDialog::ShowModel() {
    ShowDatum();
}

void MapDatumDialog::ShowDatum() {
    // One flag enables the shifts, the region and the ellipsoid list together.
    const bool user = model_.DatumFieldsEnabled();
    for (QWidget* field : {static_cast<QWidget*>(dx_), static_cast<QWidget*>(dy_), static_cast<QWidget*>(dz_),
                           static_cast<QWidget*>(region_), static_cast<QWidget*>(ellipsoids_)}) {
        field->setEnabled(user);
    }
    {
        // Without the blocker, setCurrentIndex would emit currentIndexChanged, and the slot would
        // call SelectDatum and ShowDatum again.
        const QSignalBlocker blocker(datums_);
        datums_->setCurrentIndex(model_.SelectedDatum());
    }
    dx_->setText(FromUtf8(model_.DxText()));
    dy_->setText(FromUtf8(model_.DyText()));
    dz_->setText(FromUtf8(model_.DzText()));
    region_->setPlainText(FromUtf8(model_.RegionText()));
    // Comes last, so a datum change also refreshes the ellipsoid row from the model.
    ShowEllipsoid();
}

void MapDatumDialog::ShowEllipsoid() {
    {
        const QSignalBlocker blocker(ellipsoids_);
        ellipsoids_->setCurrentIndex(model_.SelectedEllipsoid());
    }
    const bool user = model_.EllipsoidFieldsEnabled();
    axis_->setEnabled(user);
    inverseFlattening_->setEnabled(user);
    axis_->setText(FromUtf8(model_.AxisText()));
    inverseFlattening_->setText(FromUtf8(model_.InverseFlatteningText()));
}

} // namespace korvane
