/*
 * Lays out the scaling window as two blocks of three rows, one per reference point, with a
 * check-point part below, and mirrors ScalingDialogModel in it. Each edit sends typed text to the
 * model under its ScalingField. The waypoint box and the table selection call the model and then
 * ShowModel, while the three buttons go through Press to Finish. ShowModel rewrites every label,
 * field, table row and button state from the model. ShowRows rebuilds the table with its signals
 * blocked, so the rebuild is not reported back as a selection. The waypoint box is filled only in
 * showEvent.
 */
#include "ui/calibration/scaling_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// The widget names of the fields, in the order of ScalingField.
constexpr const char* kEditNames[kScalingFieldCount] = {"Zonen_Edit1", "Breite_Edit1", "Laenge_Edit1",
                                                        "Zonen_Edit2", "Breite_Edit2", "Laenge_Edit2"};

// One row of a point's block: its name label, the Greek letter label (0: none) and the field.
struct Row {
    // The number N of the widget LabelN, which is index N - 1 of labels_.
    int nameLabel;
    int letterLabel;
    ScalingField field;
};

// Point 1, then point 2, each below its heading (Label5 and Label6).
constexpr Row kPointOneRows[] = {
    {12, 0, ScalingField::Zone1}, {1, 8, ScalingField::Latitude1}, {2, 7, ScalingField::Longitude1}};
// Point 2 uses its own label numbers in the same zone, latitude, longitude order as point 1, so
// both blocks line up.
constexpr Row kPointTwoRows[] = {
    {11, 0, ScalingField::Zone2}, {4, 10, ScalingField::Latitude2}, {3, 9, ScalingField::Longitude2}};

} // namespace

ScalingDialog::ScalingDialog(ScalingDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent) {
    // Labels are numbered from 1 as in their object names; their texts are set later from the
    // model in ShowModel.
    for (int number = 1; number <= ScalingDialogModel::kLabelCount; ++number) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        labels_[static_cast<std::size_t>(number - 1)] = label;
    }
    // f is captured by value, so each edit reports its own ScalingField to the model.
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
        // The heading spans all three columns.
        grid->addWidget(labels_[static_cast<std::size_t>(heading - 1)], line++, 0, 1, 3);
        for (const Row& row : rows) {
            grid->addWidget(labels_[static_cast<std::size_t>(row.nameLabel - 1)], line, 0);
            // Zone rows have no letter label, so column 1 stays empty on those lines.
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
    // CheckPointPart also sets checkPoints_, table_, warning_, waypointLabel_, waypoints_ and
    // buttons_, which ShowModel reads, so it must run here before any ShowModel.
    layout->addWidget(CheckPointPart());
    layout->addLayout(OkCancelHelpRow());
}

