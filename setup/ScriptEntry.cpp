/*
 * Splits script entries into path names and refuses any entry that could leave the folder it is
 * joined to. TrimFolder, JoinParts and ParentFolder handle the folders that these names are joined
 * to.
 */
#include "setup/ScriptEntry.h"

#include "setup/ProgramNames.h"

namespace ov {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsDrive(std::string_view part) {
    return part.size() >= 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

} // namespace

std::optional<PathParts> EntryParts(std::string_view entry, EntryKind kind) {
    // Only a folder entry may start with one separator: "\bin" becomes "bin", but "\\bin" still
    // starts with one and is refused.
    if (kind == EntryKind::Folder && !entry.empty() && IsSeparator(entry.front()))
        entry.remove_prefix(1);
    if (entry.empty() || IsSeparator(entry.front())) return std::nullopt;
    if (entry.find('\0') != std::string_view::npos) return std::nullopt;
    PathParts parts;
    while (!entry.empty()) {
        std::size_t end = 0;
        while (end < entry.size() && !IsSeparator(entry[end]))
            ++end;
        const std::string_view part = entry.substr(0, end);
        // After the last part, end equals the size, so the loop ends; "a/" gives just "a".
        entry.remove_prefix(end < entry.size() ? end + 1 : end);
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        // Only the first part is checked, because only there could a drive make the path absolute.
        if (parts.empty() && IsDrive(part)) return std::nullopt;
        parts.emplace_back(part);
    }
    if (parts.empty()) return std::nullopt;
    // For example, the file entry "bin//uninstall.exe" becomes {"bin", "orvanda-uninstall"}.
    if (kind == EntryKind::File) parts.back() = std::string(PlatformFileName(parts.back()));
    return parts;
}

std::string JoinParts(const std::string& base, const PathParts& parts) {
    std::string path = base;
    for (const std::string& part : parts) {
        // Adds no second "/" after a base that ends in one, such as the root "/".
        if (!path.empty() && path.back() != '/') path += '/';
        path += part;
    }
    return path;
}

std::string TrimFolder(std::string_view folder) {
    while (!folder.empty() && (folder.front() == ' ' || folder.front() == '\t' ||
                               folder.front() == '\r' || folder.front() == '\n'))
        folder.remove_prefix(1);
    // Because of this, "/" alone trims to an empty folder.
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.remove_suffix(1);
    return std::string(folder);
}

std::string ParentFolder(std::string_view folder) {
    const std::size_t cut = folder.rfind('/');
    if (cut == std::string_view::npos) return {};
    // "/opt" gives "/" and "opt" gives "".
    if (cut == 0) return "/";
    return std::string(folder.substr(0, cut));
}

} // namespace ov
