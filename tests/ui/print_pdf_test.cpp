#include <QtTest>

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "support/independent_geodesy.h"

// Prints files with `korvane --print-pdf` and measures the PDF it writes as poppler renders it
// (pdftoppm at 300 dpi, pdftotext), not the drawing calls behind it.
namespace {

constexpr double kDpi = 300.0;
constexpr double kA4Width = 210.0;

double Millimetres(double pixels) {
    return pixels / kDpi * 25.4;
}
int Pixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres / 25.4 * kDpi));
}

// A page rendered in grey: dark is what ink there is.
struct Page {
    QImage image;
    bool Dark(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
    // The middle of the first run of dark pixels met going from `from` in steps of (dx, dy).
    std::optional<double> FirstLine(QPoint from, int dx, int dy) const {
        QPoint at = from;
        while (image.rect().contains(at) && !Dark(at.x(), at.y())) {
            at += QPoint(dx, dy);
        }
        if (!image.rect().contains(at)) {
            return std::nullopt;
        }
        const QPoint start = at;
        while (image.rect().contains(at) && Dark(at.x(), at.y())) {
            at += QPoint(dx, dy);
        }
        const QPoint middle = (start + at - QPoint(dx, dy));
        return dx != 0 ? middle.x() / 2.0 : middle.y() / 2.0;
    }
};

// The frame of the map: its edges in pixels, found from the page's middle.
struct Frame {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The inside, one millimetre away from the frame's lines.
    QRect Inside() const {
        return QRect(QPoint(int(left) + Pixels(1), int(top) + Pixels(1)),
                     QPoint(int(right) - Pixels(1), int(bottom) - Pixels(1)));
    }
};

// The groups of touching dark pixels in `area`, each as its pixels.
std::vector<std::vector<QPoint>> DarkGroups(const Page& page, const QRect& area) {
    std::vector<std::vector<QPoint>> groups;
    std::vector<char> seen(static_cast<std::size_t>(area.width()) * area.height(), 0);
    const auto index = [&](QPoint p) {
        return static_cast<std::size_t>(p.y() - area.top()) * area.width() + (p.x() - area.left());
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[index({x, y})] || !page.Dark(x, y)) {
                continue;
            }
            std::vector<QPoint> group{{x, y}};
            seen[index({x, y})] = 1;
            for (std::size_t next = 0; next < group.size(); ++next) {
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint near = group[next] + step;
                    if (area.contains(near) && !seen[index(near)] && page.Dark(near.x(), near.y())) {
                        seen[index(near)] = 1;
                        group.push_back(near);
                    }
                }
            }
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

// The middle of the topmost row of a group.
QPointF TopCentre(const std::vector<QPoint>& group) {
    int top = INT32_MAX;
    for (const QPoint p : group) {
        top = std::min(top, p.y());
    }
    double sum = 0;
    int count = 0;
    for (const QPoint p : group) {
        if (p.y() == top) {
            sum += p.x();
            ++count;
        }
    }
    return {sum / count, double(top)};
}

// The `count` largest groups, largest first.
std::vector<std::vector<QPoint>> LargestGroups(std::vector<std::vector<QPoint>> groups, std::size_t count) {
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    groups.resize(std::min(groups.size(), count));
    return groups;
}

} // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        for (const char* tool : {"pdftoppm", "pdftotext", "pdffonts"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                // ./test installs poppler-utils and says so; elsewhere the test may be skipped.
                if (qEnvironmentVariableIsSet("KORVANE_PEERS_REQUIRED")) {
                    QFAIL(qPrintable(QStringLiteral("%1 fehlt").arg(QString::fromLatin1(tool))));
                }
                QSKIP("poppler-utils is not installed");
            }
        }
        directory_.reset(new QTemporaryDir);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment_.insert(QStringLiteral("HOME"), directory_->path());
        // Devices that no machine has: start-up finds no port, whatever this machine has.
        settings_ = "[PORTS]\nCOM1=/dev/korvane-test-none1\nCOM2=/dev/korvane-test-none2\n"
                    "COM3=/dev/korvane-test-none3\nCOM4=/dev/korvane-test-none4\n";
    }

    void theFrameStandsAtItsMargins() {
        settings_ += "[PRINTING]\nGrid=0\n";
        const Page page = Raster(Print({QStringLiteral("--print-mode=fit")}, "one_degree_track.trk"));
        QCOMPARE(page.image.width(), Pixels(kA4Width));
        const Frame frame = FindFrame(page);
        QVERIFY2(std::abs(Millimetres(frame.left) - 14.0) <= 0.3,
                 qPrintable(QString::number(Millimetres(frame.left))));
        QVERIFY2(std::abs(Millimetres(frame.top) - 14.0) <= 0.3,
                 qPrintable(QString::number(Millimetres(frame.top))));
        QVERIFY2(std::abs(kA4Width - Millimetres(frame.right) - 6.0) <= 0.3,
                 qPrintable(QString::number(Millimetres(frame.right))));
    }

    void toScaleTheWaypointsStandAtTheirGroundDistance() {
        // Waypoints as filled dots of 1 mm radius (the first waypoint file takes style 1).
        settings_ += "[PRINTING]\nGrid=0\n[WAYPOINTSTYLES]\n1=3 ARIAL,,8,0,\n";
        const QString pdf = Print({QStringLiteral("--print-mode=scale:25000")}, "two_waypoints_3km.wpt");
        const Page page = Raster(pdf);
        // The dots are the two largest marks (their names may touch them, but only below their
        // middle): the top of each dot stands right above its centre, one radius away.
        const std::vector<std::vector<QPoint>> groups =
            LargestGroups(DarkGroups(page, FindFrame(page).Inside()), 2);
        QVERIFY(groups.size() == 2);
        std::vector<QPointF> tops;
        for (int dot = 0; dot < 2; ++dot) {
            tops.push_back(TopCentre(groups[dot]));
            const int top = int(tops.back().y());
            // Sizes are millimetres on any printer: the dot is 2 mm across, measured on its
            // widest row above the middle, where no name reaches.
            std::map<int, std::pair<int, int>> rows;
            for (const QPoint p : groups[dot]) {
                if (p.y() < top + Pixels(1.0)) {
                    auto [row, fresh] = rows.try_emplace(p.y(), p.x(), p.x());
                    row->second.first = std::min(row->second.first, p.x());
                    row->second.second = std::max(row->second.second, p.x());
                }
            }
            int widest = 0;
            for (const auto& [y, run] : rows) {
                widest = std::max(widest, run.second - run.first + 1);
            }
            QVERIFY2(std::abs(Millimetres(widest) - 2.0) <= 0.2,
                     qPrintable(QString::number(Millimetres(widest))));
        }
        const double printed = std::hypot(tops[0].x() - tops[1].x(), tops[0].y() - tops[1].y());
        const double ground = korvane::testing::EllipsoidDistance(47.60, 9.40, 47.58, 9.43);
        const double onPaper = Millimetres(printed) * 25000.0 / 1000.0;
        QVERIFY2(std::abs(onPaper - ground) <= 0.005 * ground,
                 qPrintable(QStringLiteral("printed %1 m, ground %2 m").arg(onPaper).arg(ground)));
        QVERIFY(Text(pdf).contains(QStringLiteral("1 : 25") + QLocale::system().groupSeparator() +
                                   QStringLiteral("000")));
    }

    // Waypoints on one meridian, or on one parallel, a kilometre apart: 40 mm at 1:25 000, in
    // the direction of their line.
    void pointsOnOneMeridianOrOneParallelStandAtTheirGroundDistance_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("ground");
        QTest::addColumn<bool>("northSouth");
        QTest::newRow("one meridian") << QStringLiteral("one_meridian_1km.wpt")
                                      << korvane::testing::EllipsoidDistance(48.0, 8.0, 47.991, 8.0) << true;
        QTest::newRow("one parallel")
            << QStringLiteral("one_parallel_1km.wpt")
            << korvane::testing::EllipsoidDistance(48.0, 8.0, 48.0, 8.0134) << false;
    }
    void pointsOnOneMeridianOrOneParallelStandAtTheirGroundDistance() {
        QFETCH(QString, file);
        QFETCH(double, ground);
        QFETCH(bool, northSouth);
        settings_ += "[PRINTING]\nGrid=0\n[WAYPOINTSTYLES]\n1=3 ARIAL,,8,0,\n";
        const QString pdf = Print({QStringLiteral("--print-mode=scale:25000")}, file.toLatin1().constData());
        const Page page = Raster(pdf);
        const std::vector<std::vector<QPoint>> dots =
            LargestGroups(DarkGroups(page, FindFrame(page).Inside()), 2);
        QCOMPARE(dots.size(), std::size_t(2));
        const QPointF first = TopCentre(dots[0]);
        const QPointF second = TopCentre(dots[1]);
        const double along =
            Millimetres(northSouth ? std::abs(first.y() - second.y()) : std::abs(first.x() - second.x()));
        const double across =
            Millimetres(northSouth ? std::abs(first.x() - second.x()) : std::abs(first.y() - second.y()));
        QVERIFY2(std::abs(along - ground / 25.0) <= 0.005 * ground / 25.0,
                 qPrintable(QStringLiteral("%1 mm for %2 m").arg(along).arg(ground)));
        QVERIFY2(across <= 0.2, qPrintable(QStringLiteral("%1 mm across").arg(across)));
        QVERIFY(Text(pdf).contains(QStringLiteral("1 : 25") + QLocale::system().groupSeparator() +
                                   QStringLiteral("000")));
    }

    void theLegendNamesProgramDatumScaleDateAndTitle() {
        const QDate before = QDate::currentDate();
        const QString pdf =
            Print({QStringLiteral("--title"), QStringLiteral("Rundweg über die Höhen am Fluß entlang")},
                  "two_waypoints_3km.wpt");
        const QString text = Text(pdf);
        const QDate after = QDate::currentDate();
        for (const QString& part : {QStringLiteral("Korvane"), QStringLiteral("WGS 84"),
                                    QStringLiteral("1 : "), QStringLiteral("Rundweg über die Höhen am Fluß"),
                                    QStringLiteral("Erstellt mit Korvane 1.02")}) {
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
        }
        QVERIFY(!text.contains(QStringLiteral("entlang")));
        // ARIAL, the font of legend, grid and names, is served by the metric-compatible
        // Liberation Sans, embedded in the file.
        const QString fonts = QString::fromUtf8(Poppler(QStringLiteral("pdffonts"), {pdf}));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
            QVERIFY2(line.isEmpty() || line.contains(QStringLiteral(" yes ")), qPrintable(line));
        }
        QVERIFY(text.contains(QLocale::system().toString(before, QLocale::ShortFormat)) ||
                text.contains(QLocale::system().toString(after, QLocale::ShortFormat)));

        settings_ += "[PRINTING]\nLegend=0\n";
        const QString bare = Text(Print({QStringLiteral("--title=Rundweg")}, "two_waypoints_3km.wpt"));
        for (const QString& part :
             {QStringLiteral("Korvane"), QStringLiteral("Rundweg"), QStringLiteral("Erstellt mit")}) {
            QVERIFY2(!bare.contains(part), qPrintable(part));
        }
    }

    void aFrameOfAboutOneDegreeIsGriddedByWholeDegrees() {
        const QString pdf = Print({QStringLiteral("--print-mode=fit")}, "one_degree_track.trk");
        const Page page = Raster(pdf);
        const Frame frame = FindFrame(page);
        // Meridians run through the whole frame: columns that are dark all down its upper part.
        const QRect inside(QPoint(int(frame.left) + Pixels(1), int(frame.top) + Pixels(1)),
                           QPoint(int(frame.right) - Pixels(1), int(frame.top) + Pixels(40)));
        std::vector<double> meridians;
        int runStart = -1;
        for (int x = inside.left(); x <= inside.right() + 1; ++x) {
            bool whole = x <= inside.right();
            for (int y = inside.top(); whole && y <= inside.bottom(); y += 4) {
                whole = page.Dark(x, y);
            }
            if (whole && runStart < 0) {
                runStart = x;
            } else if (!whole && runStart >= 0) {
                meridians.push_back((runStart + x - 1) / 2.0);
                runStart = -1;
            }
        }
        // Their labels above the frame: whole degrees only, each centred on its meridian.
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                     "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<std::pair<QString, double>> labels;
        for (const auto& match : word.globalMatch(BoundingBoxes(pdf))) {
            const double yMax = match.captured(4).toDouble() / 72.0 * kDpi;
            if (yMax < frame.top && match.captured(5).contains(QStringLiteral("°"))) {
                const double centre =
                    (match.captured(1).toDouble() + match.captured(3).toDouble()) / 2.0 / 72.0 * kDpi;
                labels.emplace_back(match.captured(5), centre);
            }
        }
        QCOMPARE(labels.size(), std::size_t(2));
        QCOMPARE(labels[0].first, QStringLiteral("10°"));
        QCOMPARE(labels[1].first, QStringLiteral("11°"));
        QCOMPARE(meridians.size(), std::size_t(2));
        for (std::size_t i = 0; i < 2; ++i) {
            QVERIFY2(
                std::abs(meridians[i] - labels[i].second) <= Pixels(1.0),
                qPrintable(
                    QStringLiteral("%1 at %2, label at %3").arg(i).arg(meridians[i]).arg(labels[i].second)));
        }
    }

    void pointsFarOffThePageAreLeftOut() {
        // At 1:1 000 000 the far track point and waypoint lie more than 30 000 pixels from the frame.
        settings_ += "[PRINTING]\nGrid=0\n";
        const QString pdf = Print({QStringLiteral("--print-mode=scale:1000000"), QStringLiteral("--pages=1")},
                                  "far_points.grm");
        const Page page = Raster(pdf);
        // What is left inside the frame is the line of the first two points, and no line towards
        // the far point or from it. The line spans 0.1° of latitude, 11.1 mm at this scale,
        // and 0.2° of longitude, which the map shows as wide as at its middle latitude of
        // 37.6° (its box runs from 26.6° to 48.6°): 17.6 mm.
        const std::vector<std::vector<QPoint>> groups = DarkGroups(page, FindFrame(page).Inside());
        QCOMPARE(groups.size(), std::size_t(1));
        QRect box;
        for (const QPoint p : groups[0]) {
            box |= QRect(p, QSize(1, 1));
        }
        const double width = Millimetres(box.width());
        const double height = Millimetres(box.height());
        const double degree =
            korvane::testing::EllipsoidDistance(47.5, 9.6, 48.5, 9.6) / 1000.0; // mm at 1:1 000 000
        QVERIFY2(std::abs(width - 0.2 * std::cos(37.6 * std::numbers::pi / 180.0) * degree) < 1.0 &&
                     std::abs(height - 0.1 * degree) < 1.0,
                 qPrintable(QStringLiteral("%1 mm by %2 mm").arg(width).arg(height)));
        QVERIFY(Text(pdf).contains(QStringLiteral("Korvane")));
    }

