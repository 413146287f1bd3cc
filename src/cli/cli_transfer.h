#pragma once

#include <cstdio>
#include <string>

#include "core/gps/transfer_run.h"

namespace korvane {

// "download KIND --port DEVICE OUT" and "upload KIND --port DEVICE IN": one transfer with the
// receiver at DEVICE, as the transfer window runs it, its messages printed on `out` and
// `errors` (TerminalDialogs) and, on a terminal, a progress line on `errors`. With a trace path every byte on
// the wire is written there. A file to upload must have the kind's extension (message 260). The exit status:
// 0 when every record went through, 1 otherwise.
int RunCliTransfer(const TransferRequest& request, const std::string& device, const std::string& tracePath,
                   std::FILE* out, std::FILE* errors);

} // namespace korvane
