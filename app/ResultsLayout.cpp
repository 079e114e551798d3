/*
 * Turns each item of a merged dictionary cursor into a display string with backslash style codes,
 * wraps that string into positioned character cells, and fills a page with items starting at
 * display_, with the first item scrolled topOffset_ lines in. A selection is a cursor plus a range
 * of character indices into that item's plain characters, so it survives any relayout. Layout is
 * lazy: it rebuilds only after MarkDirty, and otherwise only re-marks selected cells. The mouse,
 * key and scroll methods move display_ and topOffset_ and mark the page dirty, while Paint, Cells
 * and HitTest each lay out first.
 */
#include "app/ResultsLayout.h"

#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <algorithm>

namespace ov {

namespace {

// Inside entry text this byte switches italic on and off, and it also prefixes translation lines.
constexpr unsigned char kBullet = 0x95;
// A no-break space is measured like a space, but it offers no line break after it and never hangs
// past the edge.
constexpr unsigned char kNoBreakSpace = 0xA0;
// Bounds the walks that scroll until the selection shows.
constexpr int kScrollGuard = 10000;

unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

// Doubles a literal backslash so that ParseDisplay reads it back as one character and not as a
// style code.
void AppendChar(std::string& out, char c) {
    if (c == '\\') out += '\\';
    out += c;
}

bool IsNewLine(char c) {
    return c == '\n' || c == '\r';
}

// Calls onStyle(code) for a style code and onChar(byte) for a character; a line break
// (LF, CR or CR LF) arrives as one '\n'.
template <typename Style, typename Char>
void ParseDisplay(std::string_view s, Style&& onStyle, Char&& onChar) {
    // A backslash that is the last byte has no code after it and is passed on as a plain
    // character. Unknown codes still reach onStyle.
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            char code = s[++i];
            if (code == '\\')
                onChar(U('\\'));
            else
                onStyle(code);
        } else if (IsNewLine(c)) {
            // CR LF is consumed as one break, so it costs one cell and one index.
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            onChar(U('\n'));
        } else {
            onChar(U(c));
        }
    }
}

// Letters, hyphens and apostrophes make up the word that a click selects.
bool IsWordChar(unsigned char c) {
    return IsLetterChar(c) || c == '-' || IsApostrophe(c);
}

// The highlight opens bold at highlightStart and returns to plain at highlightEnd. Markup bytes
// are dropped: "(•" and "•)" keep only the parenthesis and bracket it in italic, a lone bullet
// toggles italic, '<' starts italic, '{' starts bold, and '>' or '}' returns to plain. Example:
// "a<b>c" becomes "a\ib\pc\p". The closing \p makes the next item start plain.
void AppendEntryText(const std::string& text, int highlightStart, int highlightEnd,
                     std::string& out) {
    bool bulletItalic = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<int>(i) == highlightStart)
            out += "\\b";
        else if (static_cast<int>(i) == highlightEnd)
            out += "\\p";
        unsigned char c = U(text[i]);
        unsigned char next = i + 1 < n ? U(text[i + 1]) : 0;
        if (c == '(' && next == kBullet) {
            out += "\\i(";
            ++i;
        } else if (c == kBullet && next == ')') {
            out += ")\\p";
            ++i;
        } else if (c == kBullet) {
            bulletItalic = !bulletItalic;
            out += bulletItalic ? "\\i" : "\\p";
        } else if (c == '<') {
            out += "\\i";
        } else if (c == '>' || c == '}') {
            out += "\\p";
        } else if (c == '{') {
            out += "\\b";
        } else {
            AppendChar(out, text[i]);
        }
    }
    out += "\\p";
}

// Example: "cat. noun\nfeline" becomes "\K\bcat\p. noun\n\Bfeline". Leading non-letters stay
// plain, the headword up to the first '.' is bold, the rest of that line is plain, and everything
// after the first line break is blue.
void AppendThesaurusEntry(const std::string& text, std::string& out) {
    out += "\\K";
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && !IsNewLine(text[i]) && !IsLetterChar(U(text[i])))
        AppendChar(out, text[i++]);
    out += "\\b";
    while (i < n && !IsNewLine(text[i]) && text[i] != '.')
        AppendChar(out, text[i++]);
    out += "\\p";
    while (i < n && !IsNewLine(text[i]))
        AppendChar(out, text[i++]);
    if (i < n) {
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++i;
        out += "\n\\B";
        for (; i < n; ++i)
            AppendChar(out, text[i]);
    }
}

} // namespace

