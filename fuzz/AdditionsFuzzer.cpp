// libFuzzer target: the input is an additions file found in the dictionaries folder. The
// additions editor opens it, adds lines one at a time and as an import, and deletes what
// a lookup finds. A damaged file must be refused with a message and left as it was; a
// sound one must stay a module the reader opens after every change. Any crash, sanitizer
// report or time-out is a fault of the engine.

#include "engine/Additions.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace ov;

const std::string& Folder() {
    static const std::string folder = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string path = std::string(dir && *dir ? dir : "/tmp") + "/orvanda-additions-fuzz-" +
                           std::to_string(::getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string AdditionsPath() {
    return Folder() + "/" + AdditionsFileName(kEnglish, kFrench);
}

void Clear() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Folder(), ec))
        std::filesystem::remove(e.path(), ec);
}

const char* const kLines[] = {
    "cat [n.] = chat [n.m.]",
    "cat = matou",
    "to break the ice = rompre la glace",
    "open sesame =>= s\xE9same",
    "go [v.] = aller [v.]",
    "= seul",
    "x =",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Clear();
    if (!WriteFileAtomically(AdditionsPath(), {data, size})) return 0;

    ModuleSet set(true);
    set.SetActivePair(kEnglish, kFrench);
    Result<LanguageModule*> module = OpenAdditionsModule(set, kEnglish, kFrench, Folder());
    if (!module) {
        // Refused: the file must be exactly as it was.
        Result<std::vector<std::uint8_t>> now = ReadFileBytes(AdditionsPath());
        if (!now || now->size() != size || !std::equal(now->begin(), now->end(), data))
            std::abort();
        return 0;
    }
    // The input's tail as one more line, the way a user may type anything.
    std::string typed(reinterpret_cast<const char*>(data) + (size > 40 ? size - 40 : 0),
                      reinterpret_cast<const char*>(data) + size);
    for (const char* line : kLines)
        (void)AddEntryLine(**module, line);
    (void)AddEntryLine(**module, typed);
    std::string text;
    for (const char* line : kLines)
        text += std::string(line) + "\n";
    text += typed;
    (void)AddEntriesFromText(text, set, Folder(), kFrench, kEnglish, nullptr);

    for (const char* word : {"cat", "go", "break", "s\xE9same"}) {
        MergedCursor c = set.Find(word, kEnglish);
        if (!c.AtEnd() && c.IsUserEntry()) (void)c.DeleteCurrentEntry();
    }
    // The file opened before the changes, and every save writes a whole module: the
    // reader must still take it.
    LanguageModule reread;
    if (!reread.Open(AdditionsPath())) std::abort();
    return 0;
}
