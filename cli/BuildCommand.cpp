#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/FileIo.h"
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
    bool languagesCut = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (argv[i] != "--languages") continue;
        languagesCut = i + 2 >= argv.size();
        if (languagesCut) break;
        first = argv[i + 1];
        second = argv[i + 2];
        argv.erase(argv.begin() + static_cast<std::ptrdiff_t>(i),
                   argv.begin() + static_cast<std::ptrdiff_t>(i + 3));
        break;
    }
    Args args("build", argv);
    const bool user = args.Flag("--user");
    const std::optional<std::string> version = args.Option("--format-version");
    const std::optional<Encoding> encoding = args.TextEncoding(Encoding::Cp1252);
    const auto rest = args.Operands(2);
    if (languagesCut) args.Fail("--languages needs two languages");
    else if (!first) args.Fail("--languages is required");
    std::optional<LanguageCode> a, b;
    if (args.Ok()) {
        a = ParseLanguage(*first);
        b = ParseLanguage(*second);
        if (!a || !b) args.Fail("unknown language '" + (!a ? *first : *second) + "'");
        else if (*a == 0 && *b == 0) args.Fail("a module needs at least one language");
    }
    std::uint8_t formatVersion = kCurrentFormatVersion;
    if (args.Ok() && version) {
        char* end = nullptr;
        unsigned long v = std::strtoul(version->c_str(), &end, 16);
        if (version->empty() || *end != 0 || v == 0 || v > 0xFF)
            args.Fail("--format-version wants a hexadecimal byte such as 43");
        formatVersion = static_cast<std::uint8_t>(v);
    }
    if (!args.Ok()) return args.UsageError(io.err);
    const std::string& source = (*rest)[0];
    const std::string& out = (*rest)[1];

    Result<std::string> text = ReadFileText(source);
    if (!text) {
        io.err << args.Prefix() << text.Message() << "\n";
        return kFailure;
    }
    std::size_t unmapped = 0;
    if (*encoding == Encoding::Utf8) *text = Utf8ToCp1252(*text, &unmapped);

    BuildOptions options;
    options.first = *a;
    options.second = *b;
    options.formatVersion = formatVersion;
    options.userModule = user;
    ModuleBuilder builder(options);
    builder.onMessage = [&io](const std::string& m) { io.out << Cp1252ToUtf8(m) << "\n"; };
    builder.AddText(*text);
    BuildReport report;
    if (Status written = builder.Write(out, report); !written) {
        io.err << args.Prefix() << written.Message() << "\n";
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
