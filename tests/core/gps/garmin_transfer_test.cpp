/*
 * Runs transfers end to end against GarminReceiverSimulator, whose device is opened with the POSIX
 * port opener. GarminTransferTest starts the main window from a config that names the simulator's
 * device as COM1. ScriptedDialogs answers the file dialogs and checks every message number, button
 * and text in order. Written files and uploaded records are compared with golden files in the gps
 * test data directory. Further tests call RunTransfer directly with a window that cancels, and
 * call DownloadRecords through a checked GarminLink to fix the text of downloaded records and the
 * name given to partial downloads.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <sstream>

#include "core/base/command_numbers.h"
#include "core/gps/download_file.h"
#include "core/gps/garmin_transfer.h"
#include "core/gps/posix_serial_port.h"
#include "core/gps/transfer_run.h"
#include "garmin_receiver_simulator.h"
#include "support/haupt_fixture.h"
#include "support/manual_clock.h"

namespace korvane {
namespace {

using testing::GarminReceiverSimulator;
using testing::ReceiverBehaviour;
using testing::StandardReceiver;

const std::filesystem::path kGolden = std::filesystem::path(KORVANE_TEST_DATA_DIR) / "gps";

// One text line per uploaded packet, in the form that the upload logs in the golden directory
// hold.
std::string RecordLines(const std::vector<GarminPacket>& packets) {
    std::string lines;
    for (const GarminPacket& packet : packets) {
        lines += testing::RecordText(packet) + '\n';
    }
    return lines;
}

// The main window with COM1 on the simulated receiver's device, the file dialogs in a temporary
// directory; the pauses of the link take no time.
class GarminTransferTest : public testing::HauptFixture {
protected:
    Haupt& StartedOn(const GarminReceiverSimulator& receiver) {
        return StartedWithPort(receiver.DevicePath());
    }
    // The config file, the real port opener and the skipping clock are all set before Started().
    // COM2 names a device that does not exist.
    Haupt& StartedWithPort(const std::string& device) {
        testing::WriteFileBytes(path_, "[SYSTEM]\nINTERFACE=COM1\nMAPDIR=" + dir_.Path().string() +
                                           "\n[PORTS]\nCOM1=" + device + "\nCOM2=/dev/korvane-test-none\n");
        serialPorts_ = &devices_;
        clock_ = &skipping_;
        return Started();
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    // The most recent progress window; the command under test must have shown at least one.
    const testing::ScriptedDialogs::ProgressWindow& LastWindow() const {
        return dialogs_.ProgressWindows().back();
    }

    PosixSerialPortOpener devices_;
    testing::SkippingClock skipping_;
};

// One kind of record: its download and upload command numbers, the file name the dialog answers
// with, the golden file a download must equal, the log of records an upload must send, and the
// caption word and count label the window shows.
struct KindCase {
    int download;
    int upload;
    const char* file;
    const char* golden;
    const char* log;
    const char* caption;
    const char* count;
};

const KindCase kKinds[] = {
    {kCmdDownloadTrack, kCmdUploadTrack, "TOUR.TRK", "download.trk", "upload_track.log", "Track", "5 Punkte"},
    {kCmdDownloadWaypoints, kCmdUploadWaypoints, "PUNKTE.WPT", "download.wpt", "upload_waypoints.log",
     "Waypoint", "3 Punkte"},
    {kCmdDownloadRoute, kCmdUploadRoute, "WEGE.RTE", "download.rte", "upload_routes.log", "Route",
     "5 Punkte"},
};

TEST_F(GarminTransferTest, DownloadsWriteTheRecordsInTheLayoutOfDownloadedFiles) {
    // Receivers that send their list of protocols, also before each acknowledgement, are served
    // as those that do not.
    for (const bool protocolArrays : {false, true}) {
        // Both flags change together, so the second pass adds the protocol list and also the
        // packets sent before each acknowledgement.
        ReceiverBehaviour behaviour = StandardReceiver();
        behaviour.protocolArray = protocolArrays;
        behaviour.protocolArrayBeforeAcks = protocolArrays;
        GarminReceiverSimulator receiver(behaviour);
        Haupt& haupt = StartedOn(receiver);
        ASSERT_EQ(haupt.State().serial.PortIndex, 1);
        for (const KindCase& kind : kKinds) {
            // 250 is the prompt to connect the receiver and 258 the success message naming the
            // file. Both are answered with OK.
            dialogs_.ExpectSaveDialog(PathOf(kind.file))
                .Expect(250, kButtonOk, "Verbinden Sie den GPS-Empfänger mit COM1.")
                .Expect(258, kButtonOk, std::string(kind.file) + " wurde empfangen.");
            haupt.ExecuteCommand(kind.download);
            dialogs_.Verify();
            // The written file must equal the golden download byte for byte. The window must end
            // at 100 percent, showing the file name and the record count.
            EXPECT_EQ(testing::ReadFileBytes(dir_ / kind.file), testing::ReadFileBytes(kGolden / kind.golden))
                << kind.file;
            const FileDialogRequest& request = dialogs_.FileDialogs().back();
            EXPECT_EQ(request.title, "Download " + std::string(kind.caption) + " (GPS-->PC)");
            EXPECT_EQ(request.initialDirectory, dir_.Path().string());
            EXPECT_EQ(LastWindow().caption, "Download " + std::string(kind.caption) + " (GPS-->PC)");
            EXPECT_EQ(LastWindow().labels,
                      (std::vector<std::string>{"Datei: " + std::string(kind.file), kind.count}));
            EXPECT_EQ(LastWindow().percents.back(), 100);
            EXPECT_TRUE(LastWindow().ok);
        }
    }
}

TEST_F(GarminTransferTest, UploadsSendWhatADownloadWrote) {
    for (const KindCase& kind : kKinds) {
        for (const bool protocolArrays : {false, true}) {
            // Only protocolArrayBeforeAcks varies here, so each upload runs with and without extra
            // packets ahead of each acknowledgement.
            ReceiverBehaviour behaviour = StandardReceiver();
            behaviour.protocolArrayBeforeAcks = protocolArrays;
            GarminReceiverSimulator receiver(behaviour);
            Haupt& haupt = StartedOn(receiver);
            std::filesystem::copy_file(kGolden / kind.golden, dir_ / kind.file,
                                       std::filesystem::copy_options::overwrite_existing);
            dialogs_.ExpectOpenDialog(PathOf(kind.file))
                .Expect(250)
                .Expect(257, kButtonOk, std::string(kind.file) + " wurde übertragen.");
            haupt.ExecuteCommand(kind.upload);
            dialogs_.Verify();
            // The records the simulator accepted, written as text, must match the upload log, and
            // exactly one upload must have completed.
            EXPECT_EQ(RecordLines(receiver.Uploaded()), testing::ReadFileBytes(kGolden / kind.log))
                << kind.file;
            EXPECT_EQ(receiver.CompletedUploads(), 1);
            EXPECT_EQ(LastWindow().caption, "Upload " + std::string(kind.caption) + " (PC-->GPS)");
            EXPECT_EQ(LastWindow().labels[1], kind.count);
            EXPECT_EQ(LastWindow().percents.back(), 100);
            // The window is destroyed after each pass, so the next StartedOn builds a new one on
            // the new simulator's device.
            haupt_.reset();
        }
    }
}

TEST_F(GarminTransferTest, EveryFailureOfTheReceiverEndsWithItsMessage) {
    struct Case {
        const char* what;
        int command;
        std::function<void(ReceiverBehaviour&)> misbehave;
        std::vector<int> messages; // after 250
        std::size_t uploaded;
    };
    // The uploaded field counts the records the simulator accepted before the end. Nine NAKs of
    // record 1 still end in 257 with all five records, while ten end in 252 after one record. Two
    // unanswered ends of transfer are outlasted; three are not.
    const std::vector<Case> cases = {
        {"switched off", kCmdDownloadTrack, [](ReceiverBehaviour& r) { r.silent = true; }, {251}, 0},
        {"in NMEA mode", kCmdDownloadWaypoints, [](ReceiverBehaviour& r) { r.nmea = true; }, {251}, 0},
        {"a wrong checksum",
         kCmdDownloadTrack,
         [](ReceiverBehaviour& r) { r.badChecksumRecord = 2; },
         {252, kErrorTextCode}, // and where the records received are
         0},
        {"a dropped record",
         kCmdDownloadRoute,
         [](ReceiverBehaviour& r) { r.droppedRecord = 1; },
         {252, kErrorTextCode},
         0},
        {"packets 253 without end in place of the answer",
         kCmdDownloadTrack,
         [](ReceiverBehaviour& r) { r.protocolArrayFlood = 20; },
         {251},
         0},
        {"nine NAKs of a record", kCmdUploadTrack, [](ReceiverBehaviour& r) { r.naks[1] = 9; }, {257}, 5},
        {"ten NAKs of a record", kCmdUploadTrack, [](ReceiverBehaviour& r) { r.naks[1] = 10; }, {252}, 1},
        {"a record never answered",
         kCmdUploadWaypoints,
         [](ReceiverBehaviour& r) { r.unansweredRecord = 2; },
         {252},
         2},
        {"two ends of transfer unanswered",
         kCmdUploadRoute,
         [](ReceiverBehaviour& r) { r.unansweredEnds = 2; },
         {257},
         5},
        {"three ends of transfer unanswered",
         kCmdUploadRoute,
         [](ReceiverBehaviour& r) { r.unansweredEnds = 3; },
         {252},
         5},
    };
    for (const Case& c : cases) {
        ReceiverBehaviour behaviour = StandardReceiver();
        c.misbehave(behaviour);
        GarminReceiverSimulator receiver(behaviour);
        Haupt& haupt = StartedOn(receiver);
        // The kind is found by matching the command against either direction of each KindCase.
        const KindCase& kind = *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindCase& k) {
            return k.download == c.command || k.upload == c.command;
        });
        const bool upload = kind.upload == c.command;
        // An upload needs the golden file in place before the open dialog returns it; a download
        // only needs a name.
        if (upload) {
            std::filesystem::copy_file(kGolden / kind.golden, dir_ / kind.file,
                                       std::filesystem::copy_options::overwrite_existing);
            dialogs_.ExpectOpenDialog(PathOf(kind.file));
        } else {
            dialogs_.ExpectSaveDialog(PathOf(kind.file));
        }
        dialogs_.Expect(250);
        for (const int message : c.messages) {
            // Message 251 is answered with Cancel: the transfer ends without a further message.
            dialogs_.Expect(message, message == 251 ? kButtonCancel : kButtonOk);
        }
        haupt.ExecuteCommand(c.command);
        dialogs_.Verify();
        EXPECT_EQ(receiver.Uploaded().size(), c.uploaded) << c.what;
        // The window is ok only in runs whose last message is the success message 257.
        EXPECT_EQ(LastWindow().ok, c.messages.back() == 257) << c.what;
        haupt_.reset();
        // The file is removed so the next case starts without it.
        std::filesystem::remove(dir_ / kind.file);
    }
}

// What came before the link failed is kept beside the file meant, which stays as it was; the
// messages say where.
TEST_F(GarminTransferTest, AFailedDownloadKeepsWhatCameAndNothingWhenTheLinkNeverStood) {
    ReceiverBehaviour behaviour = StandardReceiver();
    // Record 3 arrives with a bad checksum, after the link check has already succeeded.
    behaviour.badChecksumRecord = 3;
    GarminReceiverSimulator receiver(behaviour);
    Haupt& haupt = StartedOn(receiver);
    // A file already under the chosen name must come through the failed download unchanged.
    testing::WriteFileBytes(dir_ / "TEIL.TRK", "meine Tour\r\n");
    dialogs_.ExpectSaveDialog(PathOf("TEIL.TRK"))
        .Expect(250)
        .Expect(252)
        .Expect(kErrorTextCode, kButtonOk,
                "Die bis zum Fehler empfangenen Datensätze stehen in der Datei " +
                    PathOf("TEIL-teilweise.TRK") + ".\r\nTEIL.TRK wurde nicht verändert.");
    haupt.ExecuteCommand(kCmdDownloadTrack);
    dialogs_.Verify();
    std::string expected = testing::ReadFileBytes(kGolden / "download.trk");
    // The expected partial file is the golden download cut just after the line break that starts
    // the last blank line and track header. So everything from the last track header on is
    // missing.
    expected.erase(expected.rfind("\r\n\r\nH  LATITUDE") + 2);
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "TEIL-teilweise.TRK"), expected);
    EXPECT_EQ(testing::ReadFileBytes(dir_ / "TEIL.TRK"), "meine Tour\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "TEIL.TR"));

    ReceiverBehaviour silent = StandardReceiver();
    silent.silent = true;
    GarminReceiverSimulator off(silent);
    Haupt& again = StartedOn(off);
    // With the receiver off, 251 is answered first with Retry, which brings the same message
    // again, then with Cancel. No link was made, so no file is created.
    dialogs_.ExpectSaveDialog(PathOf("NICHTS.TRK"))
        .Expect(250)
        .Expect(251, kButtonRetry)
        .Expect(251, kButtonCancel);
    again.ExecuteCommand(kCmdDownloadTrack);
    dialogs_.Verify();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "NICHTS.TRK"));
}

// The old default map directory "E" names no directory here: the file dialogs of both
// directions start in the home directory.
TEST_F(GarminTransferTest, TheFileDialogsStartAtHomeWhileTheMapDirectoryIsNone) {
    GarminReceiverSimulator receiver(StandardReceiver());
    testing::WriteFileBytes(
        path_, "[SYSTEM]\nINTERFACE=COM1\nMAPDIR=E\n[PORTS]\nCOM1=" + receiver.DevicePath() + "\n");
    serialPorts_ = &devices_;
    Haupt& haupt = Started();
    // HOME is saved, pointed at the temp directory, and restored right after both commands. An
    // unset HOME comes back as an empty value.
    const char* homeBefore = std::getenv("HOME");
    const std::string savedHome = homeBefore != nullptr ? homeBefore : "";
    ::setenv("HOME", dir_.Path().c_str(), 1);
    // Both dialogs are answered with no file, so no transfer runs and only their starting
    // directories are checked.
    dialogs_.ExpectSaveDialog(std::nullopt).ExpectOpenDialog(std::nullopt);
    haupt.ExecuteCommand(kCmdDownloadTrack);
    haupt.ExecuteCommand(kCmdUploadRoute);
    ::setenv("HOME", savedHome.c_str(), 1);
    dialogs_.Verify();
    ASSERT_EQ(dialogs_.FileDialogs().size(), 2u);
    for (const FileDialogRequest& request : dialogs_.FileDialogs()) {
        EXPECT_EQ(request.initialDirectory, dir_.Path().string()) << request.title;
    }
}

TEST_F(GarminTransferTest, ABusyDeviceIsNamedInTheWindowBeforeTheRetryIsOffered) {
    GarminReceiverSimulator receiver(StandardReceiver());
    Haupt& haupt = StartedOn(receiver);
    // A second descriptor on the same device takes an exclusive flock, so the transfer's own open
    // of the device fails as busy.
    const int other = ::open(receiver.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    dialogs_.ExpectSaveDialog(PathOf("BELEGT.TRK")).Expect(250).Expect(251, kButtonCancel);
    haupt.ExecuteCommand(kCmdDownloadTrack);
    dialogs_.Verify();
    // The window's second label carries the device path and the busy text, shown before 251 offers
    // a retry.
    EXPECT_EQ(LastWindow().labels[1],
              receiver.DevicePath() + ": belegt (ein anderes Programm verwendet das Gerät)");

    // Freed, the retry opens it.
    ::close(other);
    // Closing the descriptor releases the lock, so this download gets as far as 258.
    dialogs_.ExpectSaveDialog(PathOf("FREI.TRK")).Expect(250).Expect(258);
    haupt.ExecuteCommand(kCmdDownloadTrack);
    dialogs_.Verify();
}

TEST_F(GarminTransferTest, CommandsRefuseWhatCannotBeTransferred) {
    GarminReceiverSimulator receiver(StandardReceiver());
    Haupt& haupt = StartedOn(receiver);

    // A download name without the kind's extension brings the dialog back; any letter case does.
    dialogs_.ExpectSaveDialog(PathOf("tour.txt")).ExpectSaveDialog(std::nullopt);
    haupt.ExecuteCommand(kCmdDownloadTrack);
    // tour.gpx is refused, then tour.trk in lower case is accepted and downloaded.
    dialogs_.ExpectSaveDialog(PathOf("tour.gpx"))
        .ExpectSaveDialog(PathOf("tour.trk"))
        .Expect(250)
        .Expect(258);
    haupt.ExecuteCommand(kCmdDownloadTrack);
    dialogs_.Verify();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "tour.trk"));

    // An upload of another kind's file.
    dialogs_.ExpectOpenDialog(PathOf("tour.trk"))
        .Expect(260, kButtonOk, "tour.trk kann nicht übertragen werden!");
    haupt.ExecuteCommand(kCmdUploadWaypoints);
    // A file in another coordinate form than degrees, minutes or seconds.
    testing::WriteFileBytes(dir_ / "UTM.TRK", "H  COORDINATE SYSTEM\r\nU  UTM UPS\r\n");
    // The UTM file passes the extension check and reaches the prompt 250, then ends with 255.
    dialogs_.ExpectOpenDialog(PathOf("UTM.TRK")).Expect(250).Expect(255);
    haupt.ExecuteCommand(kCmdUploadTrack);
    dialogs_.Verify();
    // None of the refused uploads sent a record.
    EXPECT_TRUE(receiver.Uploaded().empty());

    // No port, or a network source in place of a device.
    haupt.State().serial.PortIndex = 0;
    dialogs_.Expect(259, kButtonOk, "Schnittstelle konnte nicht geöffnet werden!");
    haupt.ExecuteCommand(kCmdUploadRoute);
    haupt.State().serial.PortIndex = 1;
    haupt.State().serial.portDevices[0] = "gpsd://localhost:2947";
    dialogs_.Expect(259);
    haupt.ExecuteCommand(kCmdDownloadRoute);
}

// A transfer window whose user cancels once the bar has reached `records` records.
class CancellingWindow final : public ProgressWindowControl {
public:
    explicit CancellingWindow(std::int64_t records) : records_(records) {}
    // Once step.current reaches records_, cancelled_ stays true for every later report.
    void Report(ProgressStep step) override { cancelled_ = cancelled_ || step.current >= records_; }
    void SetCaption(const std::string&) override {}
    void SetLabelText(int, const std::string&) override {}
    bool CancelRequested() const override { return cancelled_; }

private:
    std::int64_t records_;
    bool cancelled_ = false;
};

// Cancelled after two records: the transfer stops without a message, the port is closed, and
// a download keeps the records that came.
TEST(RunTransfer, ACancelledTransferStopsAndClosesThePortAndADownloadKeepsWhatCame) {
    // Both directions run the same cancellation, each with a new simulator and temp directory.
    for (const TransferDirection direction : {TransferDirection::Download, TransferDirection::Upload}) {
        GarminReceiverSimulator receiver(StandardReceiver());
        testing::TempDir dir;
        const std::string path = (dir / "TOUR.TRK").string();
        if (direction == TransferDirection::Upload) {
            std::filesystem::copy_file(kGolden / "download.trk", path);
        }
        SerialInterface serial;
        serial.portDevices[0] = receiver.DevicePath();
        serial.PortIndex = 1;
        PosixSerialPortOpener devices;
        testing::SkippingClock clock;
        // No message but, after a download, where the records that came are.
        testing::ScriptedDialogs messages;
        // A download is expected to show only the error text naming the partial file. An upload
        // shows no message at all.
        const std::string partialPath = PartialDownloadPath(path);
        if (direction == TransferDirection::Download) {
            messages.ExpectErrorText("Die bis zum Abbruch empfangenen Datensätze stehen in der Datei " +
                                     partialPath + ".\r\nTOUR.TRK wurde nicht verändert.");
        }
        CancellingWindow window(2);
        EXPECT_FALSE(
            RunTransfer({path, TransferKind::Track, direction}, serial, {devices, clock}, messages, window));
        messages.Verify();
        // If a fresh open of the device succeeds, that is taken as showing RunTransfer closed its
        // port.
        EXPECT_NE(devices.Open(receiver.DevicePath()).port, nullptr) << "the port is closed";
        if (direction == TransferDirection::Upload) {
            // Two records went out before the window asked to cancel.
            EXPECT_EQ(receiver.Uploaded().size(), 2u);
            continue;
        }
        // Nothing is created under the chosen name. The partial file holds the golden download up
        // to the line that begins with T  +07.1000000.
        EXPECT_FALSE(std::filesystem::exists(path));
        std::string expected = testing::ReadFileBytes(kGolden / "download.trk");
        expected.erase(expected.find("T  +07.1000000"));
        EXPECT_EQ(testing::ReadFileBytes(partialPath), expected);
    }
}

// The link to a simulated receiver, checked.
class LinkedReceiver {
public:
    // receiver_ is declared before port_, so the simulator exists when its device path is opened.
    // GarminLink needs the port and the clock, so it is emplaced in the body, and every
    // LinkedReceiver has passed CheckLink before it is used.
    explicit LinkedReceiver(ReceiverBehaviour behaviour)
        : receiver_(std::move(behaviour)), port_(PosixSerialPortOpener().Open(receiver_.DevicePath()).port) {
        EXPECT_TRUE(port_);
        link_.emplace(*port_, clock_);
        EXPECT_EQ(link_->CheckLink(), LinkStatus::Ok);
    }
    // Downloads with a NullProgressWindowControl as the window, straight through the checked link.
    DownloadOutcome Download(const std::string& path, TransferKind kind) {
        NullProgressWindowControl window;
        return DownloadRecords(*link_, path, kind, window);
    }

private:
    GarminReceiverSimulator receiver_;
    std::unique_ptr<SerialPort> port_;
    testing::SkippingClock clock_;
    // Declared last, so it is destroyed first and never outlives the port or clock it uses.
    std::optional<GarminLink> link_;
};

// A download straight through the link, of a receiver holding `records` for every kind.
std::string Downloaded(TransferKind kind, std::vector<GarminPacket> records, DownloadResult expected) {
    // A default behaviour, not StandardReceiver, holding the same records as track, waypoints and
    // routes alike.
    ReceiverBehaviour behaviour;
    behaviour.track = behaviour.waypoints = behaviour.routes = std::move(records);
    LinkedReceiver receiver(std::move(behaviour));
    testing::TempDir dir;
    EXPECT_EQ(receiver.Download((dir / "download").string(), kind).result, expected);
    const std::string text = testing::ReadFileBytes(dir / "download");
    // Only what follows the head block.
    const std::size_t data = text.find("U  LAT LON DEG\r\n");
    // The head block ends in a marker 16 characters long, and the text after it is returned.
    // Without the marker, the whole file is returned.
    return data == std::string::npos ? text : text.substr(data + 16);
}

std::int32_t Semicircles(double degrees) {
    // Truncates toward zero; for example, 1 degree gives 11930464.
    return static_cast<std::int32_t>(degrees * (2147483648.0 / 180.0));
}

TEST(DownloadRecords, WritesWhatItCanAndPassesOverWhatIsNoPosition) {
    // With no records, nothing follows the head block.
    EXPECT_EQ(Downloaded(TransferKind::Track, {}, DownloadResult::Ok), "");
    const std::uint32_t time = ReceiverSecondsFromDateTime(*EncodeDateTime({1996, 12, 25, 14, 3, 7, 0}));
    // The first point's latitude, just past 90, is moved back to 89.99999. The second point's
    // latitude of 95 is refused and the point is skipped. Only one track header appears, before
    // the third point, though both it and the skipped point set newTrack. Time 0 prints as
    // 31-DEC-89 00:00:00, and an INT32_MIN longitude prints as -179.99999.
    EXPECT_EQ(Downloaded(TransferKind::Track,
                         {EncodeTrackPoint({Semicircles(90.000005), Semicircles(90.0), time, false}),
                          EncodeTrackPoint({Semicircles(95.0), Semicircles(8.0), time, true}),
                          EncodeTrackPoint({Semicircles(-90.000005), INT32_MIN, 0, true})},
                         DownloadResult::Ok),
              "T  +89.9999900 +090.0000000 25-DEC-96 14:03:07 -9999\r\n"
              "\r\nH  LATITUDE    LONGITUDE    DATE      TIME     ALT    ;track\r\n"
              "T  -89.9999900 -179.9999900 31-DEC-89 00:00:00 -9999\r\n");

    // Waypoints of 58 bytes have no symbol: the header of our own files, no symbol column.
    WaypointRecord waypoint;
    waypoint.ident = {'A', 'B', 'C', ' ', ' ', ' '};
    waypoint.lat = Semicircles(-7.25);
    waypoint.comment.fill(' ');
    waypoint.time = time;
    GarminPacket shortRecord = EncodeWaypoint(kPidWaypoint, waypoint);
    // Cut to 58 bytes, the record has no symbol, so the header and the line both lack the symbol
    // column. The 40-character comment is all spaces.
    shortRecord.size = 58;
    EXPECT_EQ(Downloaded(TransferKind::Waypoint, {shortRecord}, DownloadResult::Ok),
              "\r\nH  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION                   "
              "           "
              "PROXIMITY ;waypts\r\n"
              "W  ABC    -07.2500000 +000.0000000 25-DEC-96 14:03:07 -9999 " +
                  std::string(40, ' ') + " 0.00000e+00\r\n");

    // A route transfer writes route lines and their waypoints; other packets (a route link of
    // newer receivers) write nothing.
    const GarminPacket link(210, {1, 2, 3});
    // The route header prints as R 03, packet 210 prints nothing, and the full-length waypoint
    // adds a symbol column showing 0.
    EXPECT_EQ(Downloaded(TransferKind::Route,
                         {EncodeRouteHeader(3), link, EncodeWaypoint(kPidRouteWaypoint, waypoint)},
                         DownloadResult::Ok),
              "\r\nR  03\r\n\r\nH  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION      "
              "        "
              "                PROXIMITY     SYMBOL ;waypts\r\n"
              "W  ABC    -07.2500000 +000.0000000 25-DEC-96 14:03:07 -9999 " +
                  std::string(40, ' ') + " 0.00000e+00   0\r\n");
}

TEST(DownloadRecords, ADownloadCutShortIsKeptUnderANameThatSaysSo) {
    // The -teilweise suffix goes before the extension, and a dot in a directory name is not taken
    // as one.
    EXPECT_EQ(PartialDownloadPath("/daten/MINE.TRK"), "/daten/MINE-teilweise.TRK");
    EXPECT_EQ(PartialDownloadPath("tour.wpt"), "tour-teilweise.wpt");
    EXPECT_EQ(PartialDownloadPath("/a.b/OHNE"), "/a.b/OHNE-teilweise");
    // The longest name keeps its extension; the name before it is shortened, never in the
    // middle of a UTF-8 character.
    const std::string longest = std::string(250, 'L') + ".TRK";
    // 250 L plus .TRK is 254 bytes. Adding the 10 bytes of -teilweise would make 264, but the name
    // is held to 255, so 9 L go and 241 remain.
    EXPECT_EQ(PartialDownloadPath("/d/" + longest), "/d/" + std::string(241, 'L') + "-teilweise.TRK");
    const std::string umlauts = std::string(238, 'L') + "\xC3\xA4\xC3\xA4.TRK";
    // 238 L, two 2-byte ä and .TRK make 246 bytes, and 256 with the suffix, one byte too many.
    // Dropping that one byte would split an ä, so the whole ä goes, giving 254.
    EXPECT_EQ(PartialDownloadPath(umlauts), std::string(238, 'L') + "\xC3\xA4-teilweise.TRK");
}

TEST(DownloadRecords, AFileThatCannotBeCreatedIsReportedBeforeAnyRecord) {
    // The link is checked before the download, so the failure here can only come from creating the
    // file.
    LinkedReceiver receiver(StandardReceiver());
    const DownloadOutcome outcome = receiver.Download("/nicht/vorhanden/TOUR.TRK", TransferKind::Track);
    EXPECT_EQ(outcome.result, DownloadResult::CannotCreate);
    ASSERT_TRUE(outcome.fileError);
    // The error number is kept; here it is ENOENT, for the missing directory.
    EXPECT_EQ(outcome.fileError->number, ENOENT);
}

} // namespace
} // namespace korvane
