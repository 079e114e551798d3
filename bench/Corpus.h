#pragma once
// Generated dictionaries for the benchmarks: plausible English headwords with French
// translations, the same for a given seed on every run, built into modules in a
// temporary folder.

#include "engine/Language.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ov::bench {

struct Entry {
    std::string headword; // Windows-1252
    std::string headwordNote;
    std::string translation;
    std::string translationNote;
};

// count entries with distinct headwords; about one in ten is a phrase of several words.
std::vector<Entry> GenerateEntries(std::size_t count, std::uint32_t seed);

// "headword [note] = translation [note]".
std::string SourceLine(const Entry& e);
// All lines joined by line feeds: what a source file holds.
std::string SourceText(const std::vector<Entry>& entries);

// Draws count headwords from the entries (fixed seed) and returns every prefix of each,
// as typed letter by letter.
std::vector<std::string> Keystrokes(const std::vector<Entry>& entries, std::size_t count,
                                    std::uint32_t seed);

// A folder under the temporary folder, removed with everything in it when destroyed.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Builds a module of the entries (English first); false with a message on stderr.
bool BuildModule(const std::vector<Entry>& entries, const std::string& path);

// Takes "NAME VALUE" out of the arguments (the rest go to the benchmark library): value
// keeps its default when the option is absent.
void TakeOption(int& argc, char** argv, const char* name, std::string& value);

} // namespace ov::bench
