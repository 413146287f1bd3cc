/*
 * Runs whole transfers over a GarminLink. A download sends the kind's command, reads the record
 * count, creates the file, then receives, writes and acknowledges each record. An upload sends the
 * count, then each record with NAK retries, then the end packet. Both report progress to the
 * window after every record. The first link status that is not Ok ends the transfer; a download
 * maps it to a DownloadResult and keeps any records received in a partial file.
 */
#include "core/gps/garmin_transfer.h"

#include "core/base/number_format.h"
#include "core/gps/download_file.h"
#include "core/gps/garmin_records.h"

namespace korvane {

namespace {

constexpr int kMostNaks = 10;
constexpr int kMostEndSends = 3;

bool IsAckOf(const GarminPacket& packet, std::uint8_t id) {
    return packet.id == kPidAck && packet.data[0] == id;
}

void WriteRecord(DownloadFile& file, TransferKind kind, const GarminPacket& packet) {
    if (kind == TransferKind::Track) {
        const TrackPointRecord record = DecodeTrackPoint(packet);
        const std::optional<double> lat = LatFromSemicircles(record.lat);
        const std::optional<double> lon = LonFromSemicircles(record.lon);
        if (lat && lon) {
            file.WriteTrackPoint(*lat, *lon, DateTimeFromReceiverSeconds(record.time), record.newTrack);
        }
        return;
    }
    if (kind == TransferKind::Route && packet.id == kPidRouteHeader) {
        file.WriteRouteHeader(DecodeRouteNumber(packet));
        return;
    }
    // For a route, packets other than 29 and 30 are acknowledged by the caller but write nothing.
    // For waypoints, every packet is read as a waypoint.
    if (kind == TransferKind::Waypoint || packet.id == kPidRouteWaypoint) {
        const WaypointRecord record = DecodeWaypoint(packet);
        const std::optional<double> lat = LatFromSemicircles(record.lat);
        const std::optional<double> lon = LonFromSemicircles(record.lon);
        if (lat && lon) {
            file.WriteWaypoint(record, *lat, *lon);
        }
    }
}

// The records after the count, each acknowledged; how the first one that did not come failed.
// `received` counts those that did.
LinkStatus ReceiveRecords(GarminLink& link, DownloadFile& file, TransferKind kind, std::uint16_t count,
                          ProgressWindowControl& window, std::uint16_t& received) {
    GarminPacket packet;
    // A count of 0 returns Ok at once. Each record is acknowledged with its own id after it is
    // written, and counted only then.
    for (received = 0; received < count;) {
        if (const LinkStatus status = link.ReceivePacket(packet); status != LinkStatus::Ok) {
            return status;
        }
        WriteRecord(file, kind, packet);
        link.SendPacket(AckPacket(packet.id));
        ++received;
        window.Report({received, count});
    }
    return LinkStatus::Ok;
}

DownloadResult LinkFailure(LinkStatus status) {
    // Every status but Cancelled counts as a link error, including Ok when the packet that came
    // was not the one expected.
    return status == LinkStatus::Cancelled ? DownloadResult::Cancelled : DownloadResult::LinkError;
}

} // namespace

std::string RecordCountText(std::size_t count) {
    std::string text;
    AppendInteger(text, static_cast<std::int64_t>(count));
    return text + " Punkte";
}

DownloadOutcome DownloadRecords(GarminLink& link, const std::string& path, TransferKind kind,
                                ProgressWindowControl& window) {
    const std::uint16_t command = FactsOfKind(kind).command;
    GarminPacket packet;
    LinkStatus status = link.SendPacket(WordPacket(kPidCommand, command));
    if (status == LinkStatus::Ok) {
        status = link.ReceiveAnswer(packet);
    }
    if (status == LinkStatus::Ok && !IsAckOf(packet, kPidCommand)) {
        status = LinkStatus::Protocol;
    }
    if (status == LinkStatus::Ok) {
        status = link.ReceivePacket(packet);
    }
    if (status == LinkStatus::Ok && packet.id != kPidRecords) {
        status = LinkStatus::Protocol;
    }
    if (status != LinkStatus::Ok) {
        return {LinkFailure(status)};
    }
    // The count is the little-endian 16-bit word at data byte 0, so bytes 0x2C, 0x01 mean 300
    // records.
    const std::uint16_t count = packet.Word(0);

    // The file is created only after the count has come, so a link that fails earlier leaves no
    // file. The count is acknowledged only once the head is written.
    DownloadFile file(path);
    if (FileWriteResult problem = file.Create()) {
        return {DownloadResult::CannotCreate, std::move(problem)};
    }
    file.WriteHead();
    if (file.Error() != 0) {
        return {DownloadResult::WriteError, FileWriteError{FileWriteStep::kWrite, file.Error(), path}};
    }
    link.SendPacket(AckPacket(kPidRecords));
    window.SetLabelText(kTransferCountLabel, RecordCountText(count));

    std::uint16_t received = 0;
    status = ReceiveRecords(link, file, kind, count, window, received);
    if (status == LinkStatus::Ok) {
        status = link.ReceivePacket(packet);
    }
    // An end packet with another id fails like a lost one; with status Ok, that maps to LinkError.
    if (status != LinkStatus::Ok || packet.id != kPidTransferComplete) {
        // The file meant stays as it was; what came is kept beside it, also when the user
        // stopped the transfer.
        if (received == 0) {
            return {LinkFailure(status)};
        }
        // A partial file is committed only when at least one record came, and its path is returned
        // with the failure.
        std::string partialPath;
        if (FileWriteResult problem = file.CommitPartial(partialPath)) {
            return {DownloadResult::WriteError, std::move(problem)};
        }
        return {LinkFailure(status), std::nullopt, partialPath};
    }
    link.SendPacket(AckPacket(kPidTransferComplete));
    if (FileWriteResult problem = file.Commit()) {
        return {DownloadResult::WriteError, std::move(problem)};
    }
    link.WaitWithMessages(GarminLink::kPauseMs);
    return {DownloadResult::Ok};
}

LinkStatus UploadRecords(GarminLink& link, const std::vector<GarminPacket>& records, TransferKind kind,
                         ProgressWindowControl& window) {
    const std::uint16_t count = static_cast<std::uint16_t>(records.size());
    GarminPacket reply;
    LinkStatus status = link.SendPacket(WordPacket(kPidRecords, count));
    if (status == LinkStatus::Ok) {
        status = link.ReceiveAnswer(reply);
    }
    if (status != LinkStatus::Ok) {
        return status;
    }
    if (!IsAckOf(reply, kPidRecords)) {
        return LinkStatus::Protocol;
    }
    std::size_t sent = 0;
    for (const GarminPacket& record : records) {
        for (int naks = 0;;) {
            link.SendPacket(record);
            // A send after a cancel writes nothing, and the receive that follows then returns
            // Cancelled, so a cancelled upload ends here.
            status = link.ReceiveAnswer(reply);
            if (status != LinkStatus::Ok) {
                return status;
            }
            // The answer must name this record's id. A NAK sends the same record again, and the
            // tenth NAK for one record ends the upload.
            if (reply.data[0] != record.id || (reply.id != kPidAck && reply.id != kPidNak)) {
                return LinkStatus::Protocol;
            }
            if (reply.id == kPidAck) {
                ++sent;
            } else if (++naks == kMostNaks) {
                return LinkStatus::Protocol;
            }
            // Reported after every answer, so a NAK repeats the last share.
            window.Report({static_cast<std::int64_t>(sent), count});
            if (reply.id == kPidAck) {
                break;
            }
        }
    }
    // Any status but Ok and Cancelled, or an answer other than the acknowledgement of 12, sends
    // the end packet again. After three tries the upload fails as Protocol.
    for (int sends = 0; sends < kMostEndSends; ++sends) {
        link.SendPacket(WordPacket(kPidTransferComplete, FactsOfKind(kind).command));
        status = link.ReceiveAnswer(reply);
        if (status == LinkStatus::Ok && IsAckOf(reply, kPidTransferComplete)) {
            return LinkStatus::Ok;
        }
        if (status == LinkStatus::Cancelled) {
            return status;
        }
    }
    return LinkStatus::Protocol;
}

} // namespace korvane
