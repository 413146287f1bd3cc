/*
 * Tests QtMapImages, which opens map pictures from files and from the clipboard, and the main
 * window's refusal of a broken bitmap. Before each test, init builds a 300 x 200 picture, and the
 * helpers in the anonymous namespace save it or raw bytes into a temporary directory. Open returns
 * nothing for a refused file; for an accepted one the test checks its Size and reads back pixels
 * with ReadPixels. The clipboard test saves the clipboard's bitmap with SaveClipboardBitmap and
 * opens the result again. The last test runs the window's start-up on a broken file and checks the
 * message code it answered.
 */
#include <QtTest>

#include <QClipboard>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ui/shell/btn_form.h"
#include "ui/view/qt_map_images.h"

using korvane::QtMapImages;

namespace {

// Saves the image under name with the given Qt format and returns its full path; the save result
// is not checked here, so a failed save shows later as Open refusing the file.
std::string Saved(const QTemporaryDir& directory, const char* name, const QImage& image, const char* format) {
    const QString path = directory.filePath(QString::fromLatin1(name));
    image.save(path, format);
    return path.toStdString();
}

// QVERIFY only returns from this void helper, so the caller carries on and a later check sees the
// missing file.
void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives an empty array.
QByteArray ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class QtMapImagesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot, so each starts from the same picture: red throughout except the
    // bottom-right pixel, which shows whether a read reached the last row and column.
    void init() {
        picture_ = QImage(300, 200, QImage::Format_RGB32);
        picture_.fill(qRgb(200, 30, 40));
        picture_.setPixel(299, 199, qRgb(1, 2, 3));
    }

    // Every kind of map reads the same picture, a part at a time, at its own size or reduced.
    void everyKindOfMapIsReadInPartsAtTheSizeShown() {
        QTemporaryDir directory;
        QtMapImages images;
        // The upper-case "KARTE.PNG" shows that the extension is accepted in either case.
        for (const auto& [name, format] : {std::pair{"karte.bmp", "BMP"}, std::pair{"KARTE.PNG", "PNG"}}) {
            const auto image = images.Open(Saved(directory, name, picture_, format));
            QVERIFY2(image, name);
            QCOMPARE(image->Size(), (korvane::PixelSize{300, 200}));
            std::vector<std::uint32_t> corner(4);
            // The part is given as left, top, right, bottom, so 298..300 by 198..200 is the 2 x 2
            // corner, and corner[3] is pixel (299,199).
            QVERIFY(image->ReadPixels({298, 198, 300, 200}, {2, 2}, corner));
            QCOMPARE(corner[0], qRgb(200, 30, 40));
            QCOMPARE(corner[3], qRgb(1, 2, 3));
            // The whole map in 3 x 2 pixels: the bottom right one samples the last 100 x 100.
            std::vector<std::uint32_t> reduced(6);
            QVERIFY(image->ReadPixels({0, 0, 300, 200}, {3, 2}, reduced));
            // reduced[0] stands for the top-left 100 x 100 block, which is all red.
            QCOMPARE(reduced[0], qRgb(200, 30, 40));
            // A part beyond the map's edge is not read.
            std::vector<std::uint32_t> beyond(51 * 50);
            // A right edge of 301 is one past the 300-pixel width.
            QVERIFY(!image->ReadPixels({250, 150, 301, 200}, {51, 50}, beyond));
        }
        // A JPEG's colours are near what was saved.
        const auto jpeg = images.Open(Saved(directory, "karte.jpg", picture_, "JPEG"));
        QVERIFY(jpeg);
        std::vector<std::uint32_t> pixel(1);
        QVERIFY(jpeg->ReadPixels({10, 10, 11, 11}, {1, 1}, pixel));
        // JPEG is lossy, so each channel may differ by less than 8 instead of matching exactly.
        QVERIFY(std::abs(qRed(pixel[0]) - 200) < 8 && std::abs(qGreen(pixel[0]) - 30) < 8);
    }

    void whatIsNoWholeMapOrTooLargeIsRefused() {
        QTemporaryDir directory;
        QtMapImages images;
        const std::string whole = Saved(directory, "karte.bmp", picture_, "BMP");
        const std::string cut = directory.filePath(QStringLiteral("halb.bmp")).toStdString();
        // The same bitmap less its last byte: a file cut short.
        WriteBytes(cut, ReadBytes(whole).left(ReadBytes(whole).size() - 1));
        const std::string text = directory.filePath(QStringLiteral("text.bmp")).toStdString();
        WriteBytes(text, "Das ist kein Bild");
        const std::string textPng = directory.filePath(QStringLiteral("text.png")).toStdString();
        WriteBytes(textPng, "Das ist kein Bild");
        QVERIFY(!images.Open(cut));
        QVERIFY(!images.Open(text));
        QVERIFY(!images.Open(textPng));
        // PNG contents under a .bmp name, and on the next line under a .gif name, are refused, so
        // valid contents alone do not make a file acceptable.
        QVERIFY(!images.Open(Saved(directory, "png.bmp", picture_, "PNG")));
        QVERIFY(!images.Open(Saved(directory, "karte.gif", picture_, "PNG")));
        QVERIFY(!images.Open(directory.filePath(QStringLiteral("fehlt.bmp")).toStdString()));
        // A run-length encoded header claiming 40 000 pixels a side: too wide to scale.
        QByteArray huge = ReadBytes(whole).left(54);
        // Writes value little-endian into the four bytes starting at offset at.
        const auto put = [&huge](int at, quint32 value) {
            for (int i = 0; i < 4; ++i) {
                huge[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
            }
        };
        // In the 54-byte header kept from the saved bitmap, offset 18 is the width, 22 the height,
        // 28 the bits per pixel and 30 the compression; 64 zero bytes follow as pixel data.
        put(18, 40000);
        put(22, 100);
        put(28, 8);
        put(30, 1);
        huge.append(64, '\0');
        const std::string hugePath = directory.filePath(QStringLiteral("riesig.bmp")).toStdString();
        WriteBytes(hugePath, huge);
        QVERIFY(!images.Open(hugePath));
    }

    void theClipboardsBitmapIsWrittenAsABitmapFile() {
        QTemporaryDir directory;
        QtMapImages images;
        // Clearing first makes the negative check independent of whatever the clipboard held.
        QGuiApplication::clipboard()->clear();
        QVERIFY(!images.ClipboardHasBitmap());
        QGuiApplication::clipboard()->setImage(picture_);
        QVERIFY(images.ClipboardHasBitmap());
        const std::string path = directory.filePath(QStringLiteral("bild.bmp")).toStdString();
        QVERIFY(images.SaveClipboardBitmap(path));
        QCOMPARE(images.Open(path)->Size(), (korvane::PixelSize{300, 200}));
        QCOMPARE(QImage(QString::fromStdString(path), "BMP").pixel(299, 199), qRgb(1, 2, 3));
        // The directory "fehlt" does not exist, so the file cannot be created and the save reports
        // false.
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
        // The broken file is passed as the bitmap to open at start-up.
        korvane::TBtnForm window(directory.filePath(QStringLiteral("Korvane.INI")).toStdString(), {}, text,
                                 true);
        window.RunStartUp();
        QCOMPARE(window.Dialogs().AnsweredCodes(), std::vector<int>{213});
        QVERIFY(!window.Core().State().BitmapOpen);
        QVERIFY(!window.Core().State().mapAreaShown);
    }

private:
    QImage picture_;
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(QtMapImagesTest)
#include "qt_map_images_test.moc"
