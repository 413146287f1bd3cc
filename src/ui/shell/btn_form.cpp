#include "ui/shell/btn_form.h"

namespace korvane {

TBtnForm::TBtnForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("BtnForm");
    setWindowTitle(QStringLiteral("Korvane 1.02 "));
    setMinimumSize(465, 410);
}

} // namespace korvane
