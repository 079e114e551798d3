#pragma once
// Whole-file reads and the atomic replacement of a file, shared by everything that
// writes modules and other data files.

#include "engine/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ov {

// The file's bytes; a failure names the file.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);
Result<std::string> ReadFileText(const std::string& path);

// Writes the bytes to a new file beside path, flushes it to disk and renames it over
// path, so that path always holds either its old or its new content. The new file keeps
// the permissions of the one it replaces (0644 for a new one). Nothing is left behind
// on failure.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The part of a path after its last "/" or "\".
std::string FileNameOf(const std::string& path);

} // namespace ov
