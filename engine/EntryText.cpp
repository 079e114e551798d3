/*
 * Reads and writes the text forms of dictionary entries and orders translations and links.
 * ParseEntryLine splits a stored line at its first '=' and hands each side to ParsePart, which
 * collapses blanks and lifts out a bracketed note. ParseSourceLine does the same for the builder
 * and export syntax, whose texts pass through EscapeSourceText and UnescapeSourceText.
 * MakeTranslationSortKey works out once the prefix class and sense number that TranslationBefore
 * needs, and LinkPosition places a new link by mark and then by that order. CursorLineText gives
 * the text of a cursor line, using ThesaurusLines for thesaurus modules.
 */
#include "engine/EntryText.h"

#include "engine/LanguageModule.h"
#include "engine/Text.h"

#include <cstring>

namespace ov {

namespace {

inline unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

class Writer {
public:
    // A capacity of n keeps at most n - 1 bytes, and zero keeps none; Put drops bytes past the
    // limit without any signal. With capacity 4, "abcdef" is stored as "abc".
    Writer(std::string& out, std::size_t capacity)
        : out_(out), limit_(capacity ? capacity - 1 : 0) {}
    bool Room() const { return out_.size() < limit_; }
    void Put(char c) {
        if (Room()) out_.push_back(c);
    }

private:
    std::string& out_;
    std::size_t limit_;
};

// Copies one side of a source line. In the headword part '=' ends the part.
std::size_t ParsePart(std::string_view line, std::size_t p, bool headwordPart, std::string& text,
                      std::string& note, std::size_t capacity) {
    Writer w(text, capacity);
    bool pron = false;
    // In the headword part an '=' ends the part even inside parentheses or brackets. In the
    // translation part only the end of the line does.
    auto atStop = [&](std::size_t i) {
        return i >= line.size() || (headwordPart && line[i] == '=');
    };
    while (!atStop(p)) {
        char c = line[p];
        // A run of blanks becomes one blank unless the run reaches the stop. A blank left before a
        // note is trimmed at the end of the function.
        if (IsSpaceChar(U(c))) {
            while (p < line.size() && IsSpaceChar(U(line[p])))
                ++p;
            if (!atStop(p)) w.Put(' ');
            continue;
        }
        // Inside parentheses, blanks and brackets are copied verbatim. The ')' is left for the
        // outer loop, which copies it as an ordinary character.
        if (c == '(') {
            w.Put(c);
            ++p;
            while (p < line.size() && line[p] != ')' && !(headwordPart && line[p] == '=')) {
                w.Put(line[p]);
                ++p;
            }
            continue;
        }
        // Once "PRON:" has been seen, brackets are kept as text, because they hold a
        // transcription.
        if (c == '[' && !pron) {
            ++p;
            std::string n;
            while (p < line.size() && line[p] != ']' && !(headwordPart && line[p] == '=')) {
                if (IsSpaceChar(U(line[p]))) {
                    while (p < line.size() && IsSpaceChar(U(line[p])))
                        ++p;
                    if (!n.empty()) n.push_back(' ');
                    continue;
                }
                n.push_back(line[p]);
                ++p;
            }
            while (!n.empty() && n.back() == ' ')
                n.pop_back();
            // Notes are truncated to kNoteCapacity - 1 bytes, which is 15. A later bracketed group
            // replaces an earlier note.
            if (n.size() > kNoteCapacity - 1) n.resize(kNoteCapacity - 1);
            note = n;
            if (p < line.size() && line[p] == ']') ++p;
            // Blanks after the ']' are skipped, so "a [n] b" yields the text "a b".
            while (p < line.size() && IsSpaceChar(U(line[p])))
                ++p;
            continue;
        }
        if (line.compare(p, 5, "PRON:") == 0) pron = true;
        w.Put(c);
        ++p;
    }
    while (!text.empty() && IsSpaceChar(U(text.back())))
        text.pop_back();
    // The position returned is that of the stopping '=' or the end of the line.
    return p;
}

bool HasPrefix(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// A leading sense number: a digit, or '{' and a digit.
bool SenseNumber(const char* text, unsigned long& number) {
    const char* p = text;
    if (*p == '{') ++p;
    if (!IsDigitChar(U(*p))) return false;
    number = 0;
    // Digits stop accumulating once the value reaches 100000000, which keeps it far below the
    // range of unsigned long. "{12} x" gives 12.
    while (IsDigitChar(U(*p)) && number < 100000000)
        number = number * 10 + unsigned(*p++ - '0');
    return true;
}

int CompareBytes(const char* a, const char* b) {
    // A null string sorts before any string, and two nulls compare equal.
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    return std::strcmp(a, b); // strcmp compares as unsigned char
}

// The bullet-section prefix, class 2 in MakeTranslationSortKey.
const char kBulletPrefix[] = {'(', '\x95', '\xA7', 0};

} // namespace

char ParseEntryLine(std::string_view line, ParsedLine& out, std::size_t headwordCapacity,
                    std::size_t translationCapacity) {
    out = ParsedLine{};
    std::size_t p = 0;
    while (p < line.size() && IsSpaceChar(U(line[p])))
        ++p;
    p = ParsePart(line, p, true, out.headword, out.headwordNote, headwordCapacity);
    while (p < line.size() && line[p] != '=')
        ++p;
    // A line without '=' keeps only a headword, with separator 0.
    if (p >= line.size()) return out.separator = 0;
    ++p;
    out.separator = '=';
    // After the '=', a following "<=" or ">=" marks a one-way link. In "cat =>= chat" the
    // separator becomes '>' and parsing resumes at " chat".
    if (p + 1 < line.size() && (line[p] == '<' || line[p] == '>') && line[p + 1] == '=') {
        out.separator = line[p];
        p += 2;
    }
    while (p < line.size() && IsSpaceChar(U(line[p])))
        ++p;
    // The translation part is parsed outside headword mode, so any further '=' is copied as text.
    ParsePart(line, p, false, out.translation, out.translationNote, translationCapacity);
    return out.separator;
}

void ApplyNoteRule(std::string& line) {
    auto convertBack = [&line](std::ptrdiff_t from) {
        // Turns brackets into parentheses from 'from' back to an '=' or the start;
        // returns the position of that '=' (or -1).
        std::ptrdiff_t i = from;
        for (; i >= 0 && line[static_cast<std::size_t>(i)] != '='; --i) {
            char& c = line[static_cast<std::size_t>(i)];
            if (c == '[')
                c = '(';
            else if (c == ']')
                c = ')';
        }
        return i;
    };
    // Example: "a [x] b [y] = c [z] d [w]" becomes "a (x) b [y] = c (z) d [w]". The first pass
    // converts brackets on the translation side before its last '['; the second pass does the same
    // on the headword side.
    std::size_t last = line.rfind('[');
    if (last == std::string::npos) return;
    std::ptrdiff_t eq = convertBack(static_cast<std::ptrdiff_t>(last) - 1);
    // When the last '[' lies on the headword side, the first pass has already run back to the
    // start.
    if (eq < 0) return;
    // The headword side's note: the last '[' before the '='.
    std::size_t prev = line.rfind('[', static_cast<std::size_t>(eq));
    if (prev == std::string::npos) return;
    convertBack(static_cast<std::ptrdiff_t>(prev) - 1);
}

std::string EscapeSourceText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // When the text holds "PRON:", a final ']' is left unescaped, because ParseSourceSide takes no
    // note from such a side.
    bool pron = text.find("PRON:") != std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // '=' is escaped so that the first '=' in a source line is always the separator. The
        // backslash is doubled so that unescaping reads no escape that was not written.
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '=')
            out += "\\x3D";
        else if (c == ']' && i + 1 == text.size() && !pron)
            out += "\\x5D";
        else
            out += c;
    }
    return out;
}