// Colour depends on the item kind. Main entries use K, or D for user entries. Translation lines
// use B, or R for user entries. Translation lines also get a bullet and a space, and these count
// as characters in selection indices. Only a main entry is highlighted, from WordOffset to WordEnd
// clamped to the text; an empty or negative range highlights nothing. The note follows a no-break
// space, so wrapping never breaks between the entry and "[note]".
void AppendDisplayText(const MergedCursor& cursor, std::string& out) {
    if (cursor.AtEnd()) return;
    const std::string& text = cursor.Text();
    const bool sub = cursor.OnSubLine();
    if (cursor.IsThesaurus()) {
        if (sub) {
            out += "\\B";
            for (char c : text)
                AppendChar(out, c);
        } else {
            AppendThesaurusEntry(text, out);
        }
        return;
    }
    if (sub) {
        out += static_cast<char>(kBullet);
        out += ' ';
    }
    const bool user = cursor.IsUserEntry();
    out += sub ? (user ? "\\R" : "\\B") : (user ? "\\D" : "\\K");
    int start = -1, end = -1;
    if (!sub) {
        start = cursor.WordOffset();
        end = std::min(cursor.WordEnd(), static_cast<int>(text.size()));
        if (start < 0 || start >= end) start = end = -1;
    }
    AppendEntryText(text, start, end, out);
    const std::string& note = cursor.Note();
    if (!note.empty()) {
        out += static_cast<char>(kNoBreakSpace);
        out += '[';
        for (char c : note)
            AppendChar(out, c);
        out += ']';
    }
}

std::string DisplayText(const MergedCursor& cursor) {
    std::string out;
    AppendDisplayText(cursor, out);
    return out;
}

// Appends one cell per displayed character, '\n' included, and returns the item's line count. Each
// cell's index counts characters exactly as ItemChars does, because both walk the same string with
// ParseDisplay; selection ranges depend on that match. Lines are numbered from 0 for this call,
// and x is measured from the area's left edge.
int WrapDisplayText(std::string_view display, ResultsCanvas& canvas, int width, int indent,
                    int continuationIndent, int lineHeight, std::vector<ResultsCell>& cells) {
    const std::size_t base = cells.size();
    std::uint8_t font = kPlainFont, colour = kBlack;
    canvas.SelectFont(font);
    int line = 0;
    int x = indent;
    std::size_t lineStart = base; // first cell of the current line
    unsigned char previous = 0;
    int index = 0;

    auto newLine = [&](std::size_t from) {
        ++line;
        lineStart = from;
        x = indent + continuationIndent;
    };

    ParseDisplay(
        display,
        [&](char code) {
            switch (code) {
            case 'p':
                font = kPlainFont;
                break;
            case 'b':
                font = kBoldFont;
                break;
            case 'i':
                font = kItalicFont;
                break;
            case 'K':
                colour = kBlack;
                break;
            case 'B':
                colour = kBlue;
                break;
            case 'D':
                colour = kUserEntry;
                break;
            case 'R':
                colour = kUserTranslation;
                break;
            default:
                // An unknown code changes nothing, and the font is not reselected.
                return;
            }
            canvas.SelectFont(font);
        },
        [&](unsigned char c) {
            ResultsCell cell;
            cell.ch = c;
            cell.font = font;
            cell.colour = colour;
            cell.height = lineHeight;
            cell.index = index++;
            // A line break gets a cell, so that it keeps its index, but it is never measured.
            if (c == '\n') {
                cell.x = x;
                cell.line = line;
                cells.push_back(cell);
                newLine(cells.size());
                previous = c;
                return;
            }
            cell.width = canvas.CharWidth(c);
            // A break is allowed before a character that follows a breaking space.
            cell.breakBefore = previous != 0 && IsSpaceChar(previous) && previous != kNoBreakSpace;
            previous = c;
            // White space may hang past the edge: it is never what the eye misses.
            bool hangs = IsSpaceChar(c) && c != kNoBreakSpace;
            // A cell wraps only when it overflows, the line already holds a cell, and it is not a
            // breaking space. So a single character wider than the line still stays on its own
            // line.
            if (x + cell.width > width && cells.size() > lineStart && !hangs) {
                std::size_t from = cells.size();
                if (!cell.breakBefore) {
                    // Move the word begun on this line, unless it fills the whole line.
                    for (std::size_t k = cells.size(); k > lineStart + 1; --k) {
                        if (cells[k - 1].breakBefore) {
                            from = k - 1;
                            break;
                        }
                    }
                }
                newLine(from);
                for (std::size_t k = from; k < cells.size(); ++k) {
                    cells[k].x = x;
                    cells[k].line = line;
                    x += cells[k].width;
                }
            }
            cell.x = x;
            cell.line = line;
            x += cell.width;
            cells.push_back(cell);
        });
    // Lines are counted from 0, so this returns at least 1 even for empty text.
    return line + 1;
}

