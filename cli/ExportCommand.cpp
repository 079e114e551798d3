#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleExport.h"

#include <ostream>

namespace ov::cli {

int ExportCommand(const std::vector<std::string>& argv, Io io) {
    Args args(argv);
    auto encodingName = args.Option("--encoding");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok() || rest.size() != 1) {
        io.err << "usage: orvanda export [--encoding cp1252|utf-8] MODULE.ovd\n";
        return kUsage;
    }
    Encoding encoding = Encoding::Cp1252;
    if (encodingName) {
        auto e = ParseEncoding(*encodingName);
        if (!e) {
            io.err << "orvanda export: unknown encoding '" << *encodingName << "' (cp1252 or utf-8)\n";
            return kUsage;
        }
        encoding = *e;
    }
    ModuleHeader header;
    std::string problem;
    if (!ReadHeader(rest[0], header, &problem)) {
        io.err << "orvanda export: " << rest[0] << ": " << problem << "\n";
        return kFailure;
    }
    LanguageModule module;
    if (!module.Open(rest[0])) {
        io.err << "orvanda export: cannot open " << rest[0] << "\n";
        return kFailure;
    }
    ExportModule(module, [&](const std::string& line) {
        io.out << (encoding == Encoding::Utf8 ? Cp1252ToUtf8(line) : line) << '\n';
    });
    io.out.flush();
    return kOk;
}

} // namespace ov::cli
