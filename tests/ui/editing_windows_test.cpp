/*
 * Drives three editing windows through real widgets: the distance result window, the search dialog
 * and the object dialog. Each test builds a model from plain data, wraps it in its window and
 * waits until the window is exposed. It then checks captions, values, visibility and colours by
 * object name. Clicks go through QTest, so the checks also cover what the windows do in reply: the
 * help number they signal, the point they delete and the index they report as picked. QuietHost
 * answers message boxes and the search host's calls at once, so nothing blocks and repaints can be
 * counted.
 */
#include <QtTest>

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/editing/distance_result.h"
#include "core/shell/dialogs.h"
#include "ui/editing/distance_result_window.h"
#include "ui/editing/object_dialog.h"
#include "ui/editing/search_dialog.h"

using namespace korvane;

namespace {

// Looks a child widget up by object name and type. A missing or differently typed child stops the
// whole run with qFatal instead of handing a null pointer to the check that follows.
template <typename T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

// Shorthand for the text of a named QLabel; it goes through Child, so a wrong name aborts the run
// rather than comparing against nothing.
QString Text(QWidget& window, const char* name) {
    return Child<QLabel>(window, name)->text();
}

// Answers every message with OK; counts the repaints the search dialog asks for.
class QuietHost : public Dialogs, public SearchHost {
public:
    // Returning OK means any question a dialog asks during a test is answered yes without opening
    // a blocking box.
    int ShowMessageBox(const MessageBoxRequest& /*request*/) override { return kButtonOk; }
    void RefreshEditState() override {}
    void RefreshViewState() override {}
    void UpdateCursor() override {}
    // This is the only call that is counted; the search test expects exactly one repaint after one
    // deletion.
    void RepaintMap() override { ++repaints; }
    bool BitmapNamed() const override { return false; }
    bool BitmapOpen() const override { return false; }
    int repaints = 0;
};

// Appends a waypoint whose ObjectTag ties it to the map object with that id; the search dialog
// model is built for one such id.
void AddWaypoint(DocumentModel& model, const char* ident, std::uint16_t tag) {
    TGpsPoint point;
    point.Kind = kWaypointKind;
    point.Ident = ident;
    point.ObjectTag = tag;
    model.AddPoint(point);
}

} // namespace

class EditingWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Point 1 is given as {8.5, 47.25} and shows as N 047° 15.000' and E 008° 30.000', so the
    // first value is the longitude: 0.25° of latitude is 15 minutes and 0.5° of longitude is 30
    // minutes. Negative values give S and W. A path length of 0 hides both path labels, and 1852
    // m, one nautical mile, shows as "1.00 nm".
    void distanceResultShowsBothPointsAndLeavesOutAMissingPathLength() {
        const DistanceResult result{{8.5, 47.25}, {-0.5, -1.0}, 1852.0, 0.0, 359.0};
        const DistanceResultModel model(result, CoordinateFormat(1, true), DistanceUnit::kNauticalMile);
        DistanceResultWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Entfernung berechnen"));
        QCOMPARE(Text(window, "LabelPoint1"), QStringLiteral("Punkt 1:"));
        QVERIFY(Child<QLabel>(window, "LabelPoint1")->font().underline());
        QVERIFY(window.font().bold());
        QCOMPARE(Text(window, "LabelLat1"), QStringLiteral("Lat:"));
        QCOMPARE(Text(window, "ValueLat1"), QStringLiteral("N 047° 15.000'"));
        QCOMPARE(Text(window, "ValueLon1"), QStringLiteral("E 008° 30.000'"));
        QCOMPARE(Text(window, "ValueLat2"), QStringLiteral("S 001° 00.000'"));
        QCOMPARE(Text(window, "ValueLon2"), QStringLiteral("W 000° 30.000'"));
        QVERIFY(!Child<QLabel>(window, "LabelPath")->isVisible());
        QVERIFY(!Child<QLabel>(window, "ValuePath")->isVisible());
        QCOMPARE(Text(window, "LabelGreatCircle"), QStringLiteral("Großkreis:"));
        QCOMPARE(Text(window, "ValueGreatCircle"), QStringLiteral("1.00 nm"));
        QCOMPARE(Text(window, "LabelCourse"), QStringLiteral("Kurs:"));
        QCOMPARE(Text(window, "ValueCourse"), QStringLiteral("359°"));

        // The help button reports its number through helpRequested instead of opening help itself,
        // so the spy can read 215 from the signal's first argument.
        QSignalSpy help(&window, &FormDialog::helpRequested);
        QTest::mouseClick(Child<QPushButton>(window, "Button3"), Qt::LeftButton);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 215);
        auto* close = Child<QPushButton>(window, "Button1");
        QCOMPARE(close->text(), QStringLiteral("Schließen"));
        // Close is the default button, and after the click the window must be hidden.
        QVERIFY(close->isDefault());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // Three waypoints go in as ZIEL, AB, MITTE, all tagged with object id 10. That id is also the
    // current object, so Fill finds all three.
    void searchListsSortedIdentifiersAndLoeschenKeepsItOpen() {
        DocumentModel document;
        TMapObject fields;
        fields.ObjectId = 10;
        fields.ObjectKind = MapObjectKind::Waypoint;
        document.ObjectList.SetCurrentObject(&document.ObjectList.AppendObject(fields));
        AddWaypoint(document, "ZIEL", 10);
        AddWaypoint(document, "AB", 10);
        AddWaypoint(document, "MITTE", 10);
        QuietHost host;
        SearchDialogModel model(document, 10, host);
        QCOMPARE(model.Fill(), 3);
        SearchDialog window(model, host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Suchen"));
        QVERIFY(window.font().bold());
        QCOMPARE(Text(window, "Label1"), QStringLiteral("Identifikation:"));
        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->count(), 3);
        // The list is sorted by identifier (AB, MITTE, ZIEL) while the document keeps insertion
        // order; the list starts on row 0 and holds the focus.
        QCOMPARE(list->item(0)->text(), QStringLiteral("AB"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("ZIEL"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(window.focusWidget(), list);

        // Row 1 is MITTE. Deleting it keeps the dialog open and removes the point from the
        // document (3 points down to 2). It also moves the selection to row 0 and asks the host
        // for one repaint.
        list->setCurrentRow(1);
        auto* remove = Child<QPushButton>(window, "Button3");
        QCOMPARE(remove->text(), QStringLiteral("Löschen"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("ZIEL"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(document.PointCount(), 2);
        QCOMPARE(host.repaints, 1);

        // A double click: the press of its first click, then the double click.
        const QPoint ziel = list->visualItemRect(list->item(1)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, ziel);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, ziel);
        // After the deletion the document order is ZIEL, AB. ZIEL therefore sits at list row 1 but
        // at point index 0, because ChosenIndex reports the index in the document, not the list
        // row.
        QVERIFY(!window.isVisible());
        QVERIFY(model.Result());
        QCOMPARE(model.ChosenIndex(), 0); // "ZIEL", first in the point list
    }

    // Builds two objects: a track drawn in its line colour, red, and a waypoint file drawn in its
    // waypoint colour, blue. The second one is current, and Activate loads both into the model
    // before the window reads it.
    void objectListDrawsEachNameInItsColour() {
        TObjectList objects;
        const auto add = [&](MapObjectKind kind, const char* name, TColor line, TColor waypoint) {
            TMapObject fields;
            fields.ObjectKind = kind;
            fields.FileName = name;
            fields.LineColor = line;
            fields.WaypointColor = waypoint;
            return &objects.AppendObject(fields);
        };
        add(MapObjectKind::Track, "/daten/TOUR.TRK", RgbColor(255, 0, 0), RgbColor(0, 0, 0));
        objects.SetCurrentObject(
            add(MapObjectKind::Waypoint, "/daten/ORTE.WPT", RgbColor(0, 0, 0), RgbColor(0, 0, 255)));
        ObjectDialogModel model(objects);
        model.Activate();
        QuietHost host;
        ObjectDialog window(model, host);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Objekt auswählen"));
        QCOMPARE(Text(window, "Label1"), QStringLiteral("Name:"));
        auto* name = Child<QLineEdit>(window, "Edit1");
        QVERIFY(name->isReadOnly());
        // The name field shows the file name without its directory, in the current entry's colour,
        // here the waypoint colour (0, 0, 255).
        QCOMPARE(name->text(), QStringLiteral("ORTE.WPT"));
        QCOMPARE(name->palette().color(QPalette::Text), QColor(0, 0, 255));
        auto* list = Child<QListWidget>(window, "ListBox1");
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->visualItemRect(list->item(0)).height(), 16);

        // Each entry's text in its object's colour: the track in its line colour, the waypoint
        // file in its waypoint colour.
        // (Text may be smoothed: a pixel counts for a colour when that colour clearly leads.)
        const QImage picture = list->viewport()->grab().toImage();
        // Scans one row's item rectangle for any pixel that satisfies leads. The rectangle is
        // shrunk by 2 pixels left and right and 1 pixel top and bottom.
        const auto hasPixel = [&](int row, auto leads) {
            const QRect box = list->visualItemRect(list->item(row)).adjusted(2, 1, -2, -1);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor colour = picture.pixelColor(x, y);
                    if (leads(colour.red(), colour.green(), colour.blue())) {
                        return true;
                    }
                }
            }
            return false;
        };
        // A colour leads when its channel exceeds both others by more than 100. For example, (200,
        // 90, 90) counts as red and (200, 120, 90) does not, so grey or white pixels count for
        // neither.
        const auto red = [](int r, int g, int b) { return r > g + 100 && r > b + 100; };
        const auto blue = [](int r, int g, int b) { return b > r + 100 && b > g + 100; };
        // The track row must show red and no blue, and the waypoint row the reverse, so each row
        // takes the colour its kind selects rather than one shared colour.
        QVERIFY(hasPixel(0, red));
        QVERIFY(!hasPixel(0, blue));
        QVERIFY(hasPixel(1, blue));
        QVERIFY(!hasPixel(1, red));

        // Clicking row 0 makes the track current, so the name field switches to TOUR.TRK in red.
        // Button1 then reports index 0 as the pick.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(name->text(), QStringLiteral("TOUR.TRK"));
        QCOMPARE(name->palette().color(QPalette::Text), QColor(255, 0, 0));
        QTest::mouseClick(Child<QPushButton>(window, "Button1"), Qt::LeftButton);
        QCOMPARE(model.PickedIndex(), std::optional<int>(0));
    }

    // A non-zero path length (2500 m) shows the path row as "2.50 km", in kilometres with two
    // decimals like the great circle's 1500 m as "1.50 km". The course of 12.4 is shown in whole
    // degrees, "12°".
    void distanceResultShowsAPathLength() {
        const DistanceResult result{{8.5, 47.25}, {9.0, 47.0}, 1500.0, 2500.0, 12.4};
        const DistanceResultModel model(result, CoordinateFormat(0, true), DistanceUnit::kKilometre);
        DistanceResultWindow window(model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(Child<QLabel>(window, "LabelPath")->isVisible());
        QCOMPARE(Text(window, "LabelPath"), QStringLiteral("Streckenlänge:"));
        QCOMPARE(Text(window, "ValuePath"), QStringLiteral("2.50 km"));
        QCOMPARE(Text(window, "ValueGreatCircle"), QStringLiteral("1.50 km"));
        QCOMPARE(Text(window, "ValueCourse"), QStringLiteral("12°"));
    }
};

QTEST_MAIN(EditingWindowsTest)
#include "editing_windows_test.moc"
