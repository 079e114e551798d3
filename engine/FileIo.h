#pragma once
// Whole-file reads and the atomic replacement of a file, shared by everything that
// writes modules and other data files.

#include "engine/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ov {

// The file's bytes; a failure names the file. Only regular files are read: a folder,
// a pipe or a device is refused rather than read as empty or forever.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);
Result<std::string> ReadFileText(const std::string& path);

// Success when path names a regular file (through links); otherwise what it is instead,
// named: "X is a folder, not a file".
Status CheckRegularFile(const std::string& path);

// The file a symbolic link leads to (the path itself when it is not a link), so that a
// save replaces the target and leaves the link in place.
std::string ResolveLink(const std::string& path);

// Writes the bytes to a new file beside path, flushes it to disk and renames it over
// path, so that path always holds either its old or its new content. A link is replaced
// at its target. The new file keeps the permissions of the one it replaces (0644 for a
// new one). Nothing is left behind on failure; a kill leaves "<path>.tmp-XXXXXX", which
// RemoveStaleTempFiles removes under the module's lock.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes the temporary files a killed WriteFileAtomically left beside path; the number
// removed. Only under the lock of path, which every writer holds while it writes.
std::size_t RemoveStaleTempFiles(const std::string& path);

// The part of a path after its last "/" or "\".
std::string FileNameOf(const std::string& path);

} // namespace ov
