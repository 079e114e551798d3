#include "engine/Additions.h"

#include "engine/EntryCursor.h"
#include "engine/FileIo.h"
#include "engine/LanguageModule.h"
#include "engine/LineReader.h"
#include "engine/ModuleImage.h"
#include "engine/ModuleLock.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"
#include "engine/UserModuleEdit.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace ov {

namespace {

using LineResult = UserModuleEdit::LineResult;

inline unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

// An edit of an open user module, and how to put its result back.
class ModuleEditor {
public:
    explicit ModuleEditor(LanguageModule& module) : module_(module) {}

    // Starts from the file on disk when it is a sound user module of the same pair:
    // another instance of the program may have saved additions since this one loaded
    // the module, and they must not be overwritten. Otherwise from the loaded image.
    // The module's lock is held from here until the editor ends, so that no other
    // writer saves between this read and Store's rename.
    Status Load() {
        const std::string name = FileNameOf(module_.Path());
        if (!module_.IsOpen()) return Status::Failure("the additions module is not open");
        if (!module_.IsUserModule())
            return Status::Failure(name + " is not a user module: only additions can be changed");
        Result<ModuleLock> lock = ModuleLock::Acquire(module_.Path());
        if (!lock) return lock.GetStatus();
        lock_ = std::move(*lock);
        RemoveStaleTempFiles(module_.Path());
        Result<std::span<const std::uint8_t>> loaded = module_.WholeImage();
        if (!loaded) return Status::Failure("cannot read " + name);
        if (Result<std::vector<std::uint8_t>> disk = ReadFileBytes(module_.Path())) {
            Result<ModuleImage> image = ModuleImage::Parse(*disk);
            if (image && image->header.IsUserModule() &&
                image->header.firstLanguage == module_.FirstLanguage() &&
                image->header.secondLanguage == module_.SecondLanguage()) {
                stale_ = !std::equal(disk->begin(), disk->end(), loaded->begin(), loaded->end());
                edit_.emplace(std::move(*image));
                return {};
            }
        }
        Result<ModuleImage> image = ModuleImage::Parse(*loaded);
        if (!image)
            return Status::Failure(name + " is damaged (" + image.Message() +
                                   "); nothing was changed");
        edit_.emplace(std::move(*image));
        return {};
    }

    UserModuleEdit& Edit() { return *edit_; }
    bool Stale() const { return stale_; }

