#pragma once

#include <QComboBox>

#include "core/model/object_combo.h"

namespace korvane {

// The toolbar's object combo box (ComboBox1), drawn by us: every item 12 pixels high, its text
// in the object's colour on white. It shows what the core's ObjectCombo holds; changes made
// there raise no change event here, only the user's own picks do (activated).
class TObjectComboBox : public QComboBox, public ObjectComboListener {
    Q_OBJECT
public:
    TObjectComboBox(ObjectCombo& combo, QWidget* parent = nullptr);
    ~TObjectComboBox() override;

    void ObjectComboChanged() override;
    // The colour the item at `index` is drawn in.
    QColor ItemColor(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ObjectCombo& combo_;
};

} // namespace korvane
