#pragma once

#include "core/gps/record_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QCheckBox;
class QSpinBox;

namespace korvane {

// The window "NMEA Daten aufzeichnen" (TZeitinterval) over a RecordDialogModel that the caller
// has activated: the interval in three spin editors (SpinEdit1 hours, SpinEdit2 minutes,
// SpinEdit3 seconds), "Speichern" (CheckBox1) and "Plotten" (CheckBox2). Enter in the minutes
// and seconds editors moves on, Escape there cancels, as the model says.
class TZeitinterval : public ModelDialog<RecordDialogModel> {
    Q_OBJECT
public:
    TZeitinterval(RecordDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    void ShowModel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* ControlWidget(RecordDialogModel::Control control) const;

    QSpinBox* hours_;
    QSpinBox* minutes_;
    QSpinBox* seconds_;
    QCheckBox* save_;
    QCheckBox* plot_;
};

} // namespace korvane