ResultsLayout::ResultsLayout(ResultsCanvas& canvas, const ModuleSet* set)
    : canvas_(canvas), set_(set) {
    FontChanged();
}

// The text area is inset 2 px from the top and left and is 6 px narrower and 10 px shorter. The
// floors keep its size from going negative, and an unchanged rect causes no relayout.
void ResultsLayout::SetClientSize(int width, int height) {
    width = std::max(width, 6);
    height = std::max(height, 10);
    PixelRect r{2, 2, width - 6, height - 10};
    if (r.width == rect_.width && r.height == rect_.height && r.x == rect_.x && r.y == rect_.y)
        return;
    rect_ = r;
    MarkDirty();
}

void ResultsLayout::FontChanged() {
    // Each line adds 3 px of spacing below the character height.
    lineHeight_ = canvas_.CharHeight() + 3;
    MarkDirty();
}

void ResultsLayout::SetLanguages(LanguageCode a, LanguageCode b) {
    if (a == a_ && b == b_) return;
    a_ = a;
    b_ = b;
    // A change of pair restarts at the beginning of the first language's index. Code 0 means no
    // language and gives an empty cursor.
    display_ = (set_ && a != 0) ? set_->Begin(a) : MergedCursor();
    NewResults();
    ClearSelection();
}

// After the found item is selected, the page backs up at most context_ items, stopping at the
// first main entry reached. This keeps the entry's headword above a found translation line when it
// is near. A context_ of 0 leaves the found item on top.
void ResultsLayout::LookUp(const char* text) {
    if (!set_ || !text || a_ == 0) return;
    display_ = set_->Find(text, a_);
    NewResults();
    SelectWhole(display_);
    for (int steps = 0; steps < context_;) {
        if (!StepBack(display_)) break;
        ++steps;
        if (!display_.OnSubLine()) break;
    }
    MarkDirty();
}

void ResultsLayout::ShowCursor(MergedCursor cursor) {
    display_ = std::move(cursor);
    NewResults();
    SelectWhole(display_);
}

void ResultsLayout::SetMessage(std::string text) {
    message_ = std::move(text);
    MarkDirty();
}

bool ResultsLayout::StepBack(MergedCursor& cursor) {
    // An empty cursor or one at its start cannot step back. Otherwise the copy tells whether
    // Previous really moved.
    if (cursor.AtEnd() && cursor.StreamCount() == 0) return false;
    if (cursor.AtStart()) return false;
    MergedCursor before = cursor;
    cursor.Previous();
    return !(cursor == before);
}

// ---- selection -------------------------------------------------------------------------

std::string ResultsLayout::ItemChars(const MergedCursor& cursor) const {
    // Gives the plain characters of an item, in the order and with the indices that
    // WrapDisplayText gives its cells.
    std::string display;
    AppendDisplayText(cursor, display);
    std::string chars;
    ParseDisplay(
        display, [](char) {}, [&chars](unsigned char c) { chars += static_cast<char>(c); });
    return chars;
}

void ResultsLayout::SelectRange(const MergedCursor& cursor, int first, int last) {
    hasSelection_ = true;
    // Skips the copy when called with selection_ itself.
    if (&cursor != &selection_) selection_ = cursor;
    selFirst_ = first;
    selLast_ = last;
    selectionDirty_ = true;
}

