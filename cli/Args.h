#pragma once
// The arguments of one orvanda command: options are taken out by name, the operands stay;
// a wrong argument becomes one message followed by the command's usage.

#include "engine/DictionaryFolders.h"
#include "engine/Language.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::cli {

// "SEARCH-TARGET" where TARGET is a language, the same language (definitions)
// or "thesaurus" (target 0).
struct PairArg {
    LanguageCode search = 0;
    LanguageCode target = 0;
};

enum class Encoding { Cp1252, Utf8 };

// Prints "usage: ..." of one command of a program.
using UsagePrinter = void (*)(std::string_view command, std::ostream& out);

class Args {
public:
    // command names the command in messages; usage prints its usage (orvanda's by default).
    Args(std::string_view command, std::vector<std::string> args,
         std::string_view program = "orvanda", UsagePrinter usage = nullptr);

    // Takes "--name" out of the arguments; true when it was there.
    bool Flag(std::string_view name);
    // Takes "--name VALUE" or "--name=VALUE" out of the arguments. A missing value is a
    // usage error.
    std::optional<std::string> Option(std::string_view name);
    // Every "--name VALUE" of an option that may be repeated, in order.
    std::vector<std::string> Options(std::string_view name);
    // The operands left when there are min to max of them and no unknown option is left;
    // otherwise a usage error.
    std::optional<std::vector<std::string>> Operands(std::size_t min, std::size_t max);
    std::optional<std::vector<std::string>> Operands(std::size_t count) {
        return Operands(count, count);
    }

    // Options most commands share. A value that cannot be read is a usage error.
    // --dir, or the dictionaries folder beside the program.
    std::string Folder();
    // Folder(), with the user's own folder when that one is read-only.
    DictionaryFolders Folders();
    // "--name N" with N of 1 or more.
    std::optional<int> Count(std::string_view name, int fallback);
    // --encoding cp1252|utf-8.
    std::optional<Encoding> TextEncoding(Encoding fallback);
    // --pair SEARCH-TARGET, required; a thesaurus target only when allowed.
    std::optional<PairArg> Pair(bool thesaurusAllowed);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // Records a usage error (the first one is kept).
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    // Prints the usage error (when there is one) and the command's usage: kUsage.
    int UsageError(std::ostream& err) const;
    // "orvanda COMMAND: "
    std::string Prefix() const;

private:
    std::string program_;
    UsagePrinter usage_;
    std::string command_;
    std::vector<std::string> args_;
    std::string error_;
};

// A language as the command line takes it: a code 0-8, a whole name (English, french) or
// a two-letter code (en, fr, pt, no, nb, la ...).
std::optional<LanguageCode> ParseLanguage(std::string_view text);
std::optional<PairArg> ParsePair(std::string_view text);
// "cp1252" (also "windows-1252", "latin1") or "utf-8"/"utf8".
std::optional<Encoding> ParseEncoding(std::string_view name);

// Folder of the running executable.
std::string ProgramDir();
// program folder + "/dictionaries".
std::string DefaultDictionaryDir();

} // namespace ov::cli
