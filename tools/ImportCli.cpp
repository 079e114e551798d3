/*
 * Implements the orvanda-import command line. RunImport matches the first argument against
 * kImportCommands and passes the remaining arguments to that subcommand. Each subcommand checks
 * its options through Args, reads its source, and writes source lines through the SourceWriter of
 * an Import. Finish then commits the Output and prints a summary, while Fail abandons the partly
 * written file. Freedict and Ding learn from every entry before writing any; Freedict also learns
 * from the --hint databases with the direction swapped.
 */
#include "tools/ImportCli.h"

#include "cli/Args.h"
#include "engine/FileIo.h"
#include "tools/DictdDatabase.h"
#include "tools/DingImporter.h"
#include "tools/FreedictImporter.h"
#include "tools/MythesImporter.h"
#include "tools/SourceWriter.h"
#include "tools/WordNetImporter.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <string_view>
#include <vector>

namespace ov::tools {

namespace {

using cli::Args;
using cli::Io;
using cli::kFailure;
using cli::kOk;
using cli::kUsage;

// Writes to OUT.part and renames it at the end, so that an interrupted import never
// leaves a complete-looking OUT behind. An unchanged OUT is left as it is: a new importer
// binary (after any engine change) then rebuilds no module whose lines stay the same.
class Output {
public:
    // OUT.part is created as soon as the Output is constructed; Ok reports whether that stream
    // opened.
    explicit Output(std::string path) : path_(std::move(path)), out_(path_ + ".part") {}
    bool Ok() const { return static_cast<bool>(out_); }
    std::ostream& Stream() { return out_; }
    // A stream that failed on close returns false with OUT.part left in place. Equal contents
    // remove OUT.part and leave OUT untouched; a missing OUT fails to read, so the part file is
    // renamed into place.
    bool Commit() {
        out_.close();
        if (!out_) return false;
        std::error_code ec;
        Result<std::string> before = ReadFileText(path_);
        Result<std::string> now = ReadFileText(path_ + ".part");
        if (before && now && *before == *now) {
            std::filesystem::remove(path_ + ".part", ec);
            return true;
        }
        std::filesystem::rename(path_ + ".part", path_, ec);
        return !ec;
    }
    // Errors from the removal are ignored.
    void Abandon() {
        out_.close();
        std::error_code ec;
        std::filesystem::remove(path_ + ".part", ec);
    }

private:
    std::string path_;
    std::ofstream out_;
};

// One import: its arguments, the output file and the summary at the end.
class Import {
public:
    // The clock starts at construction, so the seconds reported include reading and parsing done
    // before Open.
    Import(Args& args, Io io) : args_(args), io_(io), start_(std::chrono::steady_clock::now()) {}

    // Opens OUT for writing; false after a message.
    bool Open(const std::string& path) {
        // out_ is set even when opening fails, so a later Fail still removes the part file;
        // writer_ exists only after a successful Open, and Writer() requires one.
        out_.emplace(path);
        outPath_ = path;
        if (out_->Ok()) {
            writer_.emplace(out_->Stream());
            return true;
        }
        Fail("cannot write " + path);
        return false;
    }
    SourceWriter& Writer() { return *writer_; }

    // Before Open there is no Output and nothing to abandon.
    int Fail(const std::string& message) {
        if (out_) out_->Abandon();
        io_.err << args_.Prefix() << message << "\n";
        return kFailure;
    }

