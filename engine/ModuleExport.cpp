#include "engine/ModuleExport.h"

#include "engine/EntryText.h"
#include "engine/LanguageModule.h"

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
    std::uint32_t at = h.recordsStart;
    std::string text;
    while (at < h.fileSize) {
        std::uint32_t record = at;
        bool first = record < h.secondRecordsStart;
        int links = m.LinkCount(record);
        m.ReadText(record, text);
        for (int i = 0; i < links; ++i) {
            std::uint32_t target = m.Link(record, i);
            bool back = LinksTo(m, target, record);
            bool targetFirst = target < h.secondRecordsStart;
            if (first || first == targetFirst) {
                emit(Side(m, record) + (back ? " = " : " =>= ") + Side(m, target));
            } else if (!back) {
                emit(Side(m, target) + " =<= " + Side(m, record));
            }
        }
        std::uint64_t next = m.RecordEnd(record);
        if (next <= at || next > h.fileSize) break;
        at = static_cast<std::uint32_t>(next);
    }
    return true;
}

} // namespace ov
