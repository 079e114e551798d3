#pragma once
// Small argument reader shared by the orvanda commands.

#include "engine/Language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::cli {

class Args {
public:
    explicit Args(std::vector<std::string> args) : args_(std::move(args)) {}

    // Takes "--name" out of the arguments; true when it was there.
    bool Flag(std::string_view name);
    // Takes "--name VALUE" or "--name=VALUE" out of the arguments. A missing value
    // is a usage error (see Error()).
    std::optional<std::string> Option(std::string_view name);
    // The arguments left; any left "--option" is a usage error.
    std::vector<std::string> Rest();

    const std::string& Error() const { return error_; }
    bool Ok() const { return error_.empty(); }
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

private:
    std::vector<std::string> args_;
    std::string error_;
};

// A language as the command line takes it: a code 0-8, a name or prefix as
// LanguageFromName reads it, or an ISO 639-1 code (pt, no, nb, la ...).
std::optional<LanguageCode> ParseLanguage(std::string_view text);

// "SEARCH-TARGET" where TARGET is a language, the same language (definitions)
// or "thesaurus" (target 0).
struct PairArg {
    LanguageCode search = 0;
    LanguageCode target = 0;
};
std::optional<PairArg> ParsePair(std::string_view text);

// Folder of the running executable.
std::string ProgramDir();
// program folder + "/dictionaries".
std::string DefaultDictionaryDir();

} // namespace ov::cli
