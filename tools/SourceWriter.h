#pragma once
// Writes source lines ("headword [note] = translation [note]") for the module builder.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>

namespace ov {

// Which records of a line link to the other: both, or only the left (" =>= ") or only
// the right (" =<= ") one. Left is always the module's first language.
enum class LinkDirection { Both, LeftToRight, RightToLeft };

// A Windows-1252 text as a source line carries it: brackets and braces that are not a
// note or a line prefix ("{PRON:}", "{FORMS:}", "{ETYM:}", "{USAGE:}") become parentheses
// (after "{PRON:}" brackets stay: they hold the transcription), and a line feed,
// a carriage return and a backslash are written as \n, \r and \\. Empty when the text
// is empty or holds "=", which no source line can carry inside a text. A thesaurus
// group keeps its brackets: they open its sense lines.
std::optional<std::string> SourceText(std::string_view text, bool group = false);

class SourceWriter {
public:
    explicit SourceWriter(std::ostream& out) : out_(out) {}

    // Writes one line unless the same line was written before. Notes longer than
    // 15 bytes are cut (they come from our own short vocabulary). False when a text
    // cannot be carried (see SourceText); such a line is counted in rejected.
    bool Write(std::string_view left, std::string_view leftNote, LinkDirection direction,
               std::string_view right, std::string_view rightNote);

    // "GROUP =<= headword" in a thesaurus (first language 0).
    bool WriteGroup(std::string_view group, std::string_view headword);

    std::size_t written = 0;
    std::size_t duplicates = 0;
    std::size_t rejected = 0;

private:
    bool WriteLine(std::optional<std::string> left, std::string_view leftNote,
                   LinkDirection direction, std::optional<std::string> right,
                   std::string_view rightNote);

    std::ostream& out_;
    std::unordered_set<std::string> seen_;
};

} // namespace ov
