/*
 * Implements the export command: it checks the module's header, opens the module and writes each
 * exported line to out followed by a newline. The lines are converted from Windows-1252 to UTF-8
 * unless the cp1252 encoding was chosen, in which case the stored bytes are written.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleExport.h"

#include <ostream>

namespace ov::cli {

int ExportCommand(const std::vector<std::string>& argv, Io io) {
    Args args("export", argv);
    const std::optional<Encoding> encoding = args.TextEncoding(Encoding::Utf8);
    const auto rest = args.Operands(1);
    if (!rest) return args.UsageError(io.err);
    const std::string& path = (*rest)[0];

    // The header is read first so that a damaged file is reported with ReadHeader's specific
    // message, not a bare "cannot open".
    if (Result<ModuleHeader> header = ReadHeader(path); !header) {
        io.err << args.Prefix() << path << ": " << header.Message() << "\n";
        return kFailure;
    }
    LanguageModule module;
    if (!module.Open(path)) {
        io.err << args.Prefix() << "cannot open " << path << "\n";
        return kFailure;
    }
    ExportModule(module, [&](const std::string& line) {
        io.out << (*encoding == Encoding::Utf8 ? Cp1252ToUtf8(line) : line) << '\n';
    });
    io.out.flush();
    return kOk;
}

} // namespace ov::cli
