// End to end: a scanned UTM sheet calibrated by four marks, with a track through two of its
// marks, printed with `korvane --print-pdf` and measured in the PDF as poppler renders it: the
// scale of the map on paper, the track on its marks, the density of the image in the file, and
// how the sheets of a print on several pages join.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <ogr_spatialref.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/calibration/calibration_file.h"
#include "core/calibration/map_calibration.h"
#include "core/messages/message_box.h"
#include "support/independent_geodesy.h"

namespace {

// UTM zone 32 N, one degree east of its central meridian at 48 degrees north (turned by 0.74
// degrees against the meridians), 5 m a pixel: at 1:25 000 five map pixels make a millimetre.
constexpr double kEast = 572000.0;
constexpr double kNorth = 5322000.0;
constexpr double kMetresPerPixel = 5.0;
constexpr int kWidth = 2400;
constexpr int kHeight = 2000;
// Thin blue lines every 20 map pixels over the sheet, to see where two sheets join.
constexpr int kLineSpacing = 20;

constexpr double kDpi = 300.0;

double Millimetres(double pixels) {
    return pixels / kDpi * 25.4;
}
int Pixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres / 25.4 * kDpi));
}

struct Mark {
    int x;
    int y;
    double lon = 0.0;
    double lat = 0.0;
};

// The four corners (the reference points), then the marks the track runs through.
std::vector<Mark> Marks() {
    std::vector<Mark> marks{{60, 50},   {2340, 60},  {50, 1950},  {2350, 1940},
                            {200, 200}, {800, 1000}, {1900, 1700}};
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> toWgs84(
        OGRCreateCoordinateTransformation(&utm, &wgs84));
    for (Mark& mark : marks) {
        double x = kEast + (mark.x + 0.5) * kMetresPerPixel;
        double y = kNorth - (mark.y + 0.5) * kMetresPerPixel;
        toWgs84->Transform(1, &x, &y);
        mark.lon = x;
        mark.lat = y;
    }
    return marks;
}

// The distance on the WGS 84 ellipsoid between two marks.
double GroundDistance(const Mark& a, const Mark& b) {
    return korvane::testing::EllipsoidDistance(a.lat, a.lon, b.lat, b.lon);
}

// A page rendered in colour.
struct Page {
    QImage image;
    bool Black(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
    }
    bool Red(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) < 110;
    }
    // The thin blue lines come out dark blue: the PDF holds the map as a JPEG, whose colour is
    // coarser than its brightness.
    bool Blue(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
    }
    // The middle of the first run of black pixels met going from `from` in steps of (dx, dy).
    std::optional<double> FirstLine(QPoint from, int dx, int dy) const {
        QPoint at = from;
        while (image.rect().contains(at) && !Black(at.x(), at.y())) {
            at += QPoint(dx, dy);
        }
        if (!image.rect().contains(at)) {
            return std::nullopt;
        }
        const QPoint start = at;
        while (image.rect().contains(at) && Black(at.x(), at.y())) {
            at += QPoint(dx, dy);
        }
        const QPoint middle = start + at - QPoint(dx, dy);
        return dx != 0 ? middle.x() / 2.0 : middle.y() / 2.0;
    }
};