void ResultsLayout::SelectWhole(const MergedCursor& cursor) {
    if (cursor.AtEnd()) {
        ClearSelection();
        return;
    }
    // An empty item clears the selection instead of storing the range 0 to -1.
    int n = static_cast<int>(ItemChars(cursor).size());
    if (n == 0)
        ClearSelection();
    else
        SelectRange(cursor, 0, n - 1);
}

// Example: "• cat (n.)" skips the bullet and the space, stops at '(' and trims the space, so it
// selects 2 to 4, "cat". A line with no letters gives an empty range that keeps the item selected.
void ResultsLayout::SelectHeadword(const MergedCursor& cursor) {
    std::string chars = ItemChars(cursor);
    int n = static_cast<int>(chars.size());
    int first = 0;
    while (first < n && !IsLetterChar(U(chars[first])))
        ++first;
    int end = first;
    while (end < n && chars[end] != '[' && chars[end] != '(' && chars[end] != '\n')
        ++end;
    while (end > first && IsSpaceChar(U(chars[end - 1])))
        --end;
    SelectRange(cursor, first, end - 1);
}

void ResultsLayout::SelectWordAt(const MergedCursor& cursor, int index) {
    std::string chars = ItemChars(cursor);
    int n = static_cast<int>(chars.size());
    // A click off a word keeps the item selected with an empty range (index, index - 1).
    if (index < 0 || index >= n || !IsWordChar(U(chars[index]))) {
        SelectRange(cursor, index, index - 1);
        return;
    }
    int first = index, last = index;
    while (first > 0 && IsWordChar(U(chars[first - 1])))
        --first;
    while (last + 1 < n && IsWordChar(U(chars[last + 1])))
        ++last;
    // Leading hyphens are trimmed, but trailing ones are kept.
    while (first <= last && chars[first] == '-')
        ++first;
    SelectRange(cursor, first, last);
}

void ResultsLayout::ClearSelection() {
    if (!hasSelection_) return;
    hasSelection_ = false;
    selection_ = MergedCursor();
    selFirst_ = 0;
    selLast_ = -1;
    selectionDirty_ = true;
}

std::string ResultsLayout::SelectedText() const {
    if (!hasSelection_ || selLast_ < selFirst_) return {};
    std::string chars = ItemChars(selection_);
    int n = static_cast<int>(chars.size());
    // The stored range is clamped to the item's current characters, so an out-of-range end yields
    // only what exists. The result is capped at kMaxSelectedText bytes.
    int first = std::clamp(selFirst_, 0, n);
    int last = std::clamp(selLast_, first - 1, n - 1);
    std::string out = chars.substr(first, last - first + 1);
    if (out.size() > kMaxSelectedText) out.resize(kMaxSelectedText);
    return out;
}

std::string ResultsLayout::SelectedEntryText(bool* user) const {
    if (user) *user = hasSelection_ && selection_.IsUserEntry();
    if (!hasSelection_) return {};
    std::string text = selection_.Text();
    // Raw entry text with the italic bullet bytes removed, not the displayed characters.
    std::erase(text, static_cast<char>(kBullet));
    return text;
}

std::string ResultsLayout::SelectedHeadword() const {
    if (!hasSelection_) return {};
    // The same headword rule as SelectHeadword, applied to the raw EntryText.
    const std::string& text = selection_.EntryText();
    std::size_t first = 0;
    while (first < text.size() && !IsLetterChar(U(text[first])))
        ++first;
    std::size_t end = first;
    while (end < text.size() && text[end] != '[' && text[end] != '(' && !IsNewLine(text[end]))
        ++end;
    while (end > first && IsSpaceChar(U(text[end - 1])))
        --end;
    return text.substr(first, end - first);
}

bool ResultsLayout::SelectionOnTranslation() const {
    return hasSelection_ && selection_.OnSubLine();
}

bool ResultsLayout::SelectionIsThesaurus() const {
    return hasSelection_ && selection_.IsThesaurus();
}

LanguageCode ResultsLayout::SelectionLanguage() const {
    // A translation line is in the target language b_; everything else is in the search language
    // a_.
    return SelectionOnTranslation() ? b_ : a_;
}

// ---- layout and painting ---------------------------------------------------------------