std::string UnescapeSourceText(std::string_view text) {
    // Texts without a backslash are returned as they are.
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            if (n == 'n' || n == 'r' || n == '\\') {
                out += n == 'n' ? '\n' : n == 'r' ? '\r' : '\\';
                ++i;
                continue;
            }
            // A "\x" escape needs two hex digits, so "\x3D" gives '='. A malformed escape or a
            // trailing backslash is copied literally, and the next character is read normally.
            if (n == 'x' && i + 3 < text.size() && hex(text[i + 2]) >= 0 && hex(text[i + 3]) >= 0) {
                out += static_cast<char>(hex(text[i + 2]) * 16 + hex(text[i + 3]));
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// One side of a source line: white-space runs become one blank, a final bracketed group
// is the note.
void ParseSourceSide(std::string_view side, std::string& text, std::string& note) {
    std::string s;
    s.reserve(side.size());
    for (std::size_t i = 0; i < side.size();) {
        if (IsSpaceChar(U(side[i]))) {
            while (i < side.size() && IsSpaceChar(U(side[i])))
                ++i;
            // Leading and trailing blank runs are dropped, and inner runs become one blank.
            if (!s.empty() && i < side.size()) s += ' ';
            continue;
        }
        s += side[i++];
    }
    // Only a side that ends in ']' has a note, taken from its last '['. A ']' with no '[' before
    // it stays text.
    if (!s.empty() && s.back() == ']' && s.find("PRON:") == std::string::npos) {
        std::size_t open = s.rfind('[');
        if (open != std::string::npos) {
            // For "cat [n]", open is 4, so the note is "n" and the text is trimmed to "cat".
            note = s.substr(open + 1, s.size() - open - 2);
            while (!note.empty() && note.front() == ' ')
                note.erase(0, 1);
            while (!note.empty() && note.back() == ' ')
                note.pop_back();
            if (note.size() > kNoteCapacity - 1) note.resize(kNoteCapacity - 1);
            s.resize(open);
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
        }
    }
    // Unescaping comes after the note split, so an escaped "\x5D" at the end is never taken for a
    // note bracket. The note itself is not unescaped.
    text = UnescapeSourceText(s);
}

} // namespace

char ParseSourceLine(std::string_view line, ParsedLine& out) {
    out = ParsedLine{};
    // Because texts escape '=', the first '=' is the separator. A line with no '=' is all
    // headword.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        ParseSourceSide(line, out.headword, out.headwordNote);
        return out.separator = 0;
    }
    std::size_t rest = eq + 1;
    out.separator = '=';
    if (rest + 1 < line.size() && (line[rest] == '<' || line[rest] == '>') &&
        line[rest + 1] == '=') {
        out.separator = line[rest];
        rest += 2;
    }
    ParseSourceSide(line.substr(0, eq), out.headword, out.headwordNote);
    ParseSourceSide(line.substr(rest), out.translation, out.translationNote);
    return out.separator;
}

