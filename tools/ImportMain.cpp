// orvanda-import: turns the installed dictionary packages into source lines for
// "orvanda build".

#include "engine/Language.h"
#include "tools/DictdDatabase.h"
#include "tools/DingImporter.h"
#include "tools/FreedictImporter.h"
#include "tools/MythesImporter.h"
#include "tools/SourceWriter.h"
#include "tools/WordNetImporter.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ov;

constexpr const char* kUsage =
    "usage:\n"
    "  orvanda-import freedict --from LANG --to LANG [--hint OTHER.index]... SOURCE.index OUT\n"
    "  orvanda-import ding SOURCE.index OUT\n"
    "  orvanda-import wordnet DIRECTORY OUT\n"
    "  orvanda-import mythes --language LANG SOURCE.dat OUT\n"
    "LANG: en, fr, es, de, it, pt, no or la. OUT receives Windows-1252 source lines.\n";

std::optional<LanguageCode> ParseLanguageArg(const std::string& s) {
    static const std::pair<const char*, LanguageCode> kCodes[] = {
        {"en", kEnglish}, {"fr", kFrench},     {"es", kSpanish},   {"de", kGerman},
        {"it", kItalian}, {"pt", kPortuguese}, {"no", kNorwegian}, {"la", kLatin},
    };
    for (const auto& [code, language] : kCodes)
        if (s == code) return language;
    LanguageCode c = LanguageFromName(s);
    if (c != 0) return c;
    return std::nullopt;
}

