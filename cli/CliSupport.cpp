#include "cli/CliSupport.h"

#include <fstream>
#include <sstream>

namespace ov::cli {

std::optional<Encoding> ParseEncoding(const std::string& name) {
    std::string n;
    for (char c : name) n += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (n == "cp1252" || n == "windows-1252" || n == "latin1") return Encoding::Cp1252;
    if (n == "utf-8" || n == "utf8") return Encoding::Utf8;
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

} // namespace ov::cli

#include "cli/Args.h"
#include "cli/Cli.h"
#include "engine/Encoding.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <vector>

namespace ov::cli {

int RegisterModules(const std::string& dir, ModuleSet& set, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return -1;
    std::vector<std::string> paths;
    for (const fs::directory_entry& e : it) {
        if (e.path().extension() != ".ovd") continue;
        std::error_code fe;
        if (!e.is_regular_file(fe)) continue;
        paths.push_back(e.path().string());
    }
    std::sort(paths.begin(), paths.end());
    int added = 0;
    for (const std::string& p : paths) {
        ModuleHeader h;
        std::string problem;
        if (!ReadHeader(p, h, &problem)) {
            err << "orvanda: skipped " << p << ": " << problem << "\n";
            continue;
        }
        if (set.Add(p)) ++added;
        else err << "orvanda: skipped " << p << ": cannot be registered\n";
    }
    return added;
}

std::optional<int> ParseLineCount(const std::optional<std::string>& text, int fallback) {
    if (!text) return fallback;
    int n = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    if (ec != std::errc() || end != text->data() + text->size() || n < 0) return std::nullopt;
    return n;
}

int ActivatePair(const std::string& command, const std::string& folder, const PairArg& pair,
                 const std::string& pairText, ModuleSet& set, std::ostream& err) {
    if (RegisterModules(folder, set, err) < 0) {
        err << "orvanda " << command << ": cannot read the folder " << folder << "\n";
        return kFailure;
    }
    if (set.CountOfPair(pair.search, pair.target) == 0) {
        err << "orvanda " << command << ": no module of the pair " << pairText << " in " << folder
            << "\n";
        return kFailure;
    }
    set.SetActivePair(pair.search, pair.target);
    if (set.OpenModulesOfActivePair().empty()) {
        err << "orvanda " << command << ": the modules of " << pairText << " cannot be opened\n";
        return kFailure;
    }
    return kOk;
}

namespace {

std::string Escaped(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

} // namespace

void PrintLines(MergedCursor& cursor, int n, bool tsv, std::ostream& out) {
    for (int i = 0; i < n && !cursor.AtEnd(); ++i) {
        bool translation = cursor.OnSubLine();
        std::string text = Cp1252ToUtf8(cursor.Text());
        std::string note = Cp1252ToUtf8(cursor.Note());
        if (tsv) {
            out << (translation ? 'T' : 'E') << '\t' << Escaped(text) << '\t' << Escaped(note) << '\n';
        } else {
            std::string indent = translation ? "    " : "";
            std::string line = indent;
            for (char c : text) {
                if (c == '\r') continue;
                line += c;
                if (c == '\n') line += indent + "  ";
            }
            out << line;
            if (!note.empty()) out << " [" << note << "]";
            out << '\n';
        }
        cursor.Next();
    }
}

} // namespace ov::cli