// The frame's lines, found coming in from the page's edges 100 mm down and 30 mm in; the page
// has no grid and no legend, so the first ink met is the frame.
struct Frame {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

Frame FindFrame(const Page& page) {
    const int row = Pixels(100.0);
    const int column = Pixels(30.0);
    return {page.FirstLine({0, row}, 1, 0).value_or(-1), page.FirstLine({column, 0}, 0, 1).value_or(-1),
            page.FirstLine({page.image.width() - 1, row}, -1, 0).value_or(-1),
            page.FirstLine({column, page.image.height() - 1}, 0, -1).value_or(-1)};
}

// The centre of the red pixels within `radius` pixels of `near`.
std::optional<QPointF> RedCentre(const Page& page, QPointF near, int radius) {
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = int(near.y()) - radius; y <= int(near.y()) + radius; ++y) {
        for (int x = int(near.x()) - radius; x <= int(near.x()) + radius; ++x) {
            if (page.image.rect().contains(x, y) && page.Red(x, y)) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return QPointF(sumX / count, sumY / count);
}

// The middles of the blue runs along row `y` from `from` to `to` (columns), or down column `x`.
std::vector<double> BlueRuns(const Page& page, int fixed, int from, int to, bool alongRow) {
    std::vector<double> middles;
    int start = -1;
    for (int i = from; i <= to + 1; ++i) {
        const bool blue = i <= to && (alongRow ? page.Blue(i, fixed) : page.Blue(fixed, i));
        if (blue && start < 0) {
            start = i;
        } else if (!blue && start >= 0) {
            middles.push_back((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return middles;
}

} // namespace

class PrintMapPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        for (const char* tool : {"pdftoppm", "pdftotext", "pdfimages", "pdfinfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                if (qEnvironmentVariableIsSet("KORVANE_PEERS_REQUIRED")) {
                    QFAIL(qPrintable(QStringLiteral("%1 fehlt").arg(QString::fromLatin1(tool))));
                }
                QSKIP("poppler-utils is not installed");
            }
        }
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("HOME"), directory_.path());
        marks_ = Marks();
        QImage sheet(kWidth, kHeight, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (x % kLineSpacing < 2 || y % kLineSpacing < 2) {
                    sheet.setPixel(x, y, qRgb(0, 0, 255));
                }
            }
        }
        for (const Mark& mark : marks_) {
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    sheet.setPixel(mark.x + dx, mark.y + dy, qRgb(255, 0, 0));
                }
            }
        }
        QVERIFY(sheet.save(Path("blatt.png"), "PNG"));
        QVERIFY(QFile::copy(Path("blatt.png"), Path("ohne.png")));
        Calibrate();
        // The track through the fifth, sixth and seventh marks.
        QFile gpx(Path("weg.gpx"));
        QVERIFY(gpx.open(QIODevice::WriteOnly));
        gpx.write("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
                  "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Weg</name><trkseg>\n");
        for (std::size_t i = 4; i < marks_.size(); ++i) {
            char line[160];
            std::snprintf(line, sizeof line, "<trkpt lat=\"%.10f\" lon=\"%.10f\"/>\n", marks_[i].lat,
                          marks_[i].lon);
            gpx.write(line);
        }
        gpx.write("</trkseg></trk>\n</gpx>\n");
    }

    // At 1:25 000 two marks 5 km apart stand their ground distance / 25 000 apart on paper, the
    // track runs through them, and the map is in the file at its own density at least.
    void atScaleTheMapTheMarksAndTheTrackAgree() {
        const QString pdf = Print({QStringLiteral("--print-mode=scale:25000"), QStringLiteral("--pages=1")});
        QCOMPARE(PageCount(pdf), 1);
        const Page page = Raster(pdf, 1);
        const Frame frame = FindFrame(page);
        // The sheet's corner is the frame's: the print starts at the window's top left.
        const auto expected = [&](const Mark& mark) {
            return QPointF(frame.left + Pixels((mark.x + 0.5) / 5.0),
                           frame.top + Pixels((mark.y + 0.5) / 5.0));
        };
        const std::optional<QPointF> first = RedCentre(page, expected(marks_[4]), Pixels(2.0));
        const std::optional<QPointF> second = RedCentre(page, expected(marks_[5]), Pixels(2.0));
        QVERIFY(first && second);
        const double printed = Millimetres(std::hypot(first->x() - second->x(), first->y() - second->y()));
        const double ground = GroundDistance(marks_[4], marks_[5]) / 25.0; // mm at 1:25 000
        QVERIFY2(std::abs(printed - ground) <= 0.003 * ground,
                 qPrintable(QStringLiteral("%1 mm printed, %2 mm expected").arg(printed).arg(ground)));

        // The track's line between the marks, by the middles of its black runs along the rows
        // away from both marks, passes each mark's middle within 0.3 mm.
        std::vector<QPointF> line;
        for (int y = int(first->y()) + Pixels(4.0); y < int(second->y()) - Pixels(4.0); y += 3) {
            const double along =
                first->x() + (second->x() - first->x()) * (y - first->y()) / (second->y() - first->y());
            double sum = 0;
            int count = 0;
            for (int x = int(along) - Pixels(2.0); x <= int(along) + Pixels(2.0); ++x) {
                if (page.Black(x, y)) {
                    sum += x;
                    ++count;
                }
            }
            QVERIFY2(count > 0, qPrintable(QStringLiteral("no track in row %1").arg(y)));
            line.emplace_back(sum / count, y);
        }
        // x = a + b y by least squares.
        double sy = 0, sx = 0, syy = 0, sxy = 0;
        for (const QPointF& p : line) {
            sy += p.y();
            sx += p.x();
            syy += p.y() * p.y();
            sxy += p.x() * p.y();
        }
        const double n = double(line.size());
        const double b = (n * sxy - sx * sy) / (n * syy - sy * sy);
        const double a = (sx - b * sy) / n;
        for (const QPointF& mark : {*first, *second}) {
            const double off = Millimetres(std::abs(a + b * mark.y() - mark.x()) / std::hypot(1.0, b));
            QVERIFY2(off <= 0.3, qPrintable(QStringLiteral("track %1 mm beside the mark").arg(off)));
        }

        // The image holds at least the map's own five pixels a millimetre (127 dpi).
        const QString images =
            QString::fromUtf8(Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
        double densest = 0.0;
        for (const QString& row : images.split(QLatin1Char('\n')).mid(2)) {
            const QStringList columns = row.simplified().split(QLatin1Char(' '));
            if (columns.size() > 13 && columns[2] == QStringLiteral("image")) {
                densest = std::max(densest, std::min(columns[12].toDouble(), columns[13].toDouble()));
            }
        }
        QVERIFY2(densest >= 127.0 * 0.99, qPrintable(images));
    }

    // An area three pages wide and two high: six pages, each naming its sheet, whose maps join
    // at the 10 mm they share, side by side and one above the other.
    void anAreaOfSixPagesJoinsAtTheOverlap() {
        const QString pdf = Print({QStringLiteral("--print-mode=scale:14000")});
        QCOMPARE(PageCount(pdf), 6);
        const Page first = Raster(pdf, 1);
        const Page right = Raster(pdf, 2);
        const Page below = Raster(pdf, 4);
        const Frame frame = FindFrame(first);
        QVERIFY(frame.left > 0 && frame.right > frame.left && frame.bottom > frame.top);
        const double overlap = Pixels(10.0);
        const double stepX = (frame.right - frame.left) - overlap;
        const double stepY = (frame.bottom - frame.top) - overlap;
        const auto joins = [&](const Page& next, bool sideways) {
            const Frame nextFrame = FindFrame(next);
            // Along a row (a column) through the middle of the shared strip's length, the blue
            // lines in the strip: on the first page from its far edge back, on the next page
            // from its near edge on.
            const int inset = Pixels(1.0);
            std::vector<double> before;
            std::vector<double> after;
            if (sideways) {
                const int row = int(frame.top) + Pixels(103.0);
                before =
                    BlueRuns(first, row, int(frame.right - overlap) + inset, int(frame.right) - inset, true);
                after = BlueRuns(next, row, int(nextFrame.left) + inset,
                                 int(nextFrame.left + overlap) - inset, true);
                for (double& x : before) {
                    x -= frame.left + stepX;
                }
                for (double& x : after) {
                    x -= nextFrame.left;
                }
            } else {
                const int column = int(frame.left) + Pixels(60.0);
                before = BlueRuns(first, column, int(frame.bottom - overlap) + inset,
                                  int(frame.bottom) - inset, false);
                after = BlueRuns(next, column, int(nextFrame.top) + inset,
                                 int(nextFrame.top + overlap) - inset, false);
                for (double& y : before) {
                    y -= frame.top + stepY;
                }
                for (double& y : after) {
                    y -= nextFrame.top;
                }
            }
            // A line the strip's ends cut is left out; every other one is on both pages.
            const double strip = overlap - 2 * inset;
            std::erase_if(after, [&](double at) {
                return at < inset + Pixels(0.5) || at > inset + strip - Pixels(0.5);
            });
            QVERIFY2(!after.empty(), "no line in the shared strip");
            for (const double at : after) {
                double nearest = 1e9;
                for (const double other : before) {
                    nearest = std::min(nearest, std::abs(other - at));
                }
                QVERIFY2(Millimetres(nearest) <= 0.2,
                         qPrintable(QStringLiteral("%1 mm apart").arg(Millimetres(nearest))));
            }
        };
        joins(right, true);
        joins(below, false);
    }

    void everyPageNamesItsSheet() {
        const QString pdf =
            Print({QStringLiteral("--print-mode=scale:14000")}, "[PRINTING]\nGrid=1\nLegend=1\n");
        QCOMPARE(PageCount(pdf), 6);
        for (int page = 1; page <= 6; ++page) {
            const QString text = Text(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Blatt %1 von 6").arg(page)), qPrintable(text));
        }
    }

    // Along the track, only the sheets it passes through, fewer than the rectangle of sheets
    // around it, each with the track on it, numbered from where it starts.
    void alongTheTrackOnlyItsSheetsArePrinted() {
        const QString along =
            Print({QStringLiteral("--print-mode=scale:10000"), QStringLiteral("--pages=track")});
        const int pages = PageCount(along);
        const Page first = Raster(along, 1);
        const Frame frame = FindFrame(first);
        // At 1:10 000 two map pixels make a millimetre; the sheets step by the frame less 10 mm.
        const double stepX = Millimetres(frame.right - frame.left) - 10.0;
        const double stepY = Millimetres(frame.bottom - frame.top) - 10.0;
        const auto column = [&](const Mark& mark) { return int(std::floor((mark.x + 0.5) / 2.0 / stepX)); };
        const auto row = [&](const Mark& mark) { return int(std::floor((mark.y + 0.5) / 2.0 / stepY)); };
        const int rectangle =
            (column(marks_[6]) - column(marks_[4]) + 1) * (row(marks_[6]) - row(marks_[4]) + 1);
        QVERIFY2(pages >= 3 && pages < rectangle,
                 qPrintable(QStringLiteral("%1 of %2").arg(pages).arg(rectangle)));
        for (int page = 1; page <= pages; ++page) {
            const Page raster = page == 1 ? first : Raster(along, page);
            const Frame sheet = FindFrame(raster);
            int ink = 0;
            for (int y = int(sheet.top) + Pixels(2.0); y < int(sheet.bottom) - Pixels(2.0); y += 2) {
                for (int x = int(sheet.left) + Pixels(2.0); x < int(sheet.right) - Pixels(2.0); x += 2) {
                    ink += raster.Black(x, y) ? 1 : 0;
                }
            }
            QVERIFY2(ink > 50, qPrintable(QStringLiteral("page %1 without the track").arg(page)));
        }
        // The first sheet holds the track's start, the fifth mark.
        QVERIFY(RedCentre(first, {frame.left + Pixels(200.5 / 2.0), frame.top + Pixels(200.5 / 2.0)},
                          Pixels(3.0)));
    }

    void aMapWithoutCalibrationIsNotPrinted() {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(KORVANE_APP_PATH),
                      {QStringLiteral("--ini"), WriteSettings({}), QStringLiteral("--print-pdf"),
                       Path("ohne.pdf"), Path("ohne.png")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromUtf8(process.readAllStandardError())
                    .contains(QStringLiteral("Bitmaps können nicht gedruckt werden!")));
        QVERIFY(!QFile::exists(Path("ohne.pdf")));
    }

private:
    QString Path(const char* name) const { return directory_.filePath(QString::fromLatin1(name)); }

    void Calibrate() {
        std::vector<korvane::ControlPoint> points;
        for (std::size_t i = 0; i < 4; ++i) {
            points.push_back({double(marks_[i].x), double(marks_[i].y), marks_[i].lon, marks_[i].lat});
        }
        const std::optional<korvane::Calibration> nearest = korvane::NearestPerAxisCalibration(points);
        QVERIFY(nearest);
        struct : korvane::MessageBoxes {
            int ShowMessageBox(const korvane::MessageBoxRequest&) override { return korvane::kButtonOk; }
        } noBoxes;
        const std::vector<std::string> noLinks;
        QVERIFY(korvane::WriteCalibrationFile(Path("blatt.png").toStdString(), *nearest, "WGS 84", noLinks,
                                              std::span(points), noBoxes));
    }

    QString WriteSettings(const QByteArray& more) {
        const QString ini = Path("Korvane.INI");
        QFile stored(ini);
        if (!stored.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the settings");
        }
        // No grid, no legend, tracks in black; devices that no machine has.
        stored.write("[PORTS]\nCOM1=/dev/korvane-test-none1\nCOM2=/dev/korvane-test-none2\n"
                     "COM3=/dev/korvane-test-none3\nCOM4=/dev/korvane-test-none4\n");
        stored.write(more.isEmpty() ? QByteArray("[PRINTING]\nGrid=0\nLegend=0\nColor=0\n") : more);
        return ini;
    }

    // Prints the calibrated sheet with the track over it; the PDF's path.
    QString Print(const QStringList& options, const QByteArray& settings = {}) {
        const QString pdf = directory_.filePath(QStringLiteral("druck%1.pdf").arg(++prints_));
        QStringList arguments{QStringLiteral("--ini"), WriteSettings(settings), QStringLiteral("--print-pdf"),
                              pdf};
        arguments << options << Path("blatt.png") << Path("weg.gpx");
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(KORVANE_APP_PATH), arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            qFatal("korvane --print-pdf failed: %s", process.readAllStandardError().constData());
        }
        return pdf;
    }

    QByteArray Run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        }
        return process.readAllStandardOutput();
    }

    int PageCount(const QString& pdf) {
        const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
        return pages.match(QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}))).captured(1).toInt();
    }

    Page Raster(const QString& pdf, int number) {
        const QString prefix = pdf + QStringLiteral(".seite%1").arg(number);
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"), QString::number(number),
             QStringLiteral("-l"), QString::number(number), QStringLiteral("-singlefile"), pdf, prefix});
        Page page{QImage(prefix + QStringLiteral(".ppm"))};
        if (page.image.isNull()) {
            qFatal("no raster of %s", qPrintable(pdf));
        }
        return page;
    }

    QString Text(const QString& pdf, int page) {
        return QString::fromUtf8(
            Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                 QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    }

    QTemporaryDir directory_;
    QProcessEnvironment environment_;
    std::vector<Mark> marks_;
    int prints_ = 0;
};

QTEST_GUILESS_MAIN(PrintMapPdfTest)
#include "print_map_pdf_test.moc"