int ResultsLayout::WrapItem(const MergedCursor& cursor, std::vector<ResultsCell>& cells) {
    displayText_.clear();
    AppendDisplayText(cursor, displayText_);
    // Translation lines are indented further. A continuation indent of 0 aligns wrapped lines with
    // the item's first line.
    int indent = cursor.OnSubLine() ? kSubLineIndent : kEntryIndent;
    return WrapDisplayText(displayText_, canvas_, rect_.width, indent, 0, lineHeight_, cells);
}

int ResultsLayout::ItemLines(const MergedCursor& cursor) {
    scratch_.clear();
    return WrapItem(cursor, scratch_);
}

void ResultsLayout::Layout() {
    if (!dirty_) {
        // The page stays; only which of its cells are selected changed.
        if (selectionDirty_) MarkSelectedCells();
        return;
    }
    dirty_ = false;
    selectionDirty_ = false;
    cells_.clear();
    items_.clear();
    lines_.clear();
    if (lineHeight_ <= 0) return;
    MergedCursor c = display_;
    const int bottom = rect_.Bottom();
    int y = rect_.y;
    bool first = true;
    while (y < bottom && !c.AtEnd()) {
        scratch_.clear();
        const int lines = WrapItem(c, scratch_);
        // Only the first item starts scrolled, and by at most its own last line. Example:
        // topOffset_ 5 on a 3-line item skips 2 lines.
        const int skip = first ? std::clamp(topOffset_, 0, lines - 1) : 0;
        const int itemIndex = static_cast<int>(items_.size());
        PageItem item;
        item.firstCell = static_cast<int>(cells_.size());
        item.lineCount = lines;
        item.firstLine = skip;
        const bool selected = hasSelection_ && c == selection_;
        const int firstPageLine = static_cast<int>(lines_.size());
        for (int line = skip; line < lines; ++line) {
            int top = y + (line - skip) * lineHeight_;
            // A line that would not fit whole is left off the page.
            if (top + lineHeight_ > bottom) break;
            lines_.push_back({itemIndex, line, top, 0, 0});
            item.lastLine = line;
        }
        for (const ResultsCell& s : scratch_) {
            // Cells of skipped or cut-off lines are dropped. The rest are moved into the area and
            // given their line's top.
            if (s.line < skip || s.line > item.lastLine) continue;
            PageLine& pageLine = lines_[firstPageLine + s.line - skip];
            if (pageLine.cellCount++ == 0) pageLine.firstCell = static_cast<int>(cells_.size());
            ResultsCell cell = s;
            cell.x += rect_.x;
            cell.y = pageLine.top;
            cell.item = itemIndex;
            cell.selected = selected && s.index >= selFirst_ && s.index <= selLast_;
            cells_.push_back(cell);
        }
        item.cellCount = static_cast<int>(cells_.size()) - item.firstCell;
        item.cursor = c;
        items_.push_back(std::move(item));
        // y advances by every remaining line, even those cut off, so an item taller than the page
        // ends the walk.
        y += (lines - skip) * lineHeight_;
        first = false;
        // A step past the last item of a sparse PowerSearch walks the rest of the index:
        // take it only when the page needs it, and only once.
        if (y >= bottom || (knowsLast_ && c == last_)) break;
        c.Next();
        // When Next runs off the end, the item just laid out is recorded as the last one. Later
        // layouts and LineDown then stop there without walking again.
        if (c.AtEnd()) NoteLast(items_.back().cursor);
    }
}

void ResultsLayout::MarkSelectedCells() {
    selectionDirty_ = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool selected = hasSelection_ && items_[i].cursor == selection_;
        const PageItem& item = items_[i];
        for (int k = item.firstCell; k < item.firstCell + item.cellCount; ++k) {
            ResultsCell& cell = cells_[static_cast<std::size_t>(k)];
            cell.selected = selected && cell.index >= selFirst_ && cell.index <= selLast_;
        }
    }
}

void ResultsLayout::NoteLast(const MergedCursor& cursor) {
    last_ = cursor;
    knowsLast_ = true;
}

void ResultsLayout::NewResults() {
    // New results start unscrolled and forget any known last item.
    topOffset_ = 0;
    knowsLast_ = false;
    last_ = MergedCursor();
    MarkDirty();
}

const std::vector<ResultsCell>& ResultsLayout::Cells() {
    Layout();
    return cells_;
}