    // Requires a successful Open; the repeat and reject lines are printed only when nonzero.
    int Finish(const std::string& source, const ImportCounts& counts) {
        if (!out_->Commit()) return Fail("cannot write " + outPath_);
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        io_.out << source << ": " << writer_->written << " source lines in " << std::fixed
                << std::setprecision(1) << seconds << " s\n";
        counts.Print(io_.out);
        if (writer_->duplicates)
            io_.out << "  repeated lines left out: " << writer_->duplicates << "\n";
        if (writer_->rejected)
            io_.out << "  lines that no source line can carry: " << writer_->rejected << "\n";
        return kOk;
    }

private:
    Args& args_;
    Io io_;
    std::chrono::steady_clock::time_point start_;
    std::optional<Output> out_;
    std::optional<SourceWriter> writer_;
    std::string outPath_;
};

// A dictionary's language: en, fr, es, de, it, pt, no, la or a name; not 0.
std::optional<LanguageCode> LanguageOption(Args& args, std::string_view name, bool required) {
    std::optional<std::string> text = args.Option(name);
    if (!text) {
        if (required) args.Fail(std::string(name) + " is required");
        return std::nullopt;
    }
    std::optional<LanguageCode> language = cli::ParseLanguage(*text);
    if (!language || *language == kNeutral) {
        args.Fail(std::string(name) + " needs a language, not '" + *text + "'");
        return std::nullopt;
    }
    return language;
}

// Takes --from and --to (both required and different), any number of --hint databases, then SOURCE
// and OUT.
int Freedict(const std::vector<std::string>& argv, Io io) {
    Args args("freedict", argv, "orvanda-import", PrintImportUsage);
    const std::optional<LanguageCode> from = LanguageOption(args, "--from", true);
    const std::optional<LanguageCode> to = LanguageOption(args, "--to", true);
    const std::vector<std::string> hints = args.Options("--hint");
    const auto rest = args.Operands(2);
    // from and to are dereferenced only when args.Ok(), that is after both have parsed.
    if (args.Ok() && *from == *to) args.Fail("--from and --to name the same language");
    if (!rest || !args.Ok()) return args.UsageError(io.err);

    Import run(args, io);
    DictdDatabase source;
    if (Status s = source.Open((*rest)[0]); !s) return run.Fail(s.Message());
    FreedictImporter importer(*from, *to);
    std::vector<FreedictEntry> entries;
    entries.reserve(source.Entries().size());
    // Entries are parsed once and kept, so the writing pass needs no second read of the database.
    for (std::string_view text : source.Entries()) {
        std::optional<FreedictEntry> e = ParseFreedictEntry(text);
        if (!e) {
            ++importer.counts["malformed entries skipped"];
            continue;
        }
        importer.Learn(*e, *from, *to);
        entries.push_back(std::move(*e));
    }
    importer.counts["malformed index lines skipped"] += source.Malformed();
    for (const std::string& hint : hints) {
        DictdDatabase other;
        if (Status s = other.Open(hint); !s) return run.Fail(s.Message());
        // A hint database holds the opposite direction, hence to and from swapped; its entries
        // that fail to parse are skipped uncounted.
        for (std::string_view text : other.Entries())
            if (std::optional<FreedictEntry> e = ParseFreedictEntry(text))
                importer.Learn(*e, *to, *from);
    }
    // OUT is opened only after every database has been read, so a bad hint fails without creating
    // OUT.part.
    if (!run.Open((*rest)[1])) return kFailure;
    for (const FreedictEntry& e : entries)
        importer.Write(e, run.Writer());
    return run.Finish((*rest)[0], importer.counts);
}

// Unlike Freedict, OUT is opened before the entries are parsed.
int Ding(const std::vector<std::string>& argv, Io io) {
    Args args("ding", argv, "orvanda-import", PrintImportUsage);
    const auto rest = args.Operands(2);
    if (!rest) return args.UsageError(io.err);

    Import run(args, io);
    DictdDatabase source;
    if (Status s = source.Open((*rest)[0]); !s) return run.Fail(s.Message());
    if (!run.Open((*rest)[1])) return kFailure;
    DingImporter importer;
    importer.counts["malformed index lines skipped"] += source.Malformed();
    // Every entry is learnt before any is written: parts of speech are lent across entries.
    std::vector<DingEntry> entries;
    for (std::string_view text : source.Entries())
        if (std::optional<DingEntry> e = importer.Parse(text)) {
            importer.Learn(*e);
            entries.push_back(std::move(*e));
        }
    for (const DingEntry& e : entries)
        importer.Write(e, run.Writer());
    return run.Finish((*rest)[0], importer.counts);
}

// Reads index and data of noun, verb, adjective and adverb in that order; a missing pair fails
// after earlier parts were written, and Fail removes that partial output.
int WordNet(const std::vector<std::string>& argv, Io io) {
    Args args("wordnet", argv, "orvanda-import", PrintImportUsage);
    const auto rest = args.Operands(2);
    if (!rest) return args.UsageError(io.err);
    const std::string& folder = (*rest)[0];

    Import run(args, io);
    if (!run.Open((*rest)[1])) return kFailure;
    WordNetImporter importer;
    const std::pair<char, const char*> kParts[] = {
        {'n', "noun"}, {'v', "verb"}, {'a', "adj"}, {'r', "adv"}};
    for (const auto& [pos, name] : kParts) {
        Result<std::string> index = ReadFileText(folder + "/index." + name);
        Result<std::string> data = ReadFileText(folder + "/data." + name);
        if (!index || !data)
            return run.Fail("cannot read index." + std::string(name) + " and data." + name +
                            " in " + folder);
        importer.Import(pos, *index, *data, run.Writer());
    }
    return run.Finish(folder, importer.counts);
}

// The whole file is read before OUT is opened, so an unreadable source leaves no part file.
int Mythes(const std::vector<std::string>& argv, Io io) {
    Args args("mythes", argv, "orvanda-import", PrintImportUsage);
    const std::optional<LanguageCode> language = LanguageOption(args, "--language", true);
    const auto rest = args.Operands(2);
    if (!rest || !args.Ok()) return args.UsageError(io.err);

    Import run(args, io);
    Result<std::string> data = ReadFileText((*rest)[0]);
    if (!data) return run.Fail(data.Message());
    if (!run.Open((*rest)[1])) return kFailure;
    MythesImporter importer(*language);
    // A false result is reported as an unsupported encoding named on the first line.
    if (!importer.Import(*data, run.Writer()))
        return run.Fail((*rest)[0] +
                        ": the first line names an encoding other than UTF-8 or ISO8859-1");
    return run.Finish((*rest)[0], importer.counts);
}

struct ImportCommand {
    std::string_view name;
    cli::CommandFn run;
    std::string_view usage;
};

// The name is matched exactly against the first argument, and the usage text serves both
// PrintAllUsage and PrintImportUsage.
constexpr ImportCommand kImportCommands[] = {
    {"freedict", Freedict,
     "freedict --from LANG --to LANG [--hint OTHER.index]... SOURCE.index OUT"},
    {"ding", Ding, "ding SOURCE.index OUT"},
    {"wordnet", WordNet, "wordnet DIRECTORY OUT"},
    {"mythes", Mythes, "mythes --language LANG SOURCE.dat OUT"},
};

constexpr std::string_view kLanguages =
    "LANG: en, fr, es, de, it, pt, no or la. OUT receives Windows-1252 source lines.\n";

void PrintAllUsage(std::ostream& out) {
    out << "usage:\n";
    for (const ImportCommand& c : kImportCommands)
        out << "  orvanda-import " << c.usage << "\n";
    out << kLanguages;
}

} // namespace

// An unknown command name prints nothing.
void PrintImportUsage(std::string_view command, std::ostream& out) {
    for (const ImportCommand& c : kImportCommands)
        if (c.name == command) out << "usage: orvanda-import " << c.usage << "\n" << kLanguages;
}

// No arguments print the usage to the error stream with kUsage, --help or -h print it to the
// output stream with kOk, and an unknown name prints a message and the usage with kUsage.
int RunImport(const std::vector<std::string>& args, Io io) {
    if (args.empty()) {
        PrintAllUsage(io.err);
        return kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintAllUsage(io.out);
        return kOk;
    }
    for (const ImportCommand& c : kImportCommands)
        if (args[0] == c.name) return c.run({args.begin() + 1, args.end()}, io);
    io.err << "orvanda-import: unknown command '" << args[0] << "'\n";
    PrintAllUsage(io.err);
    return kUsage;
}

} // namespace ov::tools
