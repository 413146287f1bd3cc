#include "cli/cli_transfer.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/terminal_dialogs.h"
#include "core/base/path_parts.h"
#include "core/base/system_clock.h"
#include "core/gps/posix_serial_port.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

namespace {

// The transfer window of a command-line run. On a terminal one line, rewritten as the texts
// and the bar change: "Datei: TOUR.TRK  120 Punkte  45 %". Elsewhere (a log, a pipe) every new
// text of the window on a line of its own, which tells the count and why a port did not open.
class TransferProgressLine final : public ProgressWindowControl {
public:
    TransferProgressLine(const ProgressWindowSetup& setup, std::FILE* out)
        : out_(out), terminal_(::isatty(::fileno(out)) != 0) {
        for (const ProgressLabel& label : setup.labels) {
            labels_.push_back(label.text);
        }
    }
    ~TransferProgressLine() override { EndLine(); }
    TransferProgressLine(const TransferProgressLine&) = delete;
    TransferProgressLine& operator=(const TransferProgressLine&) = delete;

    void Report(ProgressStep step) override {
        const int percent = ProgressPercent(step);
        if (percent != percent_) {
            percent_ = percent;
            ShowLine();
        }
    }
    void SetCaption(const std::string&) override {}
    void SetLabelText(int index, const std::string& text) override {
        std::string& label = labels_.at(static_cast<std::size_t>(index));
        if (label == text) {
            return;
        }
        label = text;
        if (terminal_) {
            ShowLine();
        } else {
            std::fprintf(out_, "%s\n", text.c_str());
        }
    }

    // Ends the line shown, so that what is printed next stands on a line of its own.
    void EndLine() {
        if (shown_) {
            std::fputc('\n', out_);
            std::fflush(out_);
            shown_ = false;
        }
    }

private:
    void ShowLine() {
        if (!terminal_) {
            return;
        }
        std::string line = "\r\033[K";
        for (const std::string& label : labels_) {
            line += label;
            line += "  ";
        }
        line += std::to_string(percent_) + " %";
        std::fputs(line.c_str(), out_);
        std::fflush(out_);
        shown_ = true;
    }

    std::FILE* out_;
    bool terminal_;
    std::vector<std::string> labels_;
    int percent_ = 0;
    bool shown_ = false;
};

// The messages of a transfer, each below the progress line.
class TransferMessages final : public MessageBoxes {
public:
    TransferMessages(TerminalDialogs& dialogs, TransferProgressLine& line) : dialogs_(dialogs), line_(line) {}
    int ShowMessageBox(const MessageBoxRequest& request) override {
        line_.EndLine();
        return dialogs_.ShowMessageBox(request);
    }

private:
    TerminalDialogs& dialogs_;
    TransferProgressLine& line_;
};

} // namespace

int RunCliTransfer(const TransferRequest& request, const std::string& device, const std::string& tracePath,
                   std::FILE* out, std::FILE* errors) {
    TerminalDialogs dialogs(out, errors);
    if (IsNetworkSource(device)) {
        // "Schnittstelle konnte nicht geöffnet werden!"
        ShowMessageCode(dialogs, kMsgPortNotOpened);
        return kExitFailed;
    }
    std::string extension(1, '.');
    extension += FactsOfKind(request.kind).extension;
    if (request.direction == TransferDirection::Upload && !HasExtension(request.path, extension)) {
        // «name» " kann nicht übertragen werden!"
        ShowMessageCode(dialogs, kMsgCannotTransmit, PathFileName(request.path));
        return kExitFailed;
    }
    std::FILE* trace = nullptr;
    if (!tracePath.empty()) {
        // The trace is written as the bytes come, not replaced at the end: opening the transfer's
        // own file for it would empty that file before it is read or safely replaced.
        std::error_code ignored;
        if (tracePath == request.path || std::filesystem::equivalent(tracePath, request.path, ignored)) {
            dialogs.ShowErrorText("Die Aufzeichnung " + tracePath +
                                  " darf nicht die übertragene Datei sein.");
            return kExitFailed;
        }
        trace = std::fopen(tracePath.c_str(), "w");
        if (trace == nullptr) {
            dialogs.ShowErrorText("Die Aufzeichnung " + tracePath + " kann nicht angelegt werden.");
            return kExitFailed;
        }
    }
    SerialInterface serial;
    serial.portDevices[0] = device;
    serial.PortIndex = 1;
    SystemClock clock;
    PosixSerialPortOpener ports;
    const GpsPlatform platform{ports, clock, trace};
    const ProgressWindowSetup setup = TransferWindowSetup(request.kind, request.direction);
    bool ok = false;
    {
        TransferProgressLine line(setup, errors);
        TransferMessages messages(dialogs, line);
        ok = RunTransfer(request, serial, platform, messages, line);
    }
    if (trace != nullptr) {
        std::fclose(trace);
    }
    return ok ? kExitOk : kExitFailed;
}

} // namespace korvane
