/*
 * Builds the recording-interval window over a RecordDialogModel and keeps the two in step. Each
 * spin editor and check box writes its change straight into the model, and ShowModel copies the
 * model's values and focused control back into the widgets. Key presses in the three spin editors
 * pass through eventFilter, which first tells the model which editor has the key and then lets the
 * model decide what Enter and Escape do.
 */
#include "ui/gps/record_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// Range and step come from the model's constants, so the editor clamps typed and stepped values to
// the model's bounds; `number` makes the names SpinEdit1 to SpinEdit3.
QSpinBox* SpinEdit(const RecordDialogModel::SpinRange& range, int number, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("SpinEdit%1").arg(number));
    spin->setRange(range.minimum, range.maximum);
    spin->setSingleStep(range.step);
    return spin;
}

} // namespace

TZeitinterval::TZeitinterval(RecordDialogModel& model, MessageBoxes& dialogs, QWidget* parent)
    : ModelDialog(model, dialogs, parent), hours_(SpinEdit(RecordDialogModel::kHoursRange, 1, this)),
      minutes_(SpinEdit(RecordDialogModel::kMinutesRange, 2, this)),
      seconds_(SpinEdit(RecordDialogModel::kSecondsRange, 3, this)),
      save_(new QCheckBox(FromUtf8(RecordDialogModel::kSaveLabel), this)),
      plot_(new QCheckBox(FromUtf8(RecordDialogModel::kPlotLabel), this)) {
    using Model = RecordDialogModel;
    save_->setObjectName(QStringLiteral("CheckBox1"));
    plot_->setObjectName(QStringLiteral("CheckBox2"));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(group);
    auto* caption = new QLabel(FromUtf8(Model::kIntervalLabel), group);
    caption->setObjectName(QStringLiteral("Label1"));
    // The caption spans all six columns of row 0; the loop fills row 1 with editor and unit pairs:
    // hours in columns 0 and 1, minutes in 2 and 3, seconds in 4 and 5.
    grid->addWidget(caption, 0, 0, 1, 6);
    int column = 0;
    int labelNumber = 2;
    for (const auto& [spin, unit] :
         {std::pair{hours_, Model::kHoursLabel}, std::pair{minutes_, Model::kMinutesLabel},
          std::pair{seconds_, Model::kSecondsLabel}}) {
        auto* label = new QLabel(FromUtf8(unit), group);
        label->setObjectName(QStringLiteral("Label%1").arg(labelNumber++));
        label->setBuddy(spin);
        grid->addWidget(spin, 1, column++);
        grid->addWidget(label, 1, column++);
        // Only these three editors get the filter, so eventFilter sees key presses from them
        // alone.
        spin->installEventFilter(this);
    }

    connect(hours_, &QSpinBox::valueChanged, this, [this](int value) { model_.SetHours(value); });
    connect(minutes_, &QSpinBox::valueChanged, this, [this](int value) { model_.SetMinutes(value); });
    connect(seconds_, &QSpinBox::valueChanged, this, [this](int value) { model_.SetSeconds(value); });
    connect(save_, &QCheckBox::toggled, this, [this](bool on) { model_.SetSave(on); });
    connect(plot_, &QCheckBox::toggled, this, [this](bool on) { model_.SetPlot(on); });

    auto* fields = new QVBoxLayout;
    fields->addWidget(group);
    fields->addWidget(save_);
    fields->addWidget(plot_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(StandardButtonColumn());
    // The window keeps the layout's preferred size and cannot be resized.
    setFixedSize(sizeHint());
}

void TZeitinterval::ShowModel() {
    hours_->setValue(model_.Hours());
    minutes_->setValue(model_.Minutes());
    seconds_->setValue(model_.Seconds());
    save_->setChecked(model_.Save());
    plot_->setChecked(model_.Plot());
    // The focus goes to whichever control the model names, so a reopened window starts where the
    // model says.
    ControlWidget(model_.Focus())->setFocus();
}

bool TZeitinterval::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return ModelDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    using Control = RecordDialogModel::Control;
    // The model is told which editor holds the key before it is asked about Enter or Escape.
    // Anything that is neither the hours nor the minutes editor counts as seconds, which holds
    // because only the three editors carry the filter.
    model_.SetFocus(watched == hours_     ? Control::Hours
                    : watched == minutes_ ? Control::Minutes
                                          : Control::Seconds);
    // When the model takes Enter, the focus moves to the control it now names and the key stops
    // here; otherwise the key goes on to the base class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && model_.EnterPressed()) {
        ControlWidget(model_.Focus())->setFocus();
        return true;
    }
    if (key == Qt::Key_Escape && model_.EscapePressed()) {
        reject();
        return true;
    }
    return ModelDialog::eventFilter(watched, event);
}

QWidget* TZeitinterval::ControlWidget(RecordDialogModel::Control control) const {
    using Control = RecordDialogModel::Control;
    switch (control) {
    case Control::Hours:
        return hours_;
    case Control::Minutes:
        return minutes_;
    case Control::Seconds:
        return seconds_;
    case Control::Save:
        return save_;
    case Control::Plot:
        return plot_;
    }
    // A Control value outside the listed cases falls back to the hours editor.
    return hours_;
}

} // namespace korvane
