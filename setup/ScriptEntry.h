#pragma once
// An install-script entry as a path below the folder it is joined to. "\" and "/" both
// separate folders. An entry that could reach outside that folder is refused, so that a
// script edited by someone else can neither copy nor delete anything elsewhere.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

using PathParts = std::vector<std::string>;

enum class EntryKind { File, Folder };

// The entry split into names: a folder entry loses its one leading marker ("/" or "\"), empty
// and "." parts are dropped, and the last part of a file takes its platform name. nullopt
// when the entry is then absolute, starts with a drive ("C:"), holds "..", a zero byte, or
// names nothing.
std::optional<PathParts> EntryParts(std::string_view entry, EntryKind kind);

// base + "/" + each name.
std::string JoinParts(const std::string& base, const PathParts& parts);

// A folder as the programs take it from the user, the settings or their own path: leading
// blanks and trailing "/" and "\" removed.
std::string TrimFolder(std::string_view folder);

// The text before the last "/" (empty when there is none); "/" for a folder at the root.
std::string ParentFolder(std::string_view folder);

} // namespace ov
