#pragma once
// File operations below one folder that never leave it. Every part of a path below the
// folder is opened without following a symbolic link, so a link placed inside the folder
// cannot lead a copy or a deletion elsewhere.

#include "setup/ScriptEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

class ContainedFolder {
public:
    // An existing folder; links in the path itself are followed (the user chose it).
    static std::optional<ContainedFolder> Open(const std::string& path);

    ContainedFolder(ContainedFolder&& other) noexcept;
    ContainedFolder& operator=(ContainedFolder&& other) noexcept;
    ContainedFolder(const ContainedFolder&) = delete;
    ContainedFolder& operator=(const ContainedFolder&) = delete;
    ~ContainedFolder();

    const std::string& Path() const { return path_; }

    // Anything of that name, a link included.
    bool Exists(const PathParts& parts) const;
    // Creates the last part (its parent must exist). True when a real folder is there
    // afterwards, whether or not it was created now.
    bool MakeFolder(const PathParts& parts) const;
    // Copies a regular file over whatever file has that name, through a temporary file
    // renamed into place. copiedSize receives the bytes written.
    bool CopyFileIn(const std::string& source, const PathParts& parts,
                    std::uint64_t* copiedSize = nullptr) const;
    // Appends to the file, creating it; false unless every byte was written.
    bool Append(const PathParts& parts, std::string_view bytes) const;
    // A file or a link; never a folder.
    bool RemoveFile(const PathParts& parts) const;
    // Only an empty folder.
    bool RemoveFolder(const PathParts& parts) const;
    // The names in the folder itself, without "." and ".."; nullopt when it cannot be listed.
    std::optional<std::vector<std::string>> List() const;
    // True when path names this very folder (same device and node).
    bool IsSameFolder(const std::string& path) const;

private:
    ContainedFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    // The folder holding the last part, or -1 when a part above it is missing, not a
    // folder, or a link. The caller closes it.
    int OpenParent(const PathParts& parts) const;

    int fd_ = -1;
    std::string path_;
};

// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// True when something (a link included) has that path.
bool PathExists(const std::string& path);
bool IsFolder(const std::string& path);
// The size of a regular file (links followed).
std::optional<std::uint64_t> FileSize(const std::string& path);
// Creates the folder and any missing folder above it.
bool MakeFolders(const std::string& path);
// Writes a whole file through a temporary file renamed into place; mode as for open().
bool WriteWholeFile(const std::string& path, std::string_view bytes, unsigned mode = 0644);

} // namespace ov