void ResultsLayout::Paint(ResultsCanvas& painter) {
    Layout();
    painter.Erase(rect_);
    // With nothing to show, the message is drawn instead.
    if (display_.IsEmpty()) {
        if (!message_.empty()) painter.DrawText(rect_.x, rect_.y, message_, kPlainFont, kBlack);
        return;
    }
    std::string run;
    for (std::size_t i = 0; i < cells_.size();) {
        const ResultsCell& head = cells_[i];
        if (head.ch == '\n') {
            ++i;
            continue;
        }
        run.clear();
        std::size_t j = i;
        // Text is drawn in runs of one item, line, font and colour. A run that would pass the
        // bottom is skipped.
        while (j < cells_.size() && cells_[j].ch != '\n' && cells_[j].item == head.item &&
               cells_[j].line == head.line && cells_[j].font == head.font &&
               cells_[j].colour == head.colour) {
            run += static_cast<char>(cells_[j].ch);
            ++j;
        }
        if (head.y + head.height <= rect_.Bottom())
            painter.DrawText(head.x, head.y, run, head.font, head.colour);
        i = j;
    }
    // Selected cells, joined per line so that the inverted band has no seams.
    for (std::size_t i = 0; i < cells_.size();) {
        // Unmeasured cells, such as line breaks, take no part in the inverted band.
        if (!cells_[i].selected || cells_[i].width == 0) {
            ++i;
            continue;
        }
        const ResultsCell& head = cells_[i];
        int right = head.x + head.width;
        std::size_t j = i + 1;
        while (j < cells_.size() && cells_[j].selected && cells_[j].item == head.item &&
               cells_[j].line == head.line) {
            right = std::max(right, cells_[j].x + cells_[j].width);
            ++j;
        }
        painter.Invert({head.x, head.y, right - head.x, head.height});
        i = j;
    }
}

// ---- mouse -----------------------------------------------------------------------------

HitResult ResultsLayout::HitTest(int x, int y) {
    Layout();
    HitResult hit;
    for (const PageLine& line : lines_) {
        // Only the page line under y is examined. A gap between cells returns the item with its
        // index unset.
        if (y < line.top || y >= line.top + lineHeight_) continue;
        hit.item = line.item;
        int firstCell = -1, lastCell = -1;
        for (int k = line.firstCell; k < line.firstCell + line.cellCount; ++k) {
            if (cells_[k].width == 0) continue;
            if (firstCell < 0) firstCell = k;
            lastCell = k;
        }
        // An empty line, or a point left of the first measured cell, counts as left of the text.
        if (firstCell < 0 || x < cells_[firstCell].x) {
            hit.leftOfText = true;
            return hit;
        }
        // A point right of the text reports the last cell's index together with pastEnd.
        if (x >= cells_[lastCell].x + cells_[lastCell].width) {
            hit.pastEnd = true;
            hit.index = cells_[lastCell].index;
            return hit;
        }
        for (int k = firstCell; k <= lastCell; ++k) {
            if (x >= cells_[k].x && x < cells_[k].x + cells_[k].width) {
                hit.index = cells_[k].index;
                return hit;
            }
        }
        return hit;
    }
    return hit;
}

bool ResultsLayout::OnSelection(int x, int y) {
    if (!hasSelection_ || selLast_ < selFirst_) return false;
    HitResult hit = HitTest(x, y);
    if (hit.item < 0 || hit.index < 0 || hit.leftOfText || hit.pastEnd) return false;
    return items_[hit.item].cursor == selection_ && hit.index >= selFirst_ && hit.index <= selLast_;
}

void ResultsLayout::MousePress(int x, int y) {
    HitResult hit = HitTest(x, y);
    ClearSelection();
    selecting_ = true;
    press_ = hit;
    if (hit.item < 0) {
        pressCursor_ = MergedCursor();
        return;
    }
    pressCursor_ = items_[hit.item].cursor;
    // A press on a character selects it. A press beside the text selects nothing yet, but
    // pressCursor_ pins the item for the drag.
    if (hit.index >= 0 && !hit.pastEnd) SelectRange(pressCursor_, hit.index, hit.index);
}

