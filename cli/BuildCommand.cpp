#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
#include "engine/Encoding.h"
#include "engine/ModuleBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>

namespace ov::cli {

int BuildCommand(const std::vector<std::string>& input, Io io) {
    // --languages takes two values.
    std::vector<std::string> argv = input;
    std::optional<std::string> first, second;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (argv[i] != "--languages") continue;
        if (i + 2 >= argv.size()) {
            io.err << "orvanda build: --languages needs two languages\n";
            return kUsage;
        }
        first = argv[i + 1];
        second = argv[i + 2];
        argv.erase(argv.begin() + static_cast<std::ptrdiff_t>(i),
                   argv.begin() + static_cast<std::ptrdiff_t>(i + 3));
        break;
    }
    Args args(argv);
    bool user = args.Flag("--user");
    auto version = args.Option("--format-version");
    auto encodingName = args.Option("--encoding");
    std::vector<std::string> rest = args.Rest();
    if (!args.Ok()) {
        io.err << "orvanda build: " << args.Error() << "\n";
        return kUsage;
    }
    if (!first || rest.size() != 2) {
        io.err << "usage: orvanda build --languages A B [--user] [--format-version HEX] "
                  "[--encoding cp1252|utf-8] SOURCE OUT.ovd\n";
        return kUsage;
    }
    auto a = ParseLanguage(*first);
    auto b = ParseLanguage(*second);
    if (!a || !b) {
        io.err << "orvanda build: unknown language '" << (!a ? *first : *second) << "'\n";
        return kUsage;
    }
    if (*a == 0 && *b == 0) {
        io.err << "orvanda build: a module needs at least one language\n";
        return kUsage;
    }
    Encoding encoding = Encoding::Cp1252;
    if (encodingName) {
        auto e = ParseEncoding(*encodingName);
        if (!e) {
            io.err << "orvanda build: unknown encoding '" << *encodingName << "' (cp1252 or utf-8)\n";
            return kUsage;
        }
        encoding = *e;
    }
    std::uint8_t formatVersion = kCurrentFormatVersion;
    if (version) {
        char* end = nullptr;
        unsigned long v = std::strtoul(version->c_str(), &end, 16);
        if (version->empty() || *end != 0 || v == 0 || v > 0xFF) {
            io.err << "orvanda build: --format-version wants a hexadecimal byte such as 43\n";
            return kUsage;
        }
        formatVersion = static_cast<std::uint8_t>(v);
    }
    const std::string& source = rest[0];
    const std::string& out = rest[1];

    auto text = ReadFile(source);
    if (!text) {
        io.err << "orvanda build: cannot read " << source << "\n";
        return kFailure;
    }
    std::size_t unmapped = 0;
    if (encoding == Encoding::Utf8) *text = Utf8ToCp1252(*text, &unmapped);

    BuildOptions options;
    options.first = *a;
    options.second = *b;
    options.formatVersion = formatVersion;
    options.userModule = user;
    ModuleBuilder builder(options);
    builder.onMessage = [&io](const std::string& m) { io.out << Cp1252ToUtf8(m) << "\n"; };
    builder.AddText(*text);
    BuildReport report;
    bool ok = builder.Write(out, report);
    if (!ok) {
        io.err << "orvanda build: " << report.error << "\n";
        return kFailure;
    }
    if (unmapped > 0)
        io.out << unmapped << " characters without a Windows-1252 form were written as '?'\n";
    if (report.parts.size() > 1)
        io.out << "The records pass the 16 MiB offset limit of one module: split into "
               << report.parts.size() << " modules of the pair.\n";
    for (const auto& p : report.parts)
        io.out << "Wrote " << p.path << ": " << p.fileSize << " bytes, " << p.recordsA << " + "
               << p.recordsB << " records, " << p.links << " links, " << p.itemsA << " + "
               << p.itemsB << " index items, " << p.notes << " notes\n";
    io.out << report.lines << " lines";
    if (report.skipped) io.out << ", " << report.skipped << " skipped";
    if (report.duplicates) io.out << ", " << report.duplicates << " duplicates";
    if (report.droppedLinks) io.out << ", " << report.droppedLinks << " links beyond 255 dropped";
    if (report.droppedNotes) io.out << ", " << report.droppedNotes << " notes beyond 256 dropped";
    if (report.droppedKeywords)
        io.out << ", " << report.droppedKeywords << " words past byte 255 not indexed";
    io.out << "\n";
    return kOk;
}

} // namespace ov::cli
