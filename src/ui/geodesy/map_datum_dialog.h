#pragma once

#include "core/geodesy/map_datum_dialog_model.h"
#include "ui/shell/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvane {

// The window "Kartendatum" over a MapDatumDialogModel that the caller has activated: the
// datum list, its region, shifts and ellipsoid with axis and inverse flattening. It only shows
// the tables; "OK" stays disabled and "Abbrechen" closes it.
class MapDatumDialog : public ModelDialog<MapDatumDialogModel> {
    Q_OBJECT
public:
    MapDatumDialog(MapDatumDialogModel& model, MessageBoxes& dialogs, QWidget* parent = nullptr);

protected:
    void ShowModel() override;

private:
    void ShowDatum();
    void ShowEllipsoid();

    QComboBox* datums_;
    QPlainTextEdit* region_;
    QLineEdit* dx_;
    QLineEdit* dy_;
    QLineEdit* dz_;
    QComboBox* ellipsoids_;
    QLineEdit* axis_;
    QLineEdit* inverseFlattening_;
    QCheckBox* convert_;
    QPushButton* ok_;
};

} // namespace korvane