struct Options {
    std::string command;
    std::optional<LanguageCode> from, to, language;
    std::vector<std::string> hints;
    std::vector<std::string> positional;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options o;
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--from" || a == "--to" || a == "--language") {
            auto v = value();
            auto l = v ? ParseLanguageArg(*v) : std::nullopt;
            if (!l) {
                std::cerr << "orvanda-import: " << a << " needs a language\n";
                return std::nullopt;
            }
            (a == "--from" ? o.from : a == "--to" ? o.to : o.language) = l;
        } else if (a == "--hint") {
            auto v = value();
            if (!v) return std::nullopt;
            o.hints.push_back(*v);
        } else if (a.size() > 1 && a[0] == '-') {
            std::cerr << "orvanda-import: unknown option " << a << "\n";
            return std::nullopt;
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

// Writes to OUT.part and renames it at the end, so that an interrupted import never
// leaves a complete-looking OUT behind. An unchanged OUT is left as it is: a new importer
// binary (after any engine change) then rebuilds no module whose lines stay the same.
class Output {
public:
    explicit Output(std::string path) : path_(std::move(path)), out_(path_ + ".part") {}
    bool ok() const { return static_cast<bool>(out_); }
    std::ostream& stream() { return out_; }
    bool Commit() {
        out_.close();
        if (!out_) return false;
        std::error_code ec;
        auto before = ReadWholeFile(path_);
        auto now = ReadWholeFile(path_ + ".part");
        if (before && now && *before == *now) {
            std::filesystem::remove(path_ + ".part", ec);
            return true;
        }
        std::filesystem::rename(path_ + ".part", path_, ec);
        return !ec;
    }

private:
    std::string path_;
    std::ofstream out_;
};

void PrintSummary(const std::string& name, const SourceWriter& w, const ImportReport& r,
                  std::chrono::steady_clock::time_point start) {
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << name << ": " << w.written << " source lines in " << std::fixed
              << std::setprecision(1) << seconds << " s\n";
    r.Print(std::cout);
    if (w.duplicates) std::cout << "  repeated lines left out: " << w.duplicates << "\n";
    if (w.rejected) std::cout << "  lines that no source line can carry: " << w.rejected << "\n";
}

bool LoadDictd(const std::string& path, DictdDatabase& db) {
    if (db.Open(path)) return true;
    std::cerr << "orvanda-import: " << db.error() << "\n";
    return false;
}

int RunFreedict(const Options& o) {
    if (!o.from || !o.to || *o.from == *o.to || o.positional.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    DictdDatabase source;
    if (!LoadDictd(o.positional[0], source)) return 1;
    FreedictImporter importer(*o.from, *o.to);
    std::vector<FreedictEntry> entries;
    entries.reserve(source.Entries().size());
    for (std::string_view text : source.Entries()) {
        auto e = ParseFreedictEntry(text);
        if (!e) {
            ++importer.report["malformed entries skipped"];
            continue;
        }
        importer.Learn(*e, *o.from, *o.to);
        entries.push_back(std::move(*e));
    }
    importer.report["malformed index lines skipped"] += source.malformed();
    for (const std::string& hint : o.hints) {
        DictdDatabase other;
        if (!LoadDictd(hint, other)) return 1;
        for (std::string_view text : other.Entries())
            if (auto e = ParseFreedictEntry(text)) importer.Learn(*e, *o.to, *o.from);
    }
    Output out(o.positional[1]);
    if (!out.ok()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    SourceWriter writer(out.stream());
    for (const FreedictEntry& e : entries)
        importer.Write(e, writer);
    if (!out.Commit()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    PrintSummary(o.positional[0], writer, importer.report, start);
    return 0;
}

int RunDing(const Options& o) {
    if (o.positional.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    DictdDatabase source;
    if (!LoadDictd(o.positional[0], source)) return 1;
    Output out(o.positional[1]);
    if (!out.ok()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    SourceWriter writer(out.stream());
    DingImporter importer;
    importer.report["malformed index lines skipped"] += source.malformed();
    std::vector<DingEntry> entries;
    for (std::string_view text : source.Entries())
        if (auto e = importer.Parse(text)) {
            importer.Learn(*e);
            entries.push_back(std::move(*e));
        }
    for (const DingEntry& e : entries)
        importer.Write(e, writer);
    if (!out.Commit()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    PrintSummary(o.positional[0], writer, importer.report, start);
    return 0;
}

int RunWordNet(const Options& o) {
    if (o.positional.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    Output out(o.positional[1]);
    if (!out.ok()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    SourceWriter writer(out.stream());
    WordNetImporter importer;
    const std::pair<char, const char*> kParts[] = {
        {'n', "noun"}, {'v', "verb"}, {'a', "adj"}, {'r', "adv"}};
    for (const auto& [pos, name] : kParts) {
        auto index = ReadWholeFile(o.positional[0] + "/index." + name);
        auto data = ReadWholeFile(o.positional[0] + "/data." + name);
        if (!index || !data) {
            std::cerr << "orvanda-import: cannot read index." << name << " and data." << name
                      << " in " << o.positional[0] << "\n";
            return 1;
        }
        importer.Import(pos, *index, *data, writer);
    }
    if (!out.Commit()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    PrintSummary(o.positional[0], writer, importer.report, start);
    return 0;
}

int RunMythes(const Options& o) {
    if (!o.language || o.positional.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    auto data = ReadWholeFile(o.positional[0]);
    if (!data) {
        std::cerr << "orvanda-import: cannot read " << o.positional[0] << "\n";
        return 1;
    }
    Output out(o.positional[1]);
    if (!out.ok()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    SourceWriter writer(out.stream());
    MythesImporter importer(*o.language);
    if (!importer.Import(*data, writer)) {
        std::cerr << "orvanda-import: " << o.positional[0]
                  << ": the first line names an encoding other than UTF-8 or ISO8859-1\n";
        return 1;
    }
    if (!out.Commit()) {
        std::cerr << "orvanda-import: cannot write " << o.positional[1] << "\n";
        return 1;
    }
    PrintSummary(o.positional[0], writer, importer.report, start);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    auto o = ParseOptions(argc, argv);
    if (!o) {
        std::cerr << kUsage;
        return 2;
    }
    if (o->command == "freedict") return RunFreedict(*o);
    if (o->command == "ding") return RunDing(*o);
    if (o->command == "wordnet") return RunWordNet(*o);
    if (o->command == "mythes") return RunMythes(*o);
    if (o->command == "--help" || o->command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    std::cerr << "orvanda-import: unknown command " << o->command << "\n" << kUsage;
    return 2;
}
