#include "cli/Cli.h"

#include <ostream>

namespace ov::cli {

int ExportCommand(const std::vector<std::string>&, Io io) {
    io.err << "orvanda: not built yet\n";
    return kFailure;
}

} // namespace ov::cli