void ResultsLayout::MouseMove(int x, int y) {
    if (!selecting_ || press_.item < 0) return;
    HitResult hit = HitTest(x, y);
    const int count = static_cast<int>(ItemChars(pressCursor_).size());
    if (count == 0) return;
    auto indexOf = [&](const HitResult& h) {
        if (h.leftOfText) return 0;
        return std::clamp(h.index, 0, count - 1);
    };
    int anchor = indexOf(press_);
    int other;
    // The selection never leaves the pressed item. Dragging into a later item, or below the last
    // line, extends it to the end. Dragging above extends it to the start.
    if (hit.item == press_.item)
        other = indexOf(hit);
    else if (hit.item > press_.item || (hit.item < 0 && y >= rect_.y))
        other = count - 1;
    else
        other = 0;
    SelectRange(pressCursor_, std::min(anchor, other), std::max(anchor, other));
}

bool ResultsLayout::MouseRelease(int x, int y) {
    if (!selecting_) return false;
    MouseMove(x, y);
    selecting_ = false;
    HitResult hit = HitTest(x, y);
    // A release on the same spot as the press is a click. It selects the word there, or the
    // headword when the click was beside the text.
    if (press_.item >= 0 && hit == press_) {
        if (hit.leftOfText || hit.pastEnd || hit.index < 0)
            SelectHeadword(pressCursor_);
        else
            SelectWordAt(pressCursor_, hit.index);
    }
    return true;
}

// ---- keys and scrolling ----------------------------------------------------------------

ResultsLayout::KeyResult ResultsLayout::HandleKey(Key key) {
    KeyResult result;
    switch (key) {
    case Key::Up:
    case Key::Down: {
        result.consumed = true;
        // Without a selection the arrows scroll. With one, they move it to the previous or next
        // item's headword and bring that into view.
        if (!hasSelection_) {
            if (key == Key::Up)
                LineUp();
            else
                LineDown();
            break;
        }
        MergedCursor moved = selection_;
        if (key == Key::Up) {
            if (!StepBack(moved)) break;
        } else {
            moved.Next();
            // A cursor that Next did not move means there is no following item.
            if (moved.AtEnd() || moved == selection_) break;
        }
        SelectHeadword(moved);
        EnsureSelectionVisible();
        result.selectionChanged = true;
        break;
    }
    case Key::Home:
        Top();
        result.consumed = true;
        break;
    case Key::End:
        Bottom();
        result.consumed = true;
        break;
    // These keys are consumed without any action.
    case Key::Enter:
    case Key::Left:
    case Key::Right:
        result.consumed = true;
        break;
    default:
        break;
    }
    return result;
}

void ResultsLayout::EnsureSelectionVisible() {
    if (!hasSelection_) return;
    // A selection above the page, or a top item already scrolled into, becomes the top item shown
    // from its first line.
    if (selection_.Before(display_) || (selection_ == display_ && topOffset_ > 0)) {
        display_ = selection_;
        topOffset_ = 0;
        MarkDirty();
        return;
    }
    // Scrolls down a line at a time until the selected item's last line is on the page, it is the
    // top item shown from its first line, or scrolling stops moving.
    for (int guard = 0; guard < kScrollGuard; ++guard) {
        Layout();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const PageItem& item = items_[i];
            if (!(item.cursor == selection_)) continue;
            if (item.lastLine == item.lineCount - 1) return;
            // Taller than the page: its top is the most that can show.
            if (i == 0 && item.firstLine == 0) return;
        }
        MergedCursor before = display_;
        int offset = topOffset_;
        LineDown();
        if (display_ == before && topOffset_ == offset) return;
    }
}

int ResultsLayout::LinesPerPage() const {
    if (lineHeight_ <= 0) return 1;
    return std::max(1, rect_.height / lineHeight_);
}

void ResultsLayout::LineUp() {
    // Inside the first item, one more of its earlier lines is revealed. Otherwise the previous
    // item comes in showing only its last line.
    if (topOffset_ > 0) {
        --topOffset_;
        MarkDirty();
        return;
    }
    MergedCursor previous = display_;
    if (!StepBack(previous)) return;
    display_ = std::move(previous);
    topOffset_ = ItemLines(display_) - 1;
    MarkDirty();
}

