/*
 * Splits balanced parenthesised groups off both ends of a text so the word stands alone, and joins
 * words with single blanks. SplitQualifiers alternates, peeling a leading group and then a
 * trailing one until neither end qualifies. GroupEnd and GroupStart find the matching parenthesis
 * by counting depth, and Trim drops the blanks and commas left between.
 */
#include "tools/Qualifiers.h"

namespace ov {

namespace {

bool IsEdge(char c) {
    return c == ' ' || c == ',';
}

void Trim(std::string_view& t) {
    while (!t.empty() && IsEdge(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsEdge(t.back()))
        t.remove_suffix(1);
}

// Where the group opened at t[0] closes; npos when it does not.
std::size_t GroupEnd(std::string_view t) {
    // Depth counting matches nested groups: for "(a (b)) c" this returns 6, the outer closer.
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(')
            ++depth;
        else if (t[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// Where the group closed at t.back() opens; npos when it does not.
std::size_t GroupStart(std::string_view t) {
    int depth = 0;
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] == ')')
            ++depth;
        else if (t[i] == '(' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

void Append(std::string& to, std::string_view part) {
    if (part.empty()) return;
    if (!to.empty()) to += ' ';
    to += part;
}

} // namespace

Qualified SplitQualifiers(std::string_view text) {
    std::string_view t = text;
    Trim(t);
    std::string leading, trailing;
    for (;;) {
        if (!t.empty() && t.front() == '(') {
            std::size_t end = GroupEnd(t);
            // A leading group is taken off only when a blank or comma follows it and something
            // remains after; "(bul)rush" fails the first test.
            if (end != std::string_view::npos && end + 1 < t.size() && IsEdge(t[end + 1])) {
                std::string_view rest = t.substr(end + 1);
                Trim(rest);
                if (!rest.empty()) {
                    Append(leading, t.substr(0, end + 1));
                    t = rest;
                    continue;
                }
            }
        }
        if (!t.empty() && t.back() == ')') {
            std::size_t start = GroupStart(t);
            if (start != std::string_view::npos && start > 0 && IsEdge(t[start - 1])) {
                std::string_view rest = t.substr(0, start);
                Trim(rest);
                if (!rest.empty()) {
                    // Trailing groups come off from the outside in, so each new one is prepended
                    // to keep the text's order. For "door (a) (b)", "(b)" comes off first and then
                    // "(a)", which gives "(a) (b)".
                    std::string group(t.substr(start));
                    Append(group, trailing);
                    trailing = std::move(group);
                    t = rest;
                    continue;
                }
            }
        }
        break;
    }
    Qualified q;
    // For "(a) (b)", "(a)" comes off and "(b)" is left alone, so the whole trimmed text becomes
    // the word.
    if (!t.empty() && t.front() == '(' && GroupEnd(t) == t.size() - 1) {
        // Nothing but groups: no word to take them off.
        std::string_view whole = text;
        Trim(whole);
        q.word = std::string(whole);
        return q;
    }
    q.word = std::string(t);
    q.qualifiers = leading;
    Append(q.qualifiers, trailing);
    return q;
}

std::string JoinWords(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts)
        Append(out, p);
    return out;
}

} // namespace ov
