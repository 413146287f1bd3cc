#include <QApplication>

#include "ui/shell/btn_form.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane");
    korvane::TBtnForm window;
    window.show();
    return QApplication::exec();
}