    // Writes the edit's result and makes it the module's image; on failure the module
    // keeps its old image, which matches the file that is still on disk.
    Status Store() {
        const ModuleImage& image = edit_->Image();
        std::optional<ModuleImage::Layout> layout = image.LayOut();
        if (!layout)
            return Status::Failure("the additions module would pass the 16 MiB offset limit");
        if (Status s = module_.Replace(image.Serialize(*layout)); !s) return s;
        stale_ = false;
        return {};
    }

private:
    LanguageModule& module_;
    ModuleLock lock_;
    std::optional<UserModuleEdit> edit_;
    bool stale_ = false;
};

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return IsSpaceChar(U(c)); });
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && IsSpaceChar(U(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && IsSpaceChar(U(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

std::string SwapEntrySides(std::string_view line) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::string(line);
    std::string_view left = line.substr(0, eq);
    std::string_view right = line.substr(eq + 1);
    if (right.size() >= 2 && (right[0] == '<' || right[0] == '>') && right[1] == '=')
        right.remove_prefix(2);
    std::string out(right);
    out += " = ";
    out += left;
    return out;
}

std::string AdditionsFileName(LanguageCode a, LanguageCode b) {
    OrderPair(a, b);
    std::string name = LanguageName(a);
    if (a != b) {
        name += '-';
        name += LanguageName(b);
    }
    return name + "-additions.ovd";
}

Result<LanguageModule*> OpenAdditionsModule(ModuleSet& set, LanguageCode a, LanguageCode b,
                                            const std::string& folder) {
    auto fail = [](std::string why) { return Status::Failure(std::move(why)); };
    OrderPair(a, b);
    const std::string fileName = AdditionsFileName(a, b);
    if (a == kNeutral) return fail("a thesaurus takes no additions");
    if (b > kLastLanguage) return fail("unknown language code " + std::to_string(b));

    for (std::size_t k = 0; k < set.CountOfPair(a, b); ++k) {
        std::string path = set.PathOfPair(a, b, k);
        if (!EqualIgnoringAsciiCase(FileNameOf(path), fileName)) continue;
        LanguageModule* module = set.ModuleOfPair(a, b, k);
        if (!module->IsOpen() && !module->Open(path)) return fail("cannot open " + path);
        return module;
    }

    namespace fs = std::filesystem;
    std::string path = folder + "/" + fileName;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (EqualIgnoringAsciiCase(it->path().filename().string(), fileName))
            path = it->path().string();
    auto module = std::make_unique<LanguageModule>();
    // Under the lock, so that two programs adding their first entry at once do not both
    // create the module, the second over the first one's addition.
    Result<ModuleLock> lock = ModuleLock::Acquire(path);
    if (!lock) return lock.GetStatus();
    if (fs::exists(fs::symlink_status(path, ec))) {
        // Never replace a file the set does not know: it may hold every addition the user
        // has made (a module skipped at start, or a file put back by hand).
        Result<ModuleHeader> header = ReadHeader(path);
        if (!header)
            return fail(path + " is not a usable module (" + header.Message() +
                        "); it was left as it is");
        const ModuleHeader& h = *header;
        if (h.firstLanguage != a || h.secondLanguage != b)
            return fail(path + " holds another language pair; it was left as it is");
        if (!h.IsUserModule()) return fail(path + " is not a user module; it was left as it is");
        if (NeedsFormatUpdate(h.flags))
            return fail(path + " needs a format update first; it was left as it is");
    } else {
        // A module of an older format would be converted at the next start, and no
        // module of an empty set can lend its flag word: the version is always current.
        std::uint32_t flags = WithFormatVersion(set.FirstFlags(), kCurrentFormatVersion);
        if (!CreateEmptyModule(path, a, b, flags)) return fail("cannot create " + path);
    }
    if (!module->Open(path)) return fail("cannot open " + path);
    LanguageModule* raw = module.get();
    if (!set.Add(std::move(module), path)) return fail("cannot register " + path);
    return raw;
}

Result<AddOutcome> AddEntryLine(LanguageModule& module, std::string_view line) {
    try {
        ModuleEditor editor(module);
        if (Status s = editor.Load(); !s) return s;
        std::string why;
        switch (editor.Edit().Add(line, why)) {
        case LineResult::Present:
            // Added meanwhile by another instance: show what the file holds.
            if (editor.Stale()) (void)editor.Store();
            return AddOutcome::Present;
        case LineResult::Malformed:
        case LineResult::Failed:
            return Status::Failure(why);
        case LineResult::Added:
            break;
        }
        if (Status s = editor.Store(); !s) return s;
        return AddOutcome::Added;
    } catch (const std::bad_alloc&) {
        return Status::Failure("not enough memory");
    }
}

bool AddEntry(LanguageModule& module, std::string_view line) {
    return AddEntryLine(module, line).Ok();
}

Status AddEntriesFromText(std::string_view text, ModuleSet& set, const std::string& folder,
                          LanguageCode left, LanguageCode right, std::string* firstWord,
                          AdditionsReport* report) {
    AdditionsReport local;
    AdditionsReport& r = report ? *report : local;
    r = AdditionsReport{};
    r.fileName = AdditionsFileName(left, right);
    Result<LanguageModule*> module = OpenAdditionsModule(set, left, right, folder);
    if (!module) return module.GetStatus();
    try {
        ModuleEditor editor(**module);
        if (Status s = editor.Load(); !s) return s;
        Status stop;
        bool changed = false;
        LineReader reader(text);
        std::string_view line;
        while (reader.Next(line)) {
            const std::size_t number = reader.Number();
            r.lines = number;
            // Never shortened: a side cut at some length would be stored as another entry.
            if (line.size() > kMaxLineLength) {
                r.failedLine = number;
                stop = Status::Failure("the line is longer than " + std::to_string(kMaxLineLength) +
                                       " bytes");
                break;
            }
            // Blank lines and lines that are not entries are skipped rather than stored
            // as records that no lookup can reach.
            if (IsBlank(line) || line.find('=') == std::string_view::npos) {
                ++r.skipped;
                continue;
            }
            std::string entry = left > right ? SwapEntrySides(line) : std::string(line);
            std::string why;
            LineResult result = editor.Edit().Add(entry, why);
            if (result == LineResult::Malformed) {
                ++r.skipped;
                continue;
            }
            if (result == LineResult::Failed) {
                r.failedLine = number;
                stop = Status::Failure(why);
                break;
            }
            if (result == LineResult::Added) {
                ++r.added;
                changed = true;
            } else {
                ++r.present;
            }
            if (firstWord && firstWord->empty()) {
                std::string_view word = line.substr(0, line.find('='));
                *firstWord = Trimmed(word.substr(0, word.find('[')));
            }
        }
        if (changed || editor.Stale()) {
            if (Status saved = editor.Store(); !saved) {
                r.added = 0;
                r.saved = false;
                return Status::Failure(stop ? saved.Message()
                                            : stop.Message() + "; " + saved.Message());
            }
        }
        return stop;
    } catch (const std::bad_alloc&) {
        return Status::Failure("not enough memory");
    }
}

Status AddEntriesFromFile(const std::string& path, ModuleSet& set, const std::string& folder,
                          LanguageCode left, LanguageCode right, std::string* firstWord,
                          AdditionsReport* report) {
    Result<std::string> text = ReadFileText(path);
    if (!text) {
        if (report) {
            *report = AdditionsReport{};
            report->fileName = AdditionsFileName(left, right);
        }
        return text.GetStatus();
    }
    return AddEntriesFromText(*text, set, folder, left, right, firstWord, report);
}

Status DeleteCursorLine(const EntryCursor& cursor) {
    LanguageModule* module = cursor.Module();
    if (!module || cursor.AtEnd()) return Status::Failure("no line to delete");
    if (!module->IsUserModule())
        return Status::Failure(FileNameOf(module->Path()) +
                               " is not a user module: only additions can be deleted");
    try {
        // The line is named by its texts, not its offsets, so that it is found again in
        // the file as it is on disk now.
        int area = cursor.Position() < module->Header().offsetB ? 0 : 1;
        std::uint32_t record = cursor.EntryRecord();
        std::string text = module->Text(record);
        std::string note = module->NoteOf(record);
        std::optional<std::string> targetText, targetNote;
        if (cursor.SubLine() > 0) {
            std::uint32_t target = module->Link(record, cursor.SubLine() - 1);
            targetText = module->Text(target);
            targetNote = module->NoteOf(target);
        }
        ModuleEditor editor(*module);
        if (Status s = editor.Load(); !s) return s;
        if (Status s =
                editor.Edit().DeleteLine(area, text, note, targetText ? &*targetText : nullptr,
                                         targetNote ? &*targetNote : nullptr);
            !s)
            return s;
        return editor.Store();
    } catch (const std::bad_alloc&) {
        return Status::Failure("not enough memory");
    }
}

} // namespace ov
