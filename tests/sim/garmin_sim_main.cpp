// A simulated Garmin receiver on a pseudo-terminal, for the end-to-end tests and benchmarks
// that run whole programs (korvane-cli, GPSBabel):
//
//     garmin_receiver_sim [--pace BAUD] [--protocol-array] [--ack-253] [--track-points N]
//                         [--nak INDEX:COUNT] [--unanswered-record INDEX] [--unanswered-ends N]
//                         [--bad-checksum INDEX] [--drop INDEX] [--silent] [--nmea]
//                         [--upload-log FILE]
//
// It prints the device path to open on a line of its own, then serves until its standard
// input closes. Uploaded records go to the upload log as they arrive.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "garmin_receiver_simulator.h"

int main(int argc, char* argv[]) {
    using namespace korvane::testing;
    ReceiverBehaviour behaviour = StandardReceiver();
    std::FILE* log = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        const auto value = [&] { return std::string(argv[++i]); };
        if (option == "--protocol-array") {
            behaviour.protocolArray = true;
        } else if (option == "--ack-253") {
            behaviour.protocolArrayBeforeAcks = true;
        } else if (option == "--silent") {
            behaviour.silent = true;
        } else if (option == "--nmea") {
            behaviour.nmea = true;
        } else if (option == "--pace" && hasValue) {
            behaviour.baud = std::stoi(value());
        } else if (option == "--track-points" && hasValue) {
            behaviour.track = GeneratedTrack(std::stoul(value()));
        } else if (option == "--nak" && hasValue) {
            const std::string recordAndCount = value();
            const std::size_t colon = recordAndCount.find(':');
            behaviour.naks[std::stoul(recordAndCount.substr(0, colon))] =
                std::stoi(recordAndCount.substr(colon + 1));
        } else if (option == "--unanswered-record" && hasValue) {
            behaviour.unansweredRecord = std::stoul(value());
        } else if (option == "--unanswered-ends" && hasValue) {
            behaviour.unansweredEnds = std::stoi(value());
        } else if (option == "--bad-checksum" && hasValue) {
            behaviour.badChecksumRecord = std::stoul(value());
        } else if (option == "--drop" && hasValue) {
            behaviour.droppedRecord = std::stoul(value());
        } else if (option == "--upload-log" && hasValue) {
            log = std::fopen(value().c_str(), "w");
        } else {
            std::fprintf(stderr, "garmin_receiver_sim: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    GarminReceiverSimulator receiver(behaviour);
    if (receiver.DevicePath().empty()) {
        std::fprintf(stderr, "garmin_receiver_sim: no pseudo-terminal\n");
        return 1;
    }
    receiver.SetUploadLog(log);
    std::printf("%s\n", receiver.DevicePath().c_str());
    std::fflush(stdout);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