TranslationSortKey MakeTranslationSortKey(const TranslationView& view) {
    TranslationSortKey k;
    k.view = view;
    // A null or empty text keeps class 3 and no sense number.
    if (!view.text || !*view.text) return k;
    // The prefixes exclude each other: each starts the text differently.
    const char* const classes[] = {"{PRON:}", "{FORMS:}", kBulletPrefix, "", "{ETYM:}", "{USAGE:}"};
    // Class 3 means no prefix. Index 3 is skipped because the empty prefix matches every text. The
    // classes are, in order, 0 {PRON:}, 1 {FORMS:}, 2 bullet, 3 none, 4 {ETYM:} and 5 {USAGE:}.
    k.prefixClass = 3;
    for (int i = 0; i < 6; ++i)
        if (i != 3 && HasPrefix(view.text, classes[i])) k.prefixClass = i;
    k.hasSense = SenseNumber(view.text, k.sense);
    return k;
}

bool TranslationBefore(const TranslationSortKey& a, const TranslationSortKey& b) {
    const TranslationView& va = a.view;
    const TranslationView& vb = b.view;
    if (va.language != vb.language) return va.language < vb.language;
    // A null text, which is an entry line, comes before any text, and an empty text comes before a
    // non-empty one.
    if (!va.text || !vb.text) return !va.text && vb.text;
    if (!*va.text || !*vb.text) return !*va.text && *vb.text;
    if (a.prefixClass != b.prefixClass) return a.prefixClass < b.prefixClass;
    // Senses are compared as numbers only when both texts have one. So "{1} x" sorts before "{10}
    // a", although "{10} a" is smaller byte by byte.
    if (a.hasSense && b.hasSense && a.sense != b.sense) return a.sense < b.sense;
    int c = CompareBytes(va.text, vb.text);
    if (c != 0) return c < 0;
    // A null note is treated as an empty one.
    return CompareBytes(va.note ? va.note : "", vb.note ? vb.note : "") < 0;
}

