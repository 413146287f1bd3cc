#include "core/gps/transfer_run.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/base/file_error_text.h"
#include "core/base/path_parts.h"
#include "core/gps/garmin_transfer.h"
#include "core/gps/upload_file_parser.h"
#include "core/gps/wire_trace.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

constexpr int kTransferHelpContext = 802;
constexpr std::string_view kFileLabel = "Datei: ";
constexpr std::string_view kCountLabel = " Punkte";
constexpr std::string_view kCancelCaption = "Abbrechen";

// The link port of one transfer, traced when the platform asks for it, with the link over it.
class LinkSession {
public:
    LinkSession(const SerialInterface& serial, const GpsPlatform& platform, ProgressWindowControl& window)
        : serial_(serial), platform_(platform), window_(window) {}
    ~LinkSession() { CloseLinkPort(port_); }
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    // Opens the port if it is not open yet; when it does not open, the window says why.
    void Open() {
        if (port_) {
            return;
        }
        PortOpenResult opened = OpenLinkPort(serial_, platform_.ports);
        if (!opened.port) {
            window_.SetLabelText(kTransferCountLabel, serial_.SelectedDevice() + ": " +
                                                          PortOpenFailureText(opened.failure, opened.error));
            return;
        }
        port_ = std::move(opened.port);
        SerialPort* port = port_.get();
        if (platform_.wireTrace != nullptr) {
            traced_ = std::make_unique<TracingSerialPort>(*port_, platform_.clock, platform_.wireTrace);
            port = traced_.get();
        }
        link_ = std::make_unique<GarminLink>(*port, platform_.clock, CancelOfWindow());
    }

    // Whether the user has asked the window to stop the transfer.
    CancelRequest CancelOfWindow() const {
        return [&window = window_] { return window.CancelRequested(); };
    }

    // The link check, repeated while the user asks for it; a port that did not open is opened
    // again first, and `countText` is shown again once it has.
    bool Connect(MessageBoxes& messages, const std::string& countText) {
        for (;;) {
            if (!port_) {
                Open();
                if (port_) {
                    window_.SetLabelText(kTransferCountLabel, countText);
                }
            }
            const LinkStatus status = link_ ? link_->CheckLink() : LinkStatus::Io;
            if (status == LinkStatus::Ok) {
                return true;
            }
            if (status == LinkStatus::Cancelled || window_.CancelRequested()) {
                return false;
            }
            // "Kommunikationsfehler! Überprüfen Sie Anschluß und Protokoll!"
            if (ShowMessageCode(messages, kMsgCommunicationError) != kButtonRetry) {
                return false;
            }
        }
    }

    GarminLink& Link() { return *link_; }

private:
    const SerialInterface& serial_;
    const GpsPlatform& platform_;
    ProgressWindowControl& window_;
    std::unique_ptr<SerialPort> port_;
    std::unique_ptr<TracingSerialPort> traced_;
    std::unique_ptr<GarminLink> link_;
};

// Where the records of a download cut short by a fault or by the user are, and that the file
// meant is as it was.
std::string PartialDownloadText(const DownloadOutcome& outcome, const std::string& path) {
    const char* const cutBy = outcome.result == DownloadResult::Cancelled ? "zum Abbruch" : "zum Fehler";
    return std::string("Die bis ") + cutBy + " empfangenen Datensätze stehen in der Datei " +
           outcome.partialPath + ".\r\n" + std::string(PathFileName(path)) + " wurde nicht verändert.";
}

bool Download(const TransferRequest& request, LinkSession& session, MessageBoxes& messages,
              ProgressWindowControl& window) {
    if (!session.Connect(messages, std::string(kCountLabel))) {
        return false;
    }
    const std::string name(PathFileName(request.path));
    const DownloadOutcome outcome = DownloadRecords(session.Link(), request.path, request.kind, window);
    switch (outcome.result) {
    case DownloadResult::Ok:
        // «name» " wurde empfangen."
        ShowMessageCode(messages, kMsgReceived, name);
        return true;
    case DownloadResult::LinkError:
        // "Es ist ein Datenübertragungsfehler aufgetreten. Bitte starten Sie die Übertragung erneut!"
        ShowMessageCode(messages, kMsgTransferError);
        break;
    case DownloadResult::CannotCreate:
        // "Datei konnte nicht geöffnet werden!"
        ShowMessageCode(messages, kMsgFileCouldNotBeOpened);
        break;
    case DownloadResult::WriteError:
        // "Fehler beim Speichern der Datei!"
        ShowMessageCode(messages, kMsgSaveFailed);
        break;
    case DownloadResult::Cancelled:
        break; // the user knows
    }
    if (!outcome.partialPath.empty()) {
        messages.ShowWarningText(PartialDownloadText(outcome, request.path));
    }
    // Why the file could not be made, in the system's words.
    if (outcome.fileError) {
        messages.ShowErrorText(FileWriteErrorText(*outcome.fileError));
    }
    return false;
}

bool Upload(const TransferRequest& request, LinkSession& session, MessageBoxes& messages,
            ProgressWindowControl& window) {
    const std::optional<std::vector<GarminPacket>> records = ParseUploadFile(request.path, request.kind);
    if (!records) {
        // "Datei konnte nicht eingelesen werden!"
        ShowMessageCode(messages, kMsgFileCouldNotBeRead);
        return false;
    }
    const std::string countText = RecordCountText(records->size());
    window.SetLabelText(kTransferCountLabel, countText);
    if (!session.Connect(messages, countText)) {
        return false;
    }
    const LinkStatus status = UploadRecords(session.Link(), *records, request.kind, window);
    if (status == LinkStatus::Cancelled) {
        return false;
    }
    if (status != LinkStatus::Ok) {
        ShowMessageCode(messages, kMsgTransferError);
        return false;
    }
    // «name» " wurde übertragen."
    ShowMessageCode(messages, kMsgTransmitted, PathFileName(request.path));
    return true;
}

} // namespace

ProgressWindowSetup TransferWindowSetup(TransferKind kind, TransferDirection direction) {
    return ProgressWindowSetup{
        "Import",
        std::string(TransferTitle(kind, direction)),
        {{"Label1", std::string(kFileLabel), false}, {"Label2", std::string(kCountLabel), true}},
        kTransferHelpContext,
        std::string(kCancelCaption)};
}

bool RunTransfer(const TransferRequest& request, const SerialInterface& serial, const GpsPlatform& platform,
                 MessageBoxes& messages, ProgressWindowControl& window) {
    window.SetLabelText(kTransferFileLabel,
                        std::string(kFileLabel) + std::string(PathFileName(request.path)));
    LinkSession session(serial, platform, window);
    PauseUnlessCancelled(platform.clock, GarminLink::kPauseMs, session.CancelOfWindow());
    if (window.CancelRequested()) {
        return false;
    }
    session.Open();
    return request.direction == TransferDirection::Download ? Download(request, session, messages, window)
                                                            : Upload(request, session, messages, window);
}

} // namespace korvane
