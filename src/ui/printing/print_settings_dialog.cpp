/*
 * Builds the print settings window over a PrintSettingsModel and lets the model decide every
 * check, enabled state, text and scale entry. A click on any check box or radio button goes to the
 * model's Click and is followed by a full ShowModel, so the widgets always show the model's
 * decision rather than Qt's own toggling. The title edit and the scale box write their text into
 * the model as it changes, and the page count is refreshed from the model whenever the scale text
 * changes. okClicked records where the focus was before handing over to the base class.
 */
#include "ui/printing/print_settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

namespace {

constexpr std::array kCheckBoxes = {PrintSettingsControl::Netz1,        PrintSettingsControl::StatusZeile1,
                                    PrintSettingsControl::Farbe1,       PrintSettingsControl::Linienbreite,
                                    PrintSettingsControl::KarteDrucken, PrintSettingsControl::EntlangTrack};
constexpr std::array kRadios = {PrintSettingsControl::VollBild1, PrintSettingsControl::Ausschnitt1,
                                PrintSettingsControl::Im_Masstab1, PrintSettingsControl::Bereichd};
// Indexed by the control's enumerator value, so the names must follow PrintSettingsControl's
// order. ShowModel dereferences every slot of controls_, so each of the kPrintSettingsControlCount
// controls must appear in kCheckBoxes or kRadios.
constexpr std::array<const char*, kPrintSettingsControlCount> kObjectNames = {
    "Netz1",        "StatusZeile1", "Farbe1",      "Linienbreite", "KarteDrucken",
    "EntlangTrack", "VollBild1",    "Ausschnitt1", "Im_Masstab1",  "Bereichd"};

} // namespace

PrintSettingsDialog::PrintSettingsDialog(PrintSettingsModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), title_(new QLineEdit(this)), scale_(new QComboBox(this)),
      pages_(new QLabel(this)) {
    auto* group = new QGroupBox(FromUtf8(PrintSettingsModel::kGroupCaption), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    // Registers a button under its enumerator index and routes its clicks through the model.
    const auto makeControl = [&](PrintSettingsControl control, QAbstractButton* button) {
        const auto index = static_cast<std::size_t>(control);
        button->setObjectName(QString::fromLatin1(kObjectNames[index]));
        controls_[index] = button;
        // The model decides what a click does; the window only shows its decision.
        connect(button, &QAbstractButton::clicked, this, [this, control] {
            // A check box has already toggled itself when clicked fires; ShowModel then overwrites
            // that with the model's answer.
            model_.Click(control);
            ShowModel();
        });
    };
    for (const PrintSettingsControl control : kCheckBoxes) {
        makeControl(control, new QCheckBox(FromUtf8(PrintSettingsModel::ControlText(control)), this));
    }
    for (const PrintSettingsControl control : kRadios) {
        auto* radio = new QRadioButton(FromUtf8(PrintSettingsModel::ControlText(control)), group);
        // Exclusive choice is the model's: Qt's own would uncheck before the model is asked.
        radio->setAutoExclusive(false);
        makeControl(control, radio);
    }

    auto* titleLabel = new QLabel(FromUtf8(PrintSettingsModel::kTitleLabel), this);
    titleLabel->setObjectName(QStringLiteral("Label1"));
    titleLabel->setBuddy(title_);
    title_->setObjectName(QStringLiteral("Edit1"));
    title_->setMaxLength(static_cast<int>(PrintSettingsModel::kTitleCapacity));
    // textEdited fires only for the user's edits, not for text set by ShowModel, so showing the
    // model never writes back into it.
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.SetText(PrintSettingsField::Title, text.toStdString()); });

    scale_->setObjectName(QStringLiteral("Masstab1"));
    scale_->setEditable(true);
    // Typed scale text is not added to the list; the list comes only from the model's ScaleItems.
    scale_->setInsertPolicy(QComboBox::NoInsert);
    // currentTextChanged fires on typing and on picking an entry, so the page count follows each
    // keystroke without a full ShowModel.
    connect(scale_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        model_.SetText(PrintSettingsField::Scale, text.toStdString());
        pages_->setText(FromUtf8(model_.PageCountText()));
    });
    pages_->setObjectName(QStringLiteral("Seiten"));

    auto* checks = new QVBoxLayout;
    for (const PrintSettingsControl control : kCheckBoxes) {
        // EntlangTrack is left out of the left column; it sits in the group right below the scale
        // box.
        if (control != PrintSettingsControl::EntlangTrack) {
            checks->addWidget(Button(control));
        }
    }
    checks->addStretch();
    auto* areas = new QVBoxLayout(group);
    for (const PrintSettingsControl control : kRadios) {
        areas->addWidget(Button(control));
        // The scale box and EntlangTrack follow the "Im_Masstab1" radio button inside the group.
        if (control == PrintSettingsControl::Im_Masstab1) {
            areas->addWidget(scale_);
            areas->addWidget(Button(PrintSettingsControl::EntlangTrack));
        }
    }
    areas->addWidget(pages_);
    auto* options = new QHBoxLayout;
    options->addLayout(checks);
    options->addWidget(group);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(title_, 1);
    auto* fields = new QVBoxLayout;
    fields->addLayout(options);
    fields->addLayout(titleRow);
    auto* buttons = new QVBoxLayout;
    AddOkButton(buttons);
    AddCancelButton(buttons);
    AddHelpButton(buttons);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
}

void PrintSettingsDialog::ShowModel() {
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const auto control = static_cast<PrintSettingsControl>(index);
        controls_[index]->setChecked(model_.Checked(control));
        controls_[index]->setEnabled(model_.Enabled(control));
    }
    title_->setEnabled(model_.Enabled(PrintSettingsField::Title));
    ShowText(title_, model_.Text(PrintSettingsField::Title));
    scale_->setEnabled(model_.Enabled(PrintSettingsField::Scale));
    const std::vector<std::string>& items = model_.ScaleItems();
    // The list only grows while the window is open; the text is kept while the list changes.
    const QString text = FromUtf8(model_.Text(PrintSettingsField::Scale));
    // Without the blocker, adding the first item to an empty box would make it current and emit
    // currentTextChanged, overwriting the model's scale text with that item.
    const QSignalBlocker blocker(scale_);
    // Appends only the rows the box lacks: with 3 rows shown and 5 items in the model, rows 3 and
    // 4 are added.
    for (std::size_t row = static_cast<std::size_t>(scale_->count()); row < items.size(); ++row) {
        scale_->addItem(FromUtf8(items[row]));
    }
    // The edit text is set only when it differs, so a matching text is left as it is.
    if (scale_->currentText() != text) {
        scale_->setEditText(text);
    }
    // The blocked signal cannot refresh the page count, so it is set here.
    pages_->setText(FromUtf8(model_.PageCountText()));
}

void PrintSettingsDialog::okClicked() {
    const QWidget* focus = QApplication::focusWidget();
    // In an editable combo box the focus sits in its inner line edit, so both are compared.
    model_.SetScaleBoxFocused(focus != nullptr && (focus == scale_ || focus == scale_->lineEdit()));
    ModelDialog::okClicked();
}

} // namespace korvane
