/*
 * Tests QtBitmapImages, which loads bitmap files into 32-bit pixel views and writes the
 * clipboard's picture as a bitmap file. It must refuse files that are cut short, of another
 * format, missing, over its byte limit or too large to scale. Before each test, init rebuilds a
 * 300 × 200 red picture with one distinct corner pixel, so row order and line stride can be
 * checked. The last test runs a TBtnForm startup with a broken bitmap and reads back which message
 * codes were answered.
 */
#include <QtTest>

#include <QClipboard>
#include <QTemporaryDir>

#include <string>

#include "ui/shell/btn_form.h"
#include "ui/view/qt_bitmap_images.h"

using korvane::QtBitmapImages;

namespace {

// Writes the image in the given Qt format under the given name in the temporary directory and
// returns the path as the std::string that Load takes.
std::string Saved(const QTemporaryDir& directory, const char* name, const QImage& image, const char* format) {
    const QString path = directory.filePath(QString::fromLatin1(name));
    image.save(path, format);
    return path.toStdString();
}

void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    // QVERIFY in a void helper returns only from the helper, so a failed open is reported but the
    // calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class QtBitmapImagesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        picture_ = QImage(300, 200, QImage::Format_RGB32);
        picture_.fill(qRgb(200, 30, 40));
        picture_.setPixel(299, 199, qRgb(1, 2, 3));
    }

    void aBitmapIsHeldAsThirtyTwoBitPixels() {
        QTemporaryDir directory;
        QtBitmapImages images;
        const auto image = images.Load(Saved(directory, "karte.bmp", picture_, "BMP"));
        QVERIFY(image);
        const korvane::BitmapView view = image->View();
        QCOMPARE(view.width, 300);
        QCOMPARE(view.height, 200);
        // The mask drops the alpha byte, so only the colour is compared, whatever alpha Load
        // stores.
        QCOMPARE(view.pixels[0] & 0xFFFFFFu, qRgb(200, 30, 40) & 0xFFFFFFu);
        // The last pixel is found through wordsPerLine, the line stride in 32-bit words, so this
        // one check tests both the stride and the row order.
        QCOMPARE(view.pixels[199 * view.wordsPerLine + 299] & 0xFFFFFFu, qRgb(1, 2, 3) & 0xFFFFFFu);
    }

    void whatIsNoWholeBitmapOrTooLargeIsRefused() {
        QTemporaryDir directory;
        QtBitmapImages images;
        const std::string whole = Saved(directory, "karte.bmp", picture_, "BMP");
        const std::string cut = directory.filePath(QStringLiteral("halb.bmp")).toStdString();
        // This is the valid file cut short by its last byte.
        WriteBytes(cut, ReadBytes(whole).left(ReadBytes(whole).size() - 1));
        const std::string text = directory.filePath(QStringLiteral("text.bmp")).toStdString();
        WriteBytes(text, "Das ist kein Bild");
        QVERIFY(!images.Load(cut));
        QVERIFY(!images.Load(text));
        QVERIFY(!images.Load(Saved(directory, "png.bmp", picture_, "PNG")));
        QVERIFY(!images.Load(directory.filePath(QStringLiteral("fehlt.bmp")).toStdString()));
        // 300 × 200 pixels of 4 bytes do not fit 200 000 bytes.
        QVERIFY(!QtBitmapImages(200000).Load(whole));
        // The picture needs exactly 300 × 200 × 4 = 240 000 bytes, so a limit equal to that need
        // is enough.
        QVERIFY(QtBitmapImages(240000).Load(whole));
        // A run-length encoded header claiming 40 000 pixels a side: too wide to scale.
        QByteArray huge = ReadBytes(whole).left(54);
        // put writes a value little-endian over four bytes at an offset in the 54-byte BMP header:
        // width at 18, height at 22, bit count at 28 and compression at 30, where 1 means RLE8.
        const auto put = [&huge](int at, quint32 value) {
            for (int i = 0; i < 4; ++i) {
                huge[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
            }
        };
        put(18, 40000);
        put(22, 100);
        // The four bytes written at 28 also zero bytes 30 and 31, so the compression has to be put
        // after the bit count.
        put(28, 8);
        put(30, 1);
        huge.append(64, '\0');
        const std::string hugePath = directory.filePath(QStringLiteral("riesig.bmp")).toStdString();
        WriteBytes(hugePath, huge);
        QVERIFY(!images.Load(hugePath));
    }

    void theClipboardsBitmapIsWrittenAsABitmapFile() {
        QTemporaryDir directory;
        QtBitmapImages images;
        // Clearing first makes sure the empty-clipboard check does not depend on what an earlier
        // run left there.
        QGuiApplication::clipboard()->clear();
        QVERIFY(!images.ClipboardHasBitmap());
        QGuiApplication::clipboard()->setImage(picture_);
        QVERIFY(images.ClipboardHasBitmap());
        const std::string path = directory.filePath(QStringLiteral("bild.bmp")).toStdString();
        const auto held = images.SaveClipboardBitmap(path);
        QVERIFY(held);
        QCOMPARE(held->Size(), (korvane::PixelSize{300, 200}));
        // Reading the file back as BMP and checking the corner pixel shows that the whole picture
        // was written, not just its size.
        QCOMPARE(QImage(QString::fromStdString(path), "BMP").pixel(299, 199), qRgb(1, 2, 3));
        // A path inside a missing subdirectory cannot be written, and the save reports this with a
        // result that tests false.
        QVERIFY(
            !images.SaveClipboardBitmap(directory.filePath(QStringLiteral("fehlt/bild.bmp")).toStdString()));
        // A picture wider than a calibration can hold does not become a map, nor a file.
        QImage wide(32768, 2, QImage::Format_RGB32);
        wide.fill(Qt::white);
        QGuiApplication::clipboard()->setImage(wide);
        const std::string widePath = directory.filePath(QStringLiteral("breit.bmp")).toStdString();
        QVERIFY(!images.SaveClipboardBitmap(widePath));
        QVERIFY(!QFile::exists(QString::fromStdString(widePath)));
    }

    void theWindowRefusesABrokenBitmapWithMessage213() {
        QTemporaryDir directory;
        const std::string text = directory.filePath(QStringLiteral("kaputt.bmp")).toStdString();
        WriteBytes(text, "Das ist kein Bild");
        // The ini file lies in the empty temporary directory, and the path of the broken bitmap is
        // handed to the window.
        korvane::TBtnForm window(directory.filePath(QStringLiteral("Korvane.INI")).toStdString(), {}, text,
                                 true);
        window.RunStartUp();
        // The startup answered exactly one message, code 213, and left no bitmap open and no map
        // area shown.
        QCOMPARE(window.Dialogs().AnsweredCodes(), std::vector<int>{213});
        QVERIFY(!window.Core().State().BitmapOpen);
        QVERIFY(!window.Core().State().mapAreaShown);
    }

private:
    QImage picture_;
};

QTEST_MAIN(QtBitmapImagesTest)
#include "qt_bitmap_images_test.moc"
