#include "engine/ModuleExport.h"

#include "engine/EntryText.h"
#include "engine/LanguageModule.h"
#include "engine/LineReader.h"

#include <algorithm>
#include <vector>

namespace ov {

namespace {

std::string Side(LanguageModule& m, std::uint32_t record) {
    std::string text = EscapeSourceText(m.Text(record));
    const char* note = m.NoteOf(record);
    if (*note) {
        text += " [";
        text += note;
        text += ']';
    }
    return text;
}

bool LinksTo(LanguageModule& m, std::uint32_t from, std::uint32_t to) {
    int n = m.LinkCount(from);
    for (int i = 0; i < n; ++i)
        if (m.Link(from, i) == to) return true;
    return false;
}

} // namespace

bool ExportModule(LanguageModule& m, const std::function<void(const std::string&)>& emit) {
    if (!m.IsOpen()) return false;
    const ModuleHeader& h = m.Header();
    // The records as the walk finds them, each text ending where the next record starts.
    // In a damaged module a link may lead into the middle of a text, or a text may run
    // on over megabytes of zeros: such links and texts are left out, so that the output
    // stays proportional to the file, not to the number of links times a text's length.
    struct Found {
        std::uint32_t at;
        bool usable;
    };
    std::vector<Found> records;
    for (std::uint32_t at = h.recordsStart; at < h.fileSize;) {
        std::uint64_t next = m.RecordEnd(at);
        bool usable = next <= h.fileSize && next - m.TextOffset(at) - 1 <= kMaxLineLength;
        records.push_back({at, usable});
        if (next <= at || next > h.fileSize) break;
        at = static_cast<std::uint32_t>(next);
    }
    auto usable = [&](std::uint32_t record) {
        auto it = std::lower_bound(records.begin(), records.end(), record,
                                   [](const Found& f, std::uint32_t r) { return f.at < r; });
        return it != records.end() && it->at == record && it->usable;
    };

    for (const Found& found : records) {
        if (!found.usable) continue;
        const std::uint32_t record = found.at;
        bool first = record < h.secondRecordsStart;
        int links = m.LinkCount(record);
        for (int i = 0; i < links; ++i) {
            std::uint32_t target = m.Link(record, i);
            if (!usable(target)) continue;
            bool back = LinksTo(m, target, record);
            bool targetFirst = target < h.secondRecordsStart;
            if (first || first == targetFirst) {
                emit(Side(m, record) + (back ? " = " : " =>= ") + Side(m, target));
            } else if (!back) {
                emit(Side(m, target) + " =<= " + Side(m, record));
            }
        }
    }
    return true;
}

} // namespace ov
