#pragma once
// Helpers shared by the orvanda commands.

#include <optional>
#include <string>

namespace ov::cli {

enum class Encoding { Cp1252, Utf8 };

// "cp1252" (also "windows-1252", "latin1") or "utf-8"/"utf8"; nullopt otherwise.
std::optional<Encoding> ParseEncoding(const std::string& name);

// Reads a whole file; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

} // namespace ov::cli

#include <iosfwd>

namespace ov {
class MergedCursor;
class ModuleSet;
} // namespace ov

namespace ov::cli {

// Registers every *.ovd of dir (in name order) in the set; reports files that are not
// usable modules on err. Returns the number registered, or -1 when dir cannot be read.
int RegisterModules(const std::string& dir, ModuleSet& set, std::ostream& err);

struct PairArg;

// The value of --lines: fallback when absent, nullopt when it is not a count.
std::optional<int> ParseLineCount(const std::optional<std::string>& text, int fallback);

// Registers the modules of the folder and makes the pair active. kOk, or after a message
// on err (prefixed with "orvanda COMMAND: ") the exit code to return.
int ActivatePair(const std::string& command, const std::string& folder, const PairArg& pair,
                 const std::string& pairText, ModuleSet& set, std::ostream& err);

// Prints up to n lines of the cursor from where it stands: an entry line as
// "text [note]", a translation line indented; with tsv, "E|T<TAB>text<TAB>note".
void PrintLines(MergedCursor& cursor, int n, bool tsv, std::ostream& out);

} // namespace ov::cli