private:
    // Runs korvane on a file of tests/data/printing with the settings so far; the PDF's path.
    QString Print(const QStringList& options, const char* file) {
        const QString ini = directory_->filePath(QStringLiteral("Korvane.INI"));
        QFile stored(ini);
        if (!stored.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the settings");
        }
        stored.write(settings_);
        stored.close();
        const QString pdf = directory_->filePath(QStringLiteral("seite%1.pdf").arg(++prints_));
        QStringList arguments{QStringLiteral("--ini"), ini, QStringLiteral("--print-pdf"), pdf};
        arguments << options
                  << QStringLiteral(KORVANE_TEST_DATA_DIR "/printing/") + QString::fromLatin1(file);
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral(KORVANE_APP_PATH), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            qFatal("korvane --print-pdf failed: %s", process.readAllStandardError().constData());
        }
        return pdf;
    }

    QByteArray Poppler(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        }
        return process.readAllStandardOutput();
    }

    Page Raster(const QString& pdf) {
        const QString prefix = pdf + QStringLiteral(".raster");
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                 QStringLiteral("-singlefile"), pdf, prefix});
        Page page{QImage(prefix + QStringLiteral(".pgm"))};
        if (page.image.isNull()) {
            qFatal("no raster of %s", qPrintable(pdf));
        }
        return page;
    }

    QString Text(const QString& pdf) {
        return QString::fromUtf8(
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    }

    QString BoundingBoxes(const QString& pdf) {
        return QString::fromUtf8(
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    }

    // The frame, from the first ink met coming in from the page's edges, 100 mm down and 30 mm
    // in (nothing stands outside the frame there but grid labels); its bottom edge is the first
    // ink under its top edge just inside its left edge, which holds only on a page without grid
    // lines and with nothing drawn along that edge.
    static Frame FindFrame(const Page& page) {
        const int row = Pixels(100.0);
        const int column = Pixels(30.0);
        Frame frame;
        frame.left = page.FirstLine({0, row}, 1, 0).value_or(-1);
        frame.right = page.FirstLine({page.image.width() - 1, row}, -1, 0).value_or(-1);
        frame.top = page.FirstLine({column, 0}, 0, 1).value_or(-1);
        frame.bottom =
            page.FirstLine({int(frame.left) + Pixels(0.5), int(frame.top) + Pixels(1.0)}, 0, 1).value_or(-1);
        return frame;
    }

    std::unique_ptr<QTemporaryDir> directory_;
    QProcessEnvironment environment_;
    QByteArray settings_;
    int prints_ = 0;
};

QTEST_GUILESS_MAIN(PrintPdfTest)
#include "print_pdf_test.moc"
