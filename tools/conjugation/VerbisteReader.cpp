/*
 * Turns a verbiste verb list and its template file into paradigms. Each stream is read whole into
 * a string and walked with a small event scanner. ReadVerbList collects (infinitive, template
 * name) pairs, ReadTemplates builds for each template a map from (group, tense) to the ending
 * alternatives of each <p>, and ReadVerbiste joins them: for each verb and each layout slot, it
 * appends stem plus ending to the matching cell and merges alternatives without repeats. Verbs
 * that cannot be built go to problems and do not stop the read. A malformed file does stop it.
 */
#include "tools/conjugation/VerbisteReader.h"

#include "engine/Encoding.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <map>
#include <sstream>
#include <unordered_map>

namespace ov::conjgen {

namespace {

// Just enough XML for these files: elements, attributes, text, comments, processing
// instructions, a document type with an internal subset, the predefined and numeric
// entities.
class XmlScanner {
public:
    // Once the text is used up, Done is returned on this and every later call. Error moves to the
    // end so that the next call gives Done.
    enum class Kind { Start, End, Text, Done, Error };
    // Only Start events carry a name and nameAttr, only Text events carry text, and an Error event
    // carries its message in text.
    struct Event {
        Kind kind = Kind::Done;
        std::string name;     // element name
        std::string text;     // text, entities decoded
        std::string nameAttr; // the value of a "name" attribute
        bool selfClosing = false;
    };

    explicit XmlScanner(std::string text) : text_(std::move(text)) {}

    // Text up to the next '<' is one Text event, whitespace between tags included. Comments,
    // processing instructions and the document type produce no event: Skip passes over them and
    // returns the following event. A tag runs from '<' to the first '>'.
    Event Next() {
        Event e;
        if (pos_ >= text_.size()) return e;
        if (text_[pos_] != '<') {
            std::size_t end = text_.find('<', pos_);
            if (end == std::string::npos) end = text_.size();
            e.kind = Kind::Text;
            e.text = Decode(std::string_view(text_).substr(pos_, end - pos_));
            pos_ = end;
            return e;
        }
        if (Starts("<!--")) return Skip("-->");
        if (Starts("<?")) return Skip("?>");
        // When '[' comes before the first '>', the document type has an internal subset whose
        // declarations hold their own '>', so it ends only at "]>". For example, <!DOCTYPE x
        // [<!ENTITY a "b">]> is skipped whole.
        if (Starts("<!DOCTYPE")) {
            std::size_t bracket = text_.find('[', pos_);
            std::size_t close = text_.find('>', pos_);
            if (bracket != std::string::npos && bracket < close) return Skip("]>");
            return Skip(">");
        }
        std::size_t close = text_.find('>', pos_);
        if (close == std::string::npos) return Error();
        std::string_view tag = std::string_view(text_).substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        if (!tag.empty() && tag[0] == '/') {
            e.kind = Kind::End;
            e.name = Trim(tag.substr(1));
            return e;
        }
        e.kind = Kind::Start;
        // "<p />" gives the tag "p " once the '/' is removed, so the name is "p", selfClosing is
        // set, and the attribute search on " " finds nothing.
        if (!tag.empty() && tag.back() == '/') {
            e.selfClosing = true;
            tag.remove_suffix(1);
        }
        std::size_t space = tag.find_first_of(" \t\r\n");
        e.name = std::string(tag.substr(0, space));
        if (space != std::string_view::npos) e.nameAttr = Attribute(tag.substr(space), "name");
        // An empty name, as in "<>" or "< p>", is an error. By then pos_ is already past the tag.
        if (e.name.empty()) return Error();
        return e;
    }

    // Decodes the five predefined entities and numeric ones: "&#233;" and "&#xE9;" both append
    // code point 233 as UTF-8. A named entity it does not know is kept as written, with '&' and
    // ';'. An '&' with no ';' after it is kept as it is.
    static std::string Decode(std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '&') {
                out += text[i];
                continue;
            }
            std::size_t semi = text.find(';', i);
            if (semi == std::string_view::npos) {
                out += text[i];
                continue;
            }
            std::string_view entity = text.substr(i + 1, semi - i - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (!entity.empty() && entity[0] == '#') {
                unsigned long cp = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X')
                                       ? std::stoul(std::string(entity.substr(2)), nullptr, 16)
                                       : std::stoul(std::string(entity.substr(1)), nullptr, 10);
                AppendUtf8(out, static_cast<char32_t>(cp));
            } else {
                out.append(text.substr(i, semi - i + 1));
            }
            // Resumes after the ';'. The loop's increment steps past it.
            i = semi;
        }
        return out;
    }

private:
    // A text made only of whitespace gives an empty string.
    static std::string Trim(std::string_view s) {
        std::size_t b = s.find_first_not_of(" \t\r\n");
        std::size_t e = s.find_last_not_of(" \t\r\n");
        return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
    }

