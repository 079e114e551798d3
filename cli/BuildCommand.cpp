/*
 * Builds a dictionary module file from a source text. The arguments are read into languages, a
 * format byte, an encoding and flags. The source is then fed line by line to a ModuleBuilder, and
 * the builder's report is printed as counts per cause and a summary per written part. A line that
 * cannot be converted to Windows-1252 is left out, but it still advances the builder's line
 * numbering so reported numbers match the file. With --strict the output is written to ".strict"
 * files and renamed into place only when no line was dropped.
 */
#include "cli/Args.h"
#include "cli/Cli.h"
#include "cli/CliSupport.h"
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
        // Fewer than two words after "--languages" marks the option as cut; with three arguments
        // and the option at index 1, for example, 1 + 2 >= 3. Only the first "--languages" is
        // taken, and the scan does not stop at "--".
        languagesCut = i + 2 >= argv.size();
        if (languagesCut) break;
        first = argv[i + 1];
        second = argv[i + 2];
        argv.erase(argv.begin() + static_cast<std::ptrdiff_t>(i),
                   argv.begin() + static_cast<std::ptrdiff_t>(i + 3));
        break;
    }
    // Args sees the arguments without "--languages" and its two values, so those values are not
    // mistaken for operands.
    Args args("build", argv);
    const bool user = args.Flag("--user");
    const bool strict = args.Flag("--strict");
    const std::optional<std::string> version = args.Option("--format-version");
    const std::optional<Encoding> encoding = args.TextEncoding(Encoding::Utf8);
    // Operands comes after every option is taken, so leftovers count as unknown. An error it
    // records wins over the language errors below, since Fail keeps the first.
    const auto rest = args.Operands(2);
    if (languagesCut)
        args.Fail("--languages needs two languages");
    else if (!first)
        args.Fail("--languages is required");
    std::optional<LanguageCode> a, b;
    // Ok here implies first and second were set, because a missing or cut option has already
    // recorded an error.
    if (args.Ok()) {
        a = ParseLanguage(*first);
        b = ParseLanguage(*second);
        if (!a || !b)
            args.Fail("unknown language '" + (!a ? *first : *second) + "'");
        else if (*a == 0 && *b == 0)
            args.Fail("a module needs at least one language");
    }
    std::uint8_t formatVersion = kCurrentFormatVersion;
    if (args.Ok() && version) {
        char* end = nullptr;
        // Base 16, with the end checked against the whole text: "43" gives 0x43, strtoul also
        // accepts "0x43", and "", "0" or values above 0xFF fail.
        unsigned long v = std::strtoul(version->c_str(), &end, 16);
        if (version->empty() || *end != 0 || v == 0 || v > 0xFF)
            args.Fail("--format-version wants a hexadecimal byte such as 43");
        formatVersion = static_cast<std::uint8_t>(v);
    }
    // Past this point rest, encoding, a and b all hold values.
    if (!args.Ok()) return args.UsageError(io.err);
    const std::string& source = (*rest)[0];
    const std::string& out = (*rest)[1];

    Result<std::string> text = ReadSourceFile(source, *encoding);
    if (!text) {
        io.err << args.Prefix() << text.Message() << "\n";
        return kFailure;
    }

    BuildOptions options;
    options.first = *a;
    options.second = *b;
    options.formatVersion = formatVersion;
    options.userModule = user;
    ModuleBuilder builder(options);
    builder.onMessage = [&](const std::string& m) {
        // The builder's messages are Windows-1252 and are converted to UTF-8 for standard error.
        io.err << source << ": " << Cp1252ToUtf8(m) << "\n";
    };
    // Lines one by one, so that a line with a character Windows-1252 cannot hold is
    // reported with its number and left out rather than stored with '?' in its place.
    std::size_t unmappedLines = 0;
    std::size_t number = 0;
    const std::string_view all = *text;
    // The text splits on '\n'. A final newline adds no empty line, because start then equals the
    // size and the loop ends.
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        ++number;
        // A trailing '\r' is dropped, so CRLF files read like LF ones.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Windows-1252 input goes to the builder unconverted and can never count as unmapped.
        if (*encoding == Encoding::Cp1252) {
            builder.AddLine(line);
            continue;
        }
        std::size_t unmapped = 0;
        std::string converted = Utf8ToCp1252(line, &unmapped);
        if (unmapped == 0) {
            builder.AddLine(converted);
            continue;
        }
        ++unmappedLines;
        builder.AddLine({}); // keeps the builder's line numbers those of the file
        io.err << source << ": line " << number
               << ": characters that Windows-1252 cannot hold, not stored: " << line << "\n";
    }
    BuildReport report;
    // With --strict the module is built aside and takes its place only when no line had
    // a problem: a module written before stays as it was.
    const std::string target = strict ? out + ".strict" : out;
    if (Status written = builder.Write(target, report); !written) {
        io.err << args.Prefix() << written.Message() << "\n";
        return kFailure;
    }
    // Lines left out here for their characters are added to the builder's dropped count, giving
    // the total that --strict tests and the summary prints.
    const std::size_t dropped = report.Dropped() + unmappedLines;

    // One line per cause on standard error.
    auto cause = [&](std::size_t n, const char* what) {
        if (n > 0) io.err << args.Prefix() << n << (n == 1 ? " line " : " lines ") << what << "\n";
    };
    cause(report.skipped, "without \"=\" or with an empty side, not stored");
    cause(report.nulLines, "with a zero byte, not stored");
    cause(unmappedLines, "with characters that Windows-1252 cannot hold, not stored");
    cause(report.droppedLinks, "past the 255 links of a word or translation, not stored");
    cause(report.droppedNotes, "past the 255 notes of a module, stored without their note");
    cause(report.duplicates, "repeating an earlier line, ignored");
    if (report.droppedKeywords)
        io.err << args.Prefix() << report.droppedKeywords
               << " words past byte 255 of their text, not indexed\n";

    if (strict) {
        std::error_code ec;
        if (dropped > 0) {
            // Every written part is removed, and removal errors are ignored through ec.
            for (const auto& p : report.parts)
                std::filesystem::remove(p.path, ec);
            io.err << args.Prefix() << dropped << (dropped == 1 ? " line" : " lines")
                   << " with a problem and --strict: nothing written\n";
            return kFailure;
        }
        // Part k is renamed to PartPath(out, k + 1). The command stops at the first rename that
        // fails, and parts renamed before it keep their final names.
        for (std::size_t k = 0; k < report.parts.size(); ++k) {
            const std::string final = PartPath(out, static_cast<int>(k) + 1);
            std::filesystem::rename(report.parts[k].path, final, ec);
            if (ec) {
                io.err << args.Prefix() << "cannot rename " << report.parts[k].path << " to "
                       << final << ": " << ec.message() << "\n";
                return kFailure;
            }
        }
    }

    // The part count in this message comes from the builder's report.
    if (report.parts.size() > 1)
        io.out << "The records pass the 16 MiB offset limit of one module: split into "
               << report.parts.size() << " modules of the pair.\n";
    for (std::size_t k = 0; k < report.parts.size(); ++k) {
        const BuildReport::Part& p = report.parts[k];
        io.out << "Wrote " << PartPath(out, static_cast<int>(k) + 1) << ": " << p.fileSize
               << " bytes, " << p.recordsA << " + " << p.recordsB << " records, " << p.links
               << " links, " << p.itemsA << " + " << p.itemsB << " index items, " << p.notes
               << " notes\n";
    }
    io.out << report.lines + unmappedLines << " lines";
    if (report.duplicates) io.out << ", " << report.duplicates << " duplicates";
    if (dropped) io.out << ", " << dropped << " with a problem";
    io.out << "\n";
    return kOk;
}

} // namespace ov::cli
