/*
 * Builds the Qt form over PointDialogModel for one point: six line edits, labels for date, time
 * and system, the zone row, two radio buttons for waypoint or track mode, and a confirm box. Each
 * edit and choice goes straight into the model. ShowModel writes the model's texts, enabled
 * states, zone visibility, checked mode and focus back into the widgets, so the model decides what
 * the form shows. An event filter on the identifier and description edits swallows typed
 * characters the model does not allow.
 */
#include "ui/calibration/point_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// Names are in PointField order; the constructor indexes this table by field number, so its order
// must match the enum.
constexpr std::array<const char*, kPointFieldCount> kEditNames = {"Edit_idnt",   "Edit_Beschr", "Edit_Zone",
                                                                  "Edit_Breite", "Edit_Laenge", "Edit_Hoehe"};

} // namespace

PointDialog::PointDialog(PointDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent),
      zoneLabel_(new QLabel(FromUtf8(PointDialogModel::kZoneLabel), this)), systemName_(new QLabel(this)),
      date_(new QLabel(this)), time_(new QLabel(this)),
      waypoint_(new QRadioButton(FromUtf8(PointDialogModel::kWaypointChoice), this)),
      track_(new QRadioButton(FromUtf8(PointDialogModel::kTrackChoice), this)),
      confirm_(new QCheckBox(FromUtf8(PointDialogModel::kConfirmChoice), this)) {
    // Each field is made by casting 0 to kPointFieldCount - 1 to PointField, which assumes the
    // enum's values run on from 0 without gaps.
    for (int index = 0; index < kPointFieldCount; ++index) {
        const auto field = static_cast<PointField>(index);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kEditNames[static_cast<std::size_t>(index)]));
        // A maximum length of 0 or less leaves QLineEdit's default limit in place.
        if (PointDialogModel::MaxLength(field) > 0) {
            edit->setMaxLength(PointDialogModel::MaxLength(field));
        }
        connect(edit, &QLineEdit::textEdited, this, [this, field, edit](const QString& text) {
            // The model gets the typed text as UTF-8 bytes, and its own version of the text is
            // then shown back. The cursor position is saved and restored around that rewrite.
            model_.SetText(field, text.toStdString());
            const int cursor = edit->cursorPosition();
            ShowText(edit, model_.Text(field));
            edit->setCursorPosition(cursor);
        });
        edits_[static_cast<std::size_t>(index)] = edit;
    }
    // Only the identifier and description edits pass through the key filter below.
    Edit(PointField::Identifier)->installEventFilter(this);
    Edit(PointField::Description)->installEventFilter(this);
    zoneLabel_->setObjectName(QStringLiteral("Label12"));
    systemName_->setObjectName(QStringLiteral("Label14"));
    date_->setObjectName(QStringLiteral("Label9"));
    time_->setObjectName(QStringLiteral("Label11"));
    waypoint_->setObjectName(QStringLiteral("RadioButtonWeg"));
    track_->setObjectName(QStringLiteral("RadioButtonPfad"));
    confirm_->setObjectName(QStringLiteral("CheckBox1"));

    const auto label = [this](int number, std::string_view text) {
        auto* created = new QLabel(FromUtf8(text), this);
        created->setObjectName(QStringLiteral("Label%1").arg(number));
        return created;
    };
    auto* grid = new QGridLayout;
    // Most captions span columns 0 and 1; latitude and longitude split them into a caption and a
    // symbol.
    grid->addWidget(label(4, PointDialogModel::kIdentifierLabel), 0, 0, 1, 2);
    grid->addWidget(Edit(PointField::Identifier), 0, 2);
    grid->addWidget(label(6, PointDialogModel::kDescriptionLabel), 1, 0, 1, 2);
    grid->addWidget(Edit(PointField::Description), 1, 2, 1, 2);
    grid->addWidget(label(1, PointDialogModel::kDateLabel), 2, 0, 1, 2);
    grid->addWidget(date_, 2, 2);
    grid->addWidget(label(10, PointDialogModel::kTimeLabel), 3, 0, 1, 2);
    grid->addWidget(time_, 3, 2);
    grid->addWidget(label(13, PointDialogModel::kSystemLabel), 4, 0, 1, 2);
    grid->addWidget(systemName_, 4, 2);
    grid->addWidget(zoneLabel_, 5, 0, 1, 2);
    grid->addWidget(Edit(PointField::Zone), 5, 2);
    grid->addWidget(label(3, PointDialogModel::kLatitudeLabel), 6, 0);
    grid->addWidget(label(8, PointDialogModel::kLatitudeSymbol), 6, 1);
    grid->addWidget(Edit(PointField::Latitude), 6, 2, 1, 2);
    grid->addWidget(label(5, PointDialogModel::kLongitudeLabel), 7, 0);
    grid->addWidget(label(7, PointDialogModel::kLongitudeSymbol), 7, 1);
    grid->addWidget(Edit(PointField::Longitude), 7, 2, 1, 2);
    grid->addWidget(label(2, PointDialogModel::kHeightLabel), 8, 0, 1, 2);
    grid->addWidget(Edit(PointField::Height), 8, 2);
    grid->addWidget(label(15, PointDialogModel::kHeightUnit), 8, 3);

    auto* choices = new QHBoxLayout;
    choices->addWidget(waypoint_);
    choices->addWidget(track_);
    choices->addWidget(confirm_);
    choices->addStretch();
    // After a mode change, ShowModel reads everything the form shows from the model again.
    connect(waypoint_, &QRadioButton::clicked, this, [this] {
        model_.SelectMode(kPointModeWaypoint);
        ShowModel();
    });
    connect(track_, &QRadioButton::clicked, this, [this] {
        model_.SelectMode(kPointModeTrack);
        ShowModel();
    });
    // The confirm box only passes its state to the model; the form is not redrawn.
    connect(confirm_, &QCheckBox::toggled, this, [this](bool ticked) { model_.SetConfirm(ticked); });

    auto* fields = new QVBoxLayout;
    fields->addLayout(grid);
    fields->addLayout(choices);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(StandardButtonColumn());
}