bool TranslationBefore(const TranslationView& a, const TranslationView& b) {
    return TranslationBefore(MakeTranslationSortKey(a), MakeTranslationSortKey(b));
}

bool TranslationEqual(const TranslationView& a, const TranslationView& b) {
    // Two null texts are equal, and a null note equals an empty note.
    return a.language == b.language && CompareBytes(a.text, b.text) == 0 &&
           CompareBytes(a.note ? a.note : "", b.note ? b.note : "") == 0;
}

LinkSortKey MakeLinkSortKey(const TranslationView& view) {
    return {EntryMark(view.text), MakeTranslationSortKey(view)};
}

bool LinkBefore(const LinkSortKey& a, const LinkSortKey& b) {
    if (a.mark != b.mark) return a.mark < b.mark;
    return TranslationBefore(a.order, b.order);
}

std::optional<std::size_t> LinkPosition(std::span<const TranslationView> links,
                                        const TranslationView& link) {
    const LinkSortKey key = MakeLinkSortKey(link);
    // This is a linear scan over links in link order. An equal link with the same mark gives
    // nullopt, and a link that sorts after every link goes at links.size().
    for (std::size_t i = 0; i < links.size(); ++i) {
        const LinkSortKey other = MakeLinkSortKey(links[i]);
        if (other.mark == key.mark && TranslationEqual(links[i], link)) return std::nullopt;
        if (LinkBefore(key, other)) return i;
    }
    return links.size();
}

std::string ThesaurusLines(const char* group, const char* headword) {
    std::string out;
    if (!group) return out;
    const char* p = group;
    const char* firstLineEnd = p;
    while (*firstLineEnd && *firstLineEnd != '\n' && *firstLineEnd != '\r')
        ++firstLineEnd;
    const char* labelStart = p;
    // The label runs from the first letter of the first line up to its first '.' or the line's
    // end. For "12. Glad." the label is "Glad".
    while (labelStart < firstLineEnd && !IsLetterChar(U(*labelStart)))
        ++labelStart;
    const char* labelEnd = labelStart;
    while (labelEnd < firstLineEnd && *labelEnd != '.')
        ++labelEnd;
    std::string label(labelStart, labelEnd);

    p = firstLineEnd;
    bool first = true;
    std::string line;
    while (*p) {
        while (*p == '\n' || *p == '\r')
            ++p;
        const char* end = p;
        while (*end && *end != '\n' && *end != '\r')
            ++end;
        // Line-break runs are skipped first, so an empty line here only happens at the end of the
        // group.
        if (end == p) break;
        line.assign(p, end);
        p = end;
        // Only lines holding the headword, matched case-folded by FindFolded, are kept. They are
        // joined with '\n'.
        if (FindFolded(headword, line.c_str()) == kNotFound) continue;
        if (!first) out += '\n';
        first = false;
        std::size_t close = line.find(']');
        // The label goes right after the first ']', or at the start when there is none. So "[adj]
        // glad" becomes "[adj] (Glad):  glad", keeping the line's own blank.
        std::size_t cut = close == std::string::npos ? 0 : close + 1;
        out.append(line, 0, cut);
        out += " (";
        out += label;
        out += "): ";
        out.append(line, cut, std::string::npos);
    }
    return out;
}

void CursorLineText(LanguageModule& module, std::uint32_t entryRecord, int subLine,
                    std::string& text, std::string& note) {
    if (subLine <= 0) {
        module.ReadText(entryRecord, text);
        note = module.NoteOf(entryRecord);
        return;
    }
    // Sub-line n shows the target of link n - 1, and the note always comes from that target.
    std::uint32_t target = module.Link(entryRecord, subLine - 1);
    note = module.NoteOf(target);
    if (!module.IsThesaurus()) {
        module.ReadText(target, text);
        return;
    }
    // For a thesaurus, the link target holds a whole synonym group. The entry's own text selects
    // the senses to show.
    std::string group, headword;
    module.ReadText(target, group);
    module.ReadText(entryRecord, headword);
    text = ThesaurusLines(group.c_str(), headword.c_str());
}

} // namespace ov