    // The name must begin the text or follow whitespace, and be followed by optional whitespace
    // and '='. In ` rename="x" name='y'`, the "name" inside "rename" is passed over and "y" is
    // returned. Either quote works. A missing quote gives an empty string, and the value is
    // entity-decoded.
    static std::string Attribute(std::string_view attrs, std::string_view name) {
        std::size_t at = 0;
        while ((at = attrs.find(name, at)) != std::string_view::npos) {
            std::size_t eq = attrs.find_first_not_of(" \t\r\n", at + name.size());
            bool word = at == 0 || attrs[at - 1] == ' ' || attrs[at - 1] == '\t' ||
                        attrs[at - 1] == '\n' || attrs[at - 1] == '\r';
            if (word && eq != std::string_view::npos && attrs[eq] == '=') {
                std::size_t q = attrs.find_first_of("\"'", eq);
                if (q == std::string_view::npos) return {};
                std::size_t end = attrs.find(attrs[q], q + 1);
                if (end == std::string_view::npos) return {};
                return Decode(attrs.substr(q + 1, end - q - 1));
            }
            at += name.size();
        }
        return {};
    }

    // Near the end of the text, compare sees a shorter suffix, so the check is false instead of
    // reading past the end.
    bool Starts(std::string_view s) const { return text_.compare(pos_, s.size(), s) == 0; }

    // Each skipped construct calls Next again, so several comments in a row are passed over in one
    // call.
    Event Skip(std::string_view terminator) {
        std::size_t end = text_.find(terminator, pos_);
        if (end == std::string::npos) return Error();
        pos_ = end + terminator.size();
        return Next();
    }

