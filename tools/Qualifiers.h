#pragma once
// Labels and remarks written around a word ("Hand (anat.)", "door (to sth.)", "peón,
// (ajedrez)") are no part of what people type: the importers move them beside the
// translations they qualify, so that the word itself is the headword.

#include <initializer_list>
#include <string>
#include <string_view>

namespace ov {

struct Qualified {
    std::string word;       // "door"
    std::string qualifiers; // "(to sth.)": the groups taken off, in their order, blank-separated
};

// Takes the balanced parenthesised groups off both ends of a text, with the blanks and
// commas next to them. A group counts only when a blank separates it from the word:
// "parent(e)" and "(bul)rush" stay whole, and so does a text made only of groups.
Qualified SplitQualifiers(std::string_view text);

// The non-empty parts joined by single blanks: JoinWords({"(anat.)", "hand", ""}).
std::string JoinWords(std::initializer_list<std::string_view> parts);

} // namespace ov
