#pragma once
// The platform-neutral half of a results pane: turns the entries under a merged cursor into
// styled, wrapped character cells, one visible page at a time, and keeps the selection and
// the scroll position. Drawing and measuring go through ResultsCanvas.

#include "engine/Language.h"
#include "engine/MergedCursor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

class ModuleSet;

// Font and colour numbers of the style codes "\p" "\b" "\i" and "\K" "\B" "\D" "\R".
enum ResultsFont : std::uint8_t { kPlainFont = 0, kBoldFont = 1, kItalicFont = 2 };
enum ResultsColour : std::uint8_t {
    kBlack = 0,
    kBlue = 1,           // translation lines
    kUserEntry = 2,      // an entry line the user added
    kUserTranslation = 3 // a translation line the user added
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

class ResultsCanvas {
public:
    virtual ~ResultsCanvas() = default;
    // Measuring, used while laying out.
    virtual int CharHeight() = 0; // of the regular font
    virtual void SelectFont(int font) = 0;
    virtual int CharWidth(unsigned char c) = 0; // in the selected font
    // Painting.
    virtual void Erase(const PixelRect& r) = 0;
    // Windows-1252 text, its top-left corner at (x, y).
    virtual void DrawText(int x, int y, std::string_view text, int font, int colour) = 0;
    virtual void Invert(const PixelRect& r) = 0;
};

struct ResultsCell {
    unsigned char ch = 0; // '\n' ends a hard line and has no width
    bool breakBefore = false;
    bool selected = false;
    std::uint8_t font = kPlainFont;
    std::uint8_t colour = kBlack;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int item = 0;  // page item
    int line = 0;  // wrapped line within the item
    int index = 0; // character index within the item's display text
};

// The display text of the cursor's current line, with style codes.
void AppendDisplayText(const MergedCursor& cursor, std::string& out);
std::string DisplayText(const MergedCursor& cursor);

// Wraps display text into cells at x from 0 (plus the indent) and y from 0 on lines of
// lineHeight; returns the number of lines used.
int WrapDisplayText(std::string_view display, ResultsCanvas& canvas, int width, int indent,
                    int continuationIndent, int lineHeight, std::vector<ResultsCell>& cells);

struct HitResult {
    int item = -1;  // page item, -1 when the point hits no line
    int index = -1; // character under the point, -1 when none
    bool leftOfText = false;
    bool pastEnd = false; // right of the line's last character
    bool operator==(const HitResult&) const = default;
};

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool operator==(const ScrollBarState&) const = default;
};

class ResultsLayout {
public:
    // Left offsets of entry lines and of translation lines within the text rectangle.
    static constexpr int kEntryIndent = 3;
    static constexpr int kSubLineIndent = 15;
    static constexpr std::size_t kMaxSelectedText = 255;

    explicit ResultsLayout(ResultsCanvas& canvas, const ModuleSet* set = nullptr);

    void SetModuleSet(const ModuleSet* set) { set_ = set; }
    const ModuleSet* Set() const { return set_; }
    void SetContextCount(int n) { context_ = n; }
    void SetClientSize(int width, int height);
    const PixelRect& TextRect() const { return rect_; }
    // The canvas's fonts changed: measure again.
    void FontChanged();
    int LineHeight() const { return lineHeight_; }

    // When the pair differs: back to the start of A's index, nothing selected. (0, 0)
    // empties the pane.
    void SetLanguages(LanguageCode a, LanguageCode b);
    LanguageCode LanguageA() const { return a_; }
    LanguageCode LanguageB() const { return b_; }
    void LookUp(const char* text);
    // Shows a cursor made elsewhere (a PowerSearch), its first entry selected.
    void ShowCursor(MergedCursor cursor);
    void SetMessage(std::string text);
    void ClearMessage() { SetMessage({}); }
    const std::string& Message() const { return message_; }

    bool IsEmpty() const { return display_.IsEmpty(); }
    const MergedCursor& DisplayCursor() const { return display_; }
    int TopLineOffset() const { return topOffset_; }