    // The offset is where scanning stood: the start of the unterminated markup, or just past a tag
    // without a name.
    Event Error() {
        Event e;
        e.kind = Kind::Error;
        e.text = "unterminated markup at byte " + std::to_string(pos_);
        pos_ = text_.size();
        return e;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

std::string Slurp(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct VerbEntry {
    std::string infinitive;
    std::string templateName;
};

// <v> starts a fresh entry. Text counts only while the innermost open element is <i> or <t>, and
// it is appended, because a comment inside an element splits its text into two events. The entry
// is kept at </v> only when its infinitive is not empty.
std::optional<std::vector<VerbEntry>> ReadVerbList(std::istream& in, std::string* error) {
    XmlScanner xml(Slurp(in));
    std::vector<VerbEntry> verbs;
    VerbEntry current;
    std::string element;
    bool inVerb = false;
    for (;;) {
        XmlScanner::Event e = xml.Next();
        switch (e.kind) {
        case XmlScanner::Kind::Done:
            return verbs;
        case XmlScanner::Kind::Error:
            if (error) *error = "verb list: " + e.text;
            return std::nullopt;
        case XmlScanner::Kind::Start:
            if (e.name == "v") {
                inVerb = true;
                current = {};
            }
            // A self-closing tag holds no text, and any end tag clears the element, so whitespace
            // after </i> is not added to the entry.
            element = e.selfClosing ? std::string() : e.name;
            break;
        case XmlScanner::Kind::End:
            if (e.name == "v" && inVerb) {
                inVerb = false;
                if (!current.infinitive.empty()) verbs.push_back(current);
            }
            element.clear();
            break;
        case XmlScanner::Kind::Text:
            if (!inVerb) break;
            if (element == "i")
                current.infinitive += e.text;
            else if (element == "t")
                current.templateName += e.text;
            break;
        }
    }
}

// Template name → (tense element → the alternatives of each <p>).
using TenseForms = std::vector<std::vector<std::string>>;
using Template = std::map<std::pair<std::string, std::string>, TenseForms>;

// path holds the open elements below <template>, so a <p> at depth 2 belongs to path[0] as group
// and path[1] as tense. Each <p> appends a cell, and its position in the tense is the person index
// the layout uses. Each <i> in an open <p> appends one alternative, and text is kept only while
// inside an <i>.
std::optional<std::unordered_map<std::string, Template>> ReadTemplates(std::istream& in,
                                                                       std::string* error) {
    XmlScanner xml(Slurp(in));
    std::unordered_map<std::string, Template> templates;
    std::vector<std::string> path; // elements below <template>
    Template* current = nullptr;
    TenseForms* tense = nullptr;
    std::vector<std::string>* cell = nullptr;
    std::string* alternative = nullptr;
    for (;;) {
        XmlScanner::Event e = xml.Next();
        switch (e.kind) {
        case XmlScanner::Kind::Done:
            return templates;
        case XmlScanner::Kind::Error:
            if (error) *error = "templates: " + e.text;
            return std::nullopt;
        case XmlScanner::Kind::Start:
            if (e.name == "template") {
                // A repeated template name reuses its entry, so its <p> cells follow the earlier
                // ones. The pointer stays valid because unordered_map keeps its elements in place
                // when it rehashes.
                current = &templates[e.nameAttr];
                path.clear();
                break;
            }
            // Elements outside any template, and text after </template>, are ignored.
            if (!current) break;
            if (e.name == "p" && path.size() == 2) {
                tense = &(*current)[{path[0], path[1]}];
                tense->emplace_back();
                cell = &tense->back();
                // A self-closing <p/> leaves an empty cell with no alternatives, which later gives
                // the form "-".
                if (e.selfClosing) cell = nullptr;
            } else if (e.name == "i" && cell) {
                cell->emplace_back();
                alternative = &cell->back();
                if (e.selfClosing) alternative = nullptr;
            } else if (!e.selfClosing) {
                path.push_back(e.name);
            }
            break;
        case XmlScanner::Kind::End:
            if (e.name == "template") {
                current = nullptr;
            } else if (e.name == "p") {
                cell = nullptr;
            } else if (e.name == "i") {
                alternative = nullptr;
            } else if (!path.empty()) {
                path.pop_back();
            }
            break;
        case XmlScanner::Kind::Text:
            if (alternative) *alternative += e.text;
            break;
        }
    }
}

// Splits the current form at ", " (treating "-" or an empty form as no alternatives), appends each
// new alternative that is not already present, and joins them again. For example, "-" with {va,
// vais} gives "va, vais", and then {vais, vas} gives "va, vais, vas". When nothing remains, the
// form is "-".
void AddAlternatives(std::string& form, const std::vector<std::string>& alternatives) {
    std::vector<std::string> have;
    if (form != "-" && !form.empty()) {
        std::string_view rest(form);
        for (std::size_t comma; (comma = rest.find(", ")) != std::string_view::npos;) {
            have.emplace_back(rest.substr(0, comma));
            rest.remove_prefix(comma + 2);
        }
        have.emplace_back(rest);
    }
    for (const std::string& a : alternatives)
        if (std::find(have.begin(), have.end(), a) == have.end()) have.push_back(a);
    form.clear();
    for (const std::string& a : have)
        form += (form.empty() ? "" : ", ") + a;
    if (form.empty()) form = "-";
}

} // namespace

std::optional<VerbisteResult> ReadVerbiste(std::istream& verbsIn, std::istream& templatesIn,
                                           std::span<const VerbisteTense> layout,
                                           std::string* error) {
    // The verb list is read first. If it fails, the templates are not read, and error holds the
    // verb list's reason.
    std::optional<std::vector<VerbEntry>> verbs = ReadVerbList(verbsIn, error);
    if (!verbs) return std::nullopt;
    std::optional<std::unordered_map<std::string, Template>> templates =
        ReadTemplates(templatesIn, error);
    if (!templates) return std::nullopt;

    VerbisteResult result;
    std::unordered_map<std::string, std::size_t> index;
    for (const VerbEntry& verb : *verbs) {
        auto t = templates->find(verb.templateName);
        if (t == templates->end()) {
            result.problems.push_back(verb.infinitive + ": unknown template " + verb.templateName);
            continue;
        }
        // The ending is the text after the colon. For the template "aim:er" and "aimer", the stem
        // is "aim", so the ending "e" gives "aime". A name without a colon has an empty ending,
        // and the stem is the whole infinitive.
        std::size_t colon = verb.templateName.find(':');
        std::string ending =
            colon == std::string::npos ? std::string() : verb.templateName.substr(colon + 1);
        if (verb.infinitive.size() < ending.size() ||
            verb.infinitive.compare(verb.infinitive.size() - ending.size(), ending.size(),
                                    ending) != 0) {
            result.problems.push_back(verb.infinitive + ": does not end in the ending of " +
                                      verb.templateName);
            continue;
        }
        const std::string stem = verb.infinitive.substr(0, verb.infinitive.size() - ending.size());

        // A verb listed again reuses its first paradigm, so each cell merges the alternatives of
        // every listing in listing order.
        auto [it, added] = index.emplace(verb.infinitive, result.verbs.size());
        if (added) result.verbs.push_back({verb.infinitive, {}});
        Paradigm& paradigm = result.verbs[it->second];
        // persons[p] == 0 skips the p-th <p>. A tense missing from the template, or one with too
        // few <p>, gives no alternatives, so the cell stays or becomes "-".
        for (const VerbisteTense& tense : layout) {
            auto forms = t->second.find({std::string(tense.group), std::string(tense.tense)});
            for (std::size_t p = 0; p < tense.persons.size(); ++p) {
                if (tense.persons[p] == 0) continue;
                std::vector<std::string> alternatives;
                if (forms != t->second.end() && p < forms->second.size())
                    for (const std::string& e : forms->second[p])
                        alternatives.push_back(stem + e);
                // A cell may already exist from an earlier listing, or from another layout entry
                // that maps to the same tense and person. Otherwise a new "-" cell is added and
                // the alternatives are merged into it.
                auto cell = std::find_if(
                    paradigm.cells.begin(), paradigm.cells.end(), [&](const ParadigmCell& c) {
                        return c.tense == tense.ourTense && c.person == tense.persons[p];
                    });
                if (cell == paradigm.cells.end()) {
                    paradigm.cells.push_back({tense.ourTense, tense.persons[p], "-"});
                    cell = paradigm.cells.end() - 1;
                }
                AddAlternatives(cell->form, alternatives);
            }
        }
    }
    return result;
}

} // namespace ov::conjgen
