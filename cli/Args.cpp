/*
 * Parses one command's arguments by removing each recognised option from args_ as its accessor is
 * called, leaving the operands for Operands to count. The first problem met is kept in error_, and
 * later calls go on regardless. Callers take every option first and call Operands last, because
 * Operands treats any "--name" still left as unknown and returns nothing once an error is
 * recorded. Free functions read the language, pair and encoding names these accessors use.
 */
#include "cli/Args.h"

#include "cli/Cli.h"

#include <charconv>
#include <filesystem>
#include <ostream>

namespace ov::cli {

// A null usage printer falls back to PrintCommandUsage.
Args::Args(std::string_view command, std::vector<std::string> args, std::string_view program,
           UsagePrinter usage)
    : program_(program), usage_(usage ? usage : PrintCommandUsage), command_(command),
      args_(std::move(args)) {}

// Only the first occurrence is removed, so a repeated flag stays behind and Operands later reports
// it as an unknown option; nothing after "--" is examined.
bool Args::Flag(std::string_view name) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == name) {
            args_.erase(it);
            return true;
        }
        if (*it == "--") break;
    }
    return false;
}

std::optional<std::string> Args::Option(std::string_view name) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == "--") break;
        if (*it == name) {
            // A name given as the last argument records the error and is removed, and the caller
            // gets no value; otherwise the next word is the value, even one starting with "--".
            if (it + 1 == args_.end()) {
                Fail(std::string(name) + " needs a value");
                args_.erase(it);
                return std::nullopt;
            }
            std::string value = *(it + 1);
            args_.erase(it, it + 2);
            return value;
        }
        // The '=' must follow the name directly, so "--pairs=x" does not match "--pair", and
        // "--pair=" yields an empty value.
        if (it->size() > name.size() && it->compare(0, name.size(), name) == 0 &&
            (*it)[name.size()] == '=') {
            std::string value = it->substr(name.size() + 1);
            args_.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Args::Options(std::string_view name) {
    std::vector<std::string> values;
    // Each found occurrence is erased, so the loop ends when none is left or a trailing one lacks
    // its value.
    while (std::optional<std::string> v = Option(name))
        values.push_back(std::move(*v));
    return values;
}

std::optional<std::vector<std::string>> Args::Operands(std::size_t min, std::size_t max) {
    std::vector<std::string> rest;
    bool literal = false;
    for (const std::string& a : args_) {
        if (!literal && a == "--") {
            literal = true;
            continue;
        }
        // Before the first "--", a word longer than two characters that starts with "--" is
        // unknown; "-", "-h" and anything after "--" stay operands.
        if (!literal && a.size() > 2 && a.compare(0, 2, "--") == 0) {
            Fail("unknown option " + a);
            continue;
        }
        rest.push_back(a);
    }
    // The count is checked only when no earlier error exists, and any recorded error, earlier or
    // new, makes the result empty.
    if (Ok() && (rest.size() < min || rest.size() > max))
        Fail(rest.size() < min ? "too few arguments" : "too many arguments");
    if (!Ok()) return std::nullopt;
    return rest;
}

std::string Args::Folder() {
    std::optional<std::string> dir = Option("--dir");
    return dir ? *dir : DefaultDictionaryDir();
}

DictionaryFolders Args::Folders() {
    return ChooseDictionaryFolders(Folder());
}

std::optional<int> Args::Count(std::string_view name, int fallback) {
    std::optional<std::string> text = Option(name);
    if (!text) return fallback;
    int n = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    // from_chars must consume the whole text, so "3x", "+3", "0", "-2" and values beyond int all
    // fail.
    if (ec != std::errc() || end != text->data() + text->size() || n < 1) {
        Fail(std::string(name) + " wants a number of 1 or more");
        return std::nullopt;
    }
    return n;
}

std::optional<Encoding> Args::TextEncoding(Encoding fallback) {
    std::optional<std::string> name = Option("--encoding");
    if (!name) return fallback;
    std::optional<Encoding> e = ParseEncoding(*name);
    // An unknown name gives the empty optional with the error recorded.
    if (!e) Fail("unknown encoding '" + *name + "' (cp1252 or utf-8)");
    return e;
}

std::optional<PairArg> Args::Pair(bool thesaurusAllowed) {
    std::optional<std::string> text = Option("--pair");
    if (!text) {
        Fail("--pair is required");
        return std::nullopt;
    }
    std::optional<PairArg> pair = ParsePair(*text);
    if (!pair) {
        Fail("cannot read the pair '" + *text + "' (for example en-fr, de-en, en-en" +
             (thesaurusAllowed ? ", en-thesaurus)" : ")"));
        return std::nullopt;
    }
    if (!thesaurusAllowed && pair->target == kNeutral) {
        Fail("a thesaurus takes no additions");
        return std::nullopt;
    }
    return pair;
}

int Args::UsageError(std::ostream& err) const {
    // kUsage is returned even when no error was recorded, after only the usage is printed.
    if (!Ok()) err << Prefix() << error_ << "\n";
    usage_(command_, err);
    return kUsage;
}

std::string Args::Prefix() const {
    return program_ + " " + command_ + ": ";
}

std::optional<Encoding> ParseEncoding(std::string_view name) {
    std::string n;
    for (char c : name)
        n += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (n == "cp1252" || n == "windows-1252" || n == "latin1") return Encoding::Cp1252;
    if (n == "utf-8" || n == "utf8") return Encoding::Utf8;
    return std::nullopt;
}

std::optional<LanguageCode> ParseLanguage(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int code = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // A text that is wholly a number is taken as a code; a number outside 0 to kLastLanguage gives
    // nothing rather than being tried as a name.
    if (ec == std::errc() && end == text.data() + text.size()) {
        if (code < 0 || code > kLastLanguage) return std::nullopt;
        return static_cast<LanguageCode>(code);
    }
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    // ISO 639-1 codes that differ from the program's own two-letter prefixes.
    if (lower == "pt" || lower.rfind("pt-", 0) == 0) return kPortuguese;
    if (lower == "nb" || lower == "nn") return kNorwegian;
    // A whole name or a two-letter code, never any word that begins like one ("frog").
    LanguageCode named = LanguageFromName(lower);
    if (named == kNeutral) return std::nullopt;
    std::string name = LanguageName(named);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    // The whole name is compared after the same ASCII lowering, so "FRENCH" matches "French" and
    // any recognised two-letter form passes.
    if (lower != name && lower.size() != 2) return std::nullopt;
    return named;
}

std::optional<PairArg> ParsePair(std::string_view text) {
    // The text splits at its first dash, so "en-fr" gives "en" and "fr"; a text without a dash
    // names no pair.
    std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::string_view targetText = text.substr(dash + 1);
    // "en-fr-de" names no pair.
    if (targetText.find('-') != std::string_view::npos) return std::nullopt;
    auto search = ParseLanguage(text.substr(0, dash));
    if (!search || *search == kNeutral) return std::nullopt;
    std::string lower(targetText);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    // The thesaurus words are matched before ParseLanguage, so they never reach it.
    if (lower == "thesaurus" || lower == "th") return PairArg{*search, kNeutral};
    auto target = ParseLanguage(targetText);
    // A target of kNeutral given as a number or name is refused; only the thesaurus words produce
    // it.
    if (!target || *target == kNeutral) return std::nullopt;
    return PairArg{*search, *target};
}

std::string ProgramDir() {
    std::error_code ec;
    // Reads the /proc link to the running executable; when it cannot be read, the current
    // directory "." is used.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string DefaultDictionaryDir() {
    return ProgramDir() + "/dictionaries";
}

} // namespace ov::cli
