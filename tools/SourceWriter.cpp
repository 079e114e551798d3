/*
 * Turns texts into source-line form and writes "left [note] link right [note]" lines without
 * repeats. Write and WriteGroup convert both sides with SourceText and pass them to WriteLine.
 * WriteLine rejects a line when either side failed, cuts notes to kMaxNote bytes, and remembers
 * each line in seen_, so a repeat is counted as a duplicate yet still reports success.
 */
#include "tools/SourceWriter.h"

#include "engine/EntryText.h"

namespace ov {

namespace {

constexpr std::string_view kPrefixes[] = {"{PRON:}", "{FORMS:}", "{ETYM:}", "{USAGE:}"};
constexpr std::size_t kMaxNote = 15;

} // namespace

std::optional<std::string> SourceText(std::string_view text, bool group) {
    if (text.empty() || text.find('=') != std::string_view::npos) return std::nullopt;
    std::size_t keep = 0;
    bool pron = group;
    // Only the first matching prefix is kept verbatim. A group keeps its brackets unless it starts
    // with a prefix other than PRON, which sets pron to false.
    for (std::string_view p : kPrefixes) {
        if (text.substr(0, p.size()) == p) {
            keep = p.size();
            pron = p == "{PRON:}";
            break;
        }
    }
    std::string out(text.substr(0, keep));
    for (std::size_t i = keep; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{' || (c == '[' && !pron))
            c = '(';
        else if (c == '}' || (c == ']' && !pron))
            c = ')';
        out += c;
    }
    return EscapeSourceText(out);
}

bool SourceWriter::Write(std::string_view left, std::string_view leftNote, LinkDirection direction,
                         std::string_view right, std::string_view rightNote) {
    return WriteLine(SourceText(left), leftNote, direction, SourceText(right), rightNote);
}

bool SourceWriter::WriteGroup(std::string_view group, std::string_view headword) {
    return WriteLine(SourceText(group, true), "", LinkDirection::RightToLeft, SourceText(headword),
                     "");
}

bool SourceWriter::WriteLine(std::optional<std::string> l, std::string_view leftNote,
                             LinkDirection direction, std::optional<std::string> r,
                             std::string_view rightNote) {
    if (!l || !r) {
        ++rejected;
        return false;
    }
    std::string line = *l;
    if (!leftNote.empty()) {
        line += " [";
        line += leftNote.substr(0, kMaxNote);
        line += ']';
    }
    line += direction == LinkDirection::Both          ? " = "
            : direction == LinkDirection::LeftToRight ? " =>= "
                                                      : " =<= ";
    line += *r;
    if (!rightNote.empty()) {
        line += " [";
        line += rightNote.substr(0, kMaxNote);
        line += ']';
    }
    // The key includes notes and direction, so the same pair with another note is written again.
    if (!seen_.insert(line).second) {
        ++duplicates;
        return true;
    }
    line += '\n';
    out_ << line;
    ++written;
    return true;
}

} // namespace ov