void ResultsLayout::LineDown() {
    if (display_.AtEnd()) return;
    Layout();
    // When the page holds two lines, the second one becomes the top, with no remeasuring.
    if (lines_.size() >= 2) {
        MoveTopTo(lines_[1]);
        return;
    }
    // The page shows at most one line: measure and step.
    if (topOffset_ + 1 < ItemLines(display_)) {
        ++topOffset_;
        MarkDirty();
        return;
    }
    if (knowsLast_ && display_ == last_) return;
    MergedCursor next = display_;
    next.Next();
    if (next.AtEnd()) NoteLast(display_);
    if (next.AtEnd() || next == display_) return;
    display_ = std::move(next);
    topOffset_ = 0;
    MarkDirty();
}

void ResultsLayout::MoveTopTo(const PageLine& line) {
    // Item 0 already is display_, so only the offset changes.
    if (line.item != 0) display_ = items_[line.item].cursor;
    topOffset_ = line.line;
    MarkDirty();
}

void ResultsLayout::PageUp() {
    // One line less than a page, but at least 1, leaves a line of overlap.
    for (int i = std::max(1, LinesPerPage() - 1); i > 0; --i)
        LineUp();
}

void ResultsLayout::PageDown() {
    const int n = std::max(1, LinesPerPage() - 1);
    Layout();
    // The line n lines down is used directly when the page reaches it; otherwise the page steps
    // one line at a time.
    if (static_cast<int>(lines_.size()) > n) {
        MoveTopTo(lines_[n]);
        return;
    }
    for (int i = n; i > 0; --i)
        LineDown();
}

void ResultsLayout::Top() {
    display_.ToStart();
    topOffset_ = 0;
    MarkDirty();
}

void ResultsLayout::Bottom() {
    if (display_.StreamCount() == 0) return;
    display_.ToEnd();
    topOffset_ = 0;
    // With no item before the end, the view falls back to the top.
    if (!StepBack(display_)) {
        Top();
        return;
    }
    // The last item's last line is shown, and then the page backs up so that this line sits at the
    // bottom.
    topOffset_ = ItemLines(display_) - 1;
    for (int i = LinesPerPage() - 1; i > 0; --i)
        LineUp();
    MarkDirty();
}

ResultsLayout::ScrollScale ResultsLayout::Scale() const {
    ScrollScale scale;
    if (display_.StreamCount() == 0 || a_ == 0) return scale;
    const MergedCursor::RangeSums r = display_.Ranges();
    if (r.end <= r.start) return scale;
    const std::uint64_t span = r.end - r.start;
    // Keeps the scale near 32000 steps. Example: a span of 100000 gives divisor 4, maximum 25001,
    // and position 1 at the start.
    const std::uint64_t divisor = span / 32000 + 1;
    const std::uint64_t current = std::clamp(r.position, r.start, r.end);
    scale.position = static_cast<int>((current - r.start) / divisor + 1);
    scale.maximum = static_cast<int>(span / divisor + 1);
    scale.atLow = current == r.start;
    scale.atHigh = current == r.end;
    return scale;
}

void ResultsLayout::ThumbTrack(int position) {
    const ScrollScale scale = Scale();
    if (scale.maximum <= 1) return;
    // The ends go to Top and Bottom, so they land exactly. An interior position seeks
    // proportionally, counting from 0.
    if (position <= 1) {
        Top();
        return;
    }
    if (position >= scale.maximum) {
        Bottom();
        return;
    }
    display_.SeekProportional(position - 1, scale.maximum - 1);
    if (display_.Filter()) {
        // The seek lands on any headword; settle on a match near it.
        if (StepBack(display_)) {
            display_.Next();
            if (display_.AtEnd()) StepBack(display_);
        }
    }
    topOffset_ = 0;
    MarkDirty();
}

// The bar's range is one wider than the positions on each side, except at a real end, so
// that the thumb touches an end only when the display is there.
ScrollBarState ResultsLayout::ScrollBar() const {
    ScrollBarState bar;
    const ScrollScale scale = Scale();
    if (scale.maximum <= 1) return bar;
    bar.position = scale.position;
    bar.minimum = 0;
    bar.maximum = scale.maximum + 1;
    // Example: the first item from its first line at the low end gives minimum 1, so the thumb at
    // 1 touches the top. Anywhere else near the top, minimum 0 leaves a step of room.
    if (scale.position == 1 && scale.atLow && display_.SubLineSum() == 0 && topOffset_ == 0)
        bar.minimum = 1;
    else if (scale.position == scale.maximum && scale.atHigh)
        bar.maximum = scale.maximum;
    return bar;
}

} // namespace ov