// The part for reference points beyond the second, shown from the second point on.
QWidget* ScalingDialog::CheckPointPart() {
    checkPoints_ = new QWidget(this);
    auto* layout = new QVBoxLayout(checkPoints_);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* waypointRow = new QHBoxLayout;
    waypointLabel_ = new QLabel(QStringLiteral("Position von Wegpunkt:"), checkPoints_);
    waypoints_ = new QComboBox(checkPoints_);
    waypoints_->setObjectName(QStringLiteral("Wegpunkt_Box"));
    waypointRow->addWidget(waypointLabel_);
    waypointRow->addWidget(waypoints_, 1);
    layout->addLayout(waypointRow);
    // Entry 0 is the blank item added first in showEvent, so entry i stands for the model's
    // waypoint i - 1. For example, index 2 takes waypoint 1, and choosing the blank does nothing.
    connect(waypoints_, &QComboBox::activated, this, [this](int index) {
        if (index > 0) {
            model_.TakeWaypoint(static_cast<std::size_t>(index - 1));
            ShowModel();
        }
    });

    // Six columns, one for each string of a ReferenceRow in the order ShowRows fills them.
    table_ = new QTableWidget(0, 6, checkPoints_);
    table_->setObjectName(QStringLiteral("Passpunkte"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("x"), QStringLiteral("y"),
                                       QStringLiteral("Breite"), QStringLiteral("Länge"),
                                       QStringLiteral("Abweichung")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are read-only: a row is only chosen, and the choice goes to the model.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> chosen = table_->selectedItems();
        // An empty selection is sent as -1, the value ShowRows reads back as no selected row.
        model_.SelectRow(chosen.isEmpty() ? -1 : chosen.front()->row());
        // ShowModel rebuilds the table, but ShowRows blocks its signals, so this handler is not
        // reentered.
        ShowModel();
    });
    layout->addWidget(table_);

    warning_ = new QLabel(checkPoints_);
    warning_->setObjectName(QStringLiteral("Label_Warnung"));
    warning_->setStyleSheet(QStringLiteral("color: #b00000"));
    warning_->setWordWrap(true);
    layout->addWidget(warning_);

    auto* buttonRow = new QHBoxLayout;
    // Stored in the order of ScalingControl, which the connect loop below and ShowModel use as the
    // index.
    buttons_ = {AddButton(buttonRow, "Button_Weiter", "Weiterer Punkt"),
                AddButton(buttonRow, "Button_Entfernen", "Entfernen"),
                AddButton(buttonRow, "Button_NeuKlicken", "Neu klicken")};
    buttonRow->addStretch();
    for (const ScalingControl control :
         {ScalingControl::MorePoints, ScalingControl::RemovePoint, ScalingControl::ClickAgain}) {
        connect(buttons_[static_cast<std::size_t>(control)], &QPushButton::clicked, this,
                [this, control] { Press(control); });
    }
    layout->addLayout(buttonRow);
    return checkPoints_;
}

// The loaded waypoints are listed once each time the window opens: there may be thousands.
void ScalingDialog::showEvent(QShowEvent* event) {
    {
        // Keeps the box's signals quiet while its items are cleared and rebuilt.
        const QSignalBlocker quiet(waypoints_);
        waypoints_->clear();
        // The blank first entry is the index 0 that the activated handler ignores.
        waypoints_->addItem(QString());
        for (const WaypointChoice& choice : model_.Waypoints()) {
            waypoints_->addItem(FromUtf8(choice.ident));
        }
    }
    ModelDialog::showEvent(event);
}

void ScalingDialog::Press(ScalingControl control) {
    // The model decides what the button does and whether the window ends; dialogs_ carries its
    // messages.
    Finish(model_.Click(control, dialogs_));
}

void ScalingDialog::ShowRows() {
    // Blocks itemSelectionChanged while the rows and the selection are rewritten, so the handler
    // does not send them back to the model.
    const QSignalBlocker quiet(table_);
    const std::vector<ReferenceRow>& rows = model_.Rows();
    // setRowCount drops surplus rows and adds missing ones; every cell is then replaced with a new
    // item.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ReferenceRow& row = rows[r];
        // Pointers into the row list the six strings in column order without copying them.
        const std::array<const std::string*, 6> cells = {&row.number,   &row.x,         &row.y,
                                                         &row.latitude, &row.longitude, &row.residual};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(FromUtf8(*cells[c]));
            // The point that misses its calibration most stands out.
            QFont font = item->font();
            font.setBold(row.worst);
            item->setFont(font);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // A negative SelectedRow means no row is chosen.
    if (model_.SelectedRow() >= 0) {
        table_->selectRow(model_.SelectedRow());
    } else {
        table_->clearSelection();
    }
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

    checkPoints_->setVisible(model_.Step() >= 4);
    ShowRows();
    warning_->setText(FromUtf8(model_.Warning()));
    warning_->setVisible(!model_.Warning().empty());
    // With no loaded waypoints, the box and its label are hidden.
    const bool anyWaypoint = !model_.Waypoints().empty();
    waypointLabel_->setVisible(anyWaypoint);
    waypoints_->setVisible(anyWaypoint);
    // Each button's enabled state comes from the model for its ScalingControl.
    for (const ScalingControl control :
         {ScalingControl::MorePoints, ScalingControl::RemovePoint, ScalingControl::ClickAgain}) {
        buttons_[static_cast<std::size_t>(control)]->setEnabled(model_.Enabled(control));
    }
}

} // namespace korvane
