#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/view/canvas.h"
#include "ui/printing/qt_print_output.h"

using namespace korvane;

// The system's print dialog as the print command shows it, on a machine without printers:
// the PDF file is offered instead of nothing, and the page goes into it.
class SystemPrintersTest : public QObject {
    Q_OBJECT
private slots:
    void withoutPrintersThePrintDialogOffersAPdfFileAndItsHelp() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            QSKIP("this machine has printers");
        }
        QTemporaryDir home;
        qputenv("HOME", QFile::encodeName(home.path()));
        bool helped = false;
        SystemPrinters printers(nullptr, [&helped] { helped = true; });

        bool seen = false;
        QPrintDialog::PrintDialogOptions options;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            seen = true;
            options = dialog->options();
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (buttons != nullptr && buttons->button(QDialogButtonBox::Help) != nullptr) {
                buttons->button(QDialogButtonBox::Help)->click();
            }
            dialog->accept();
        });
        PrinterChoice choice{"Büro", true};
        QVERIFY(printers.ChoosePrinter(choice));
        QVERIFY(seen);
        QVERIFY(helped);
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
        // A file is no printer to remember; the orientation stays as it was asked for.
        QCOMPARE(choice.printer, std::string());
        QVERIFY(choice.landscape);

        PageDevice device;
        std::string error;
        QVERIFY(printers.PrintDocument(
            [&device](Canvas& canvas, const PageDevice& page) {
                device = page;
                canvas.Line({0, 0}, {page.page.width, page.page.height}, Pen{});
            },
            error));
        QFile pdf(home.filePath(QStringLiteral("Korvane.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // Landscape: the sheet is wider than high, in pixels of the printer's own resolution.
        QVERIFY(device.dpiX >= 300.0);
        QVERIFY(device.page.width > device.page.height);
        qunsetenv("HOME");
    }
};

QTEST_MAIN(SystemPrintersTest)
#include "system_printers_test.moc"