    // Selection (Windows-1252 texts).
    bool HasSelection() const { return hasSelection_; }
    const MergedCursor& SelectionCursor() const { return selection_; }
    int SelectionFirst() const { return selFirst_; }
    int SelectionLast() const { return selLast_; }
    std::string SelectedText() const;
    // The selected line's own text without bullet characters; user tells whether the user
    // added it.
    std::string SelectedEntryText(bool* user = nullptr) const;
    std::string SelectedHeadword() const;
    bool SelectionOnTranslation() const;
    bool SelectionIsThesaurus() const;
    // B for a selection on a translation line, else A.
    LanguageCode SelectionLanguage() const;
    void ClearSelection();

    // Lays the page out if anything changed since the last time.
    void Layout();
    const std::vector<ResultsCell>& Cells();
    void Paint(ResultsCanvas& painter);

    // Mouse. Press returns true when the point lies on the selection (a drag may start);
    // the press is then not recorded. Release returns true: the selection may have changed.
    HitResult HitTest(int x, int y);
    bool OnSelection(int x, int y);
    void MousePress(int x, int y);
    void MouseMove(int x, int y);
    bool MouseRelease(int x, int y);
    bool MouseSelecting() const { return selecting_; }

    enum class Key { Up, Down, Home, End, PageUp, PageDown, Enter, Left, Right, Other };
    struct KeyResult {
        bool consumed = false;
        bool selectionChanged = false;
    };
    KeyResult HandleKey(Key key);

    // Scrolling.
    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();
    void Top();
    void Bottom();
    void ThumbTrack(int position);
    ScrollBarState ScrollBar() const;
    // Whole lines that fit the text rectangle, at least 1.
    int LinesPerPage() const;

private:
    struct PageItem {
        MergedCursor cursor;
        int firstCell = 0;
        int cellCount = 0;
        int lineCount = 0; // wrapped lines of the whole item
        int firstLine = 0; // first line on the page
        int lastLine = -1; // last line on the page
    };
    struct PageLine {
        int item = 0;
        int line = 0;
        int top = 0;
        int firstCell = 0;
        int cellCount = 0;
    };

    struct ScrollScale {
        int position = 0;
        int maximum = 0; // positions run from 1 to maximum
        bool atLow = false;
        bool atHigh = false;
    };
    ScrollScale Scale() const;
    int WrapItem(const MergedCursor& cursor, std::vector<ResultsCell>& cells);
    int ItemLines(const MergedCursor& cursor);
    // The characters of an item's display text, as its cells hold them.
    std::string ItemChars(const MergedCursor& cursor) const;
    void SelectRange(const MergedCursor& cursor, int first, int last);
    void SelectWhole(const MergedCursor& cursor);
    void SelectHeadword(const MergedCursor& cursor);
    void SelectWordAt(const MergedCursor& cursor, int index);
    void EnsureSelectionVisible();
    // The display cursor now shows other results.
    void NewResults();
    void NoteLast(const MergedCursor& cursor);
    void MarkSelectedCells();
    void MoveTopTo(const PageLine& line);
    bool StepBack(MergedCursor& cursor);
    void MarkDirty() { dirty_ = true; }

    ResultsCanvas& canvas_;
    const ModuleSet* set_ = nullptr;
    LanguageCode a_ = 0;
    LanguageCode b_ = 0;
    int context_ = 0;
    PixelRect rect_;
    int lineHeight_ = 0;

    MergedCursor display_;
    int topOffset_ = 0;
    // The last item of the results, once a step has found nothing after it.
    bool knowsLast_ = false;
    MergedCursor last_;
    std::string message_;

    bool hasSelection_ = false;
    MergedCursor selection_;
    int selFirst_ = 0;
    int selLast_ = -1;
    bool selecting_ = false;
    HitResult press_;
    MergedCursor pressCursor_;

    bool dirty_ = true;
    bool selectionDirty_ = false;
    std::vector<ResultsCell> cells_;
    std::vector<PageItem> items_;
    std::vector<PageLine> lines_;
    // Scratch buffers reused across entries; they only grow.
    std::string displayText_;
    std::vector<ResultsCell> scratch_;
};

} // namespace ov