bool PointDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // text() is what the key would type. It is empty for keys such as arrows, which pass
        // unfiltered.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty()) {
            const char32_t key = text.toUcs4().front();
            // Editing keys (backspace, delete) are no characters the field could take.
            const bool typed = key >= 31 && key != 127;
            const bool allowed = watched == Edit(PointField::Identifier)
                                     ? PointDialogModel::IdentifierKeyAllowed(key)
                                     : PointDialogModel::DescriptionKeyAllowed(key);
            if (typed && !allowed) {
                // Returning true swallows the key, so the edit never receives the character.
                return true;
            }
        }
    }
    // Every other event goes on to ModelDialog's own filtering.
    return ModelDialog::eventFilter(watched, event);
}

void PointDialog::ShowModel() {
    for (int index = 0; index < kPointFieldCount; ++index) {
        const auto field = static_cast<PointField>(index);
        ShowText(Edit(field), model_.Text(field));
        Edit(field)->setEnabled(model_.FieldEnabled(field));
    }
    // The zone caption and its edit are hidden or shown together.
    const bool zone = model_.ZoneShown();
    zoneLabel_->setVisible(zone);
    Edit(PointField::Zone)->setVisible(zone);
    systemName_->setText(FromUtf8(model_.SystemName()));
    date_->setText(FromUtf8(model_.DateText()));
    time_->setText(FromUtf8(model_.TimeText()));
    waypoint_->setEnabled(model_.WaypointEnabled());
    track_->setEnabled(model_.TrackEnabled());
    (model_.Mode() == kPointModeWaypoint ? waypoint_ : track_)->setChecked(true);
    confirm_->setEnabled(model_.ConfirmEnabled());
    confirm_->setChecked(model_.Confirm());
    // Focus is set last, after the enabled states have been applied.
    Edit(model_.Focus())->setFocus();
}

} // namespace korvane
