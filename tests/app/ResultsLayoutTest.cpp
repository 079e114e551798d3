/*
 * Checks how ResultsLayout turns dictionary index entries into styled display text, wraps that
 * text into cells on a page, and answers lookups, clicks, keys and scrolling. FakeCanvas has fixed
 * character sizes and records the runs drawn and the rectangles inverted, so tests can compare
 * pixel positions exactly. PageLines and FindCell rebuild each wrapped line's text from the
 * layout's cells. The Layout fixture builds one English-French module from kLines in a temporary
 * directory, adds it to a ModuleSet, makes that pair active and sizes the layout. SeveralModules
 * spreads pairs over five modules instead. Tests call LookUp or ShowCursor first, then read Cells,
 * call Paint or drive the mouse and keys.
 */
#include "../engine/Fixture.h"

#include "app/ResultsLayout.h"
#include "engine/ModuleSet.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

using test::BuildModule;
using test::TempDir;

// Every character is 10 pixels wide (12 in bold) and 10 high, so lines are 13 pixels apart
// and positions are easy to compute.
class FakeCanvas : public ResultsCanvas {
public:
    // One recorded DrawText call: where it started, a copy of the text, and the font and colour
    // the layout passed.
    struct Run {
        int x, y;
        std::string text;
        int font, colour;
    };
    int CharHeight() override { return 10; }
    void SelectFont(int font) override { font_ = font; }
    // Width follows the font SelectFont chose last, so the layout must select a font before it
    // measures; "husband" is 7 × 12 = 84 pixels in bold and 70 in plain.
    int CharWidth(unsigned char) override { return font_ == kBoldFont ? 12 : 10; }
    // Whatever rectangle is given, Erase drops every recorded run and inversion, so the vectors
    // then hold only what was drawn after the last erase.
    void Erase(const PixelRect&) override {
        runs.clear();
        inverted.clear();
    }
    void DrawText(int x, int y, std::string_view text, int font, int colour) override {
        runs.push_back({x, y, std::string(text), font, colour});
    }
    // Each call is kept as one entry, so a test can count how many rectangles the selection
    // needed.
    void Invert(const PixelRect& r) override { inverted.push_back(r); }

    std::vector<Run> runs;
    std::vector<PixelRect> inverted;

private:
    // Plain until the layout selects another font, so measuring before any SelectFont gives 10
    // pixels per character.
    int font_ = kPlainFont;
};

// What a page shows, one string per wrapped line (cells joined, style codes gone).
std::vector<std::string> PageLines(ResultsLayout& layout) {
    // Starts a new string whenever the item or the wrapped line changes, so it relies on Cells()
    // listing cells in page order; newline cells end a line but add no character.
    std::vector<std::string> out;
    int item = -1, line = -1;
    for (const ResultsCell& c : layout.Cells()) {
        // Item -1 and line -1 match no real cell, so the first cell always opens a string.
        if (c.item != item || c.line != line) {
            out.emplace_back();
            item = c.item;
            line = c.line;
        }
        if (c.ch != '\n') out.back() += static_cast<char>(c.ch);
    }
    return out;
}

// Rebuilds wrapped lines as PageLines does and, in the first line whose text equals lineText,
// returns the first cell holding ch; returns nullptr when no such line or character is on the
// page.
const ResultsCell* FindCell(ResultsLayout& layout, const std::string& lineText, char ch) {
    int item = -1, line = -1;
    std::string current;
    const auto& cells = layout.Cells();
    // The loop runs one step past the last cell and treats that step as a line change, so the
    // final line is compared too; the check on i stops it before cells[i] is read out of range.
    for (std::size_t i = 0; i <= cells.size(); ++i) {
        if (i == cells.size() || cells[i].item != item || cells[i].line != line) {
            if (current == lineText) {
                // The line's cells are found by stepping back from the change point as many cells
                // as the line has characters.
                for (std::size_t k = i - current.size(); k < i; ++k)
                    if (cells[k].ch == static_cast<unsigned char>(ch)) return &cells[k];
            }
            if (i == cells.size()) break;
            current.clear();
            item = cells[i].item;
            line = cells[i].line;
        }
        if (cells[i].ch != '\n') current += static_cast<char>(cells[i].ch);
    }
    return nullptr;
}

// Source lines for the one English-French module. Several headwords share a word ("home", "house")
// or start with another ("house of cards", "household"), so lookups land among neighbours. The
// last five carry angle brackets, braces, marked parts and a backslash, which DisplayText must
// turn into style codes.
const std::vector<std::string> kLines = {
    "home [n.] = foyer [n.m.]",
    "home [n.] = maison [n.f.]",
    "house [n.] = maison [n.f.]",
    "house [n.] = demeure [n.f.]",
    "house of cards [n.] = ch\xE2teau de cartes [n.m.]",
    "household [n.] = m\xE9nage [n.m.]",
    "husband [n.] = mari [n.m.]",
    "ice [n.] = glace [n.f.]",
    "idea [n.] = id\xE9\x65 [n.f.]",
    "island [n.] = \xEEle [n.f.]",
    "jam [n.] = confiture [n.f.]",
    "job [n.] = travail [n.m.]",
    "juice [n.] = jus [n.m.]",
    "to run <fig.> = diriger [v.]",
    "rock & roll = rock {PRON:}",
    "tea \x95strong\x95 = th\xE9 fort",
    "up (\x95\xA7old\x95) = haut",
    "back\\slash = barre oblique",
};

class Layout : public ::testing::Test {
protected:
    // The module file must exist before Add, and the pair is made active in both the set and the
    // layout before any test looks a word up.
    void SetUp() override {
        BuildModule(dir.File("ef.ovd"), kEnglish, kFrench, kLines);
        // A fatal assertion in SetUp stops the test before its body runs, so no test works on an
        // empty set.
        ASSERT_TRUE(set.Add(dir.File("ef.ovd")));
        set.SetActivePair(kEnglish, kFrench);
        // At 13 pixels a line, 130 pixels hold exactly ten lines, which is why full pages below
        // yield ten strings.
        layout.SetClientSize(406, 140); // text 400 wide, 130 high: 10 lines of 13
        layout.SetLanguages(kEnglish, kFrench);
    }
    TempDir dir;
    ModuleSet set;
    FakeCanvas canvas;
    // Declared after canvas and set because members are built in declaration order, and the layout
    // is given the canvas and the set's address when it is constructed.
    ResultsLayout layout{canvas, &set};
};

// Each case finds a word, steps the cursor and compares the exact display string. Headword lines
// start with \K and the typed part sits between \b and \p, so typing "run" bolds only "run" in "to
// run". Translation lines start with the marker byte, a space and \B. The word class follows a
// no-break space. "house" +1 expects "demeure", not "maison", so a word's translations come in
// sorted order and not in kLines order.
TEST_F(Layout, DisplayTextCarriesTheStyleCodes) {
    const std::string nb = "\xA0";
    struct Case {
        const char* typed;
        int step; // lines after the found entry
        std::string display;
    } const cases[] = {
        {"house", 0, "\\K\\bhouse\\p" + nb + "[n.]"},
        {"house", 1, "\x95 \\Bdemeure\\p" + nb + "[n.f.]"},
        {"house of cards", 0, "\\K\\bhouse\\p of cards\\p" + nb + "[n.]"},
        {"run", 0, "\\Kto \\brun\\p \\ifig.\\p\\p"},
        {"rock", 1, "\x95 \\Brock \\bPRON:\\p\\p"},
        {"tea", 0, "\\K\\btea\\p \\istrong\\p\\p"},
        {"up", 0, "\\K\\bup\\p \\i(\xA7old)\\p\\p"},
        {"back", 0, "\\K\\bback\\p\\\\slash\\p"},
    };
    for (const Case& c : cases) {
        // Find lands on the first entry for the typed text, and each Next moves one display line,
        // whether headword or translation.
        MergedCursor cursor = set.Find(c.typed, kEnglish);
        for (int i = 0; i < c.step; ++i)
            cursor.Next();
        EXPECT_EQ(DisplayText(cursor), c.display) << c.typed << " +" << c.step;
    }
}

TEST_F(Layout, UserAdditionsTakeTheirOwnColours) {
    // The trailing true builds this module as user additions, which IsUserEntry then confirms for
    // the merged entry.
    BuildModule(dir.File("ef-add.ovd"), kEnglish, kFrench, {"gadget [n.] = machin [n.m.]"}, true);
    ASSERT_TRUE(set.Add(dir.File("ef-add.ovd")));
    MergedCursor cursor = set.Find("gadget", kEnglish);
    ASSERT_TRUE(cursor.IsUserEntry());
    // User entries start with \D and their translations with \R where ordinary ones have \K and
    // \B; painting turns these into the user colours checked below.
    EXPECT_EQ(DisplayText(cursor).substr(0, 2), "\\D");
    cursor.Next();
    EXPECT_EQ(DisplayText(cursor).substr(0, 4), "\x95 \\R");

    layout.LookUp("gadget");
    layout.Paint(canvas);
    // Colours are collected over all runs because the order of the runs is not what this checks.
    std::set<int> colours;
    for (const auto& run : canvas.runs)
        colours.insert(run.colour);
    EXPECT_TRUE(colours.count(kUserEntry));
    EXPECT_TRUE(colours.count(kUserTranslation));
}

TEST(Wrap, BreaksAtWhiteSpaceAndMovesTheWordBegun) {
    FakeCanvas canvas;
    struct Case {
        const char* display;
        int width;
        std::vector<std::string> lines;
    } const cases[] = {
        {"aaa bbb ccc", 80, {"aaa bbb ", "ccc"}},
        {"aaa bbb ccc", 200, {"aaa bbb ccc"}},
        {"aaaaaaaaaaaa", 50, {"aaaaa", "aaaaa", "aa"}}, // no break: cut where it overflows
        {"aa\xA0[n.]", 50, {"aa\xA0[n", ".]"}},         // no break after a no-break space
        {"aa\nbb", 200, {"aa\n", "bb"}},
        {"\\baa\\p bb", 50, {"aa ", "bb"}}, // bold is wider: 24 + 10 + 20 > 50
    };
    // Worked case: at width 80, "aaa bbb " measures 8 × 10 = 80 and fits, but one more "c" would
    // reach 90, so the break falls after the last space and "ccc" starts the next line. Twelve a's
    // with no space are cut at 5 per line.
    for (const Case& c : cases) {
        std::vector<ResultsCell> cells;
        // Returns the number of wrapped lines and appends one cell per shown character; style
        // codes give no cells, so "\\baa\\p bb" yields only "aa " and "bb".
        int lines = WrapDisplayText(c.display, canvas, c.width, 0, 0, 13, cells);
        std::vector<std::string> got(lines);
        for (const ResultsCell& cell : cells) {
            got[cell.line] += static_cast<char>(cell.ch);
            // A space may stick out by one plain width because the break is taken after it; every
            // other cell must end within the width.
            EXPECT_LE(cell.x + cell.width, c.width + (cell.ch == ' ' ? 10 : 0)) << c.display;
        }
        EXPECT_EQ(got, c.lines) << c.display;
    }
}

TEST_F(Layout, LookupShowsContextAboveAndSelectsTheEntryFound) {
    // With three lines of context the page opens on the three lines above "house": "home" and its
    // two translations.
    layout.SetContextCount(3);
    layout.LookUp("house");
    std::vector<std::string> lines = PageLines(layout);
    ASSERT_GE(lines.size(), 4u);
    // The preceding entry up to its last lines, then the word.
    EXPECT_EQ(lines[0], "home\xA0[n.]");
    EXPECT_EQ(lines[1], "\x95 foyer\xA0[n.m.]");
    EXPECT_EQ(lines[2], "\x95 maison\xA0[n.f.]");
    EXPECT_EQ(lines[3], "house\xA0[n.]");
    EXPECT_EQ(layout.SelectedText(), "house\xA0[n.]");
    EXPECT_FALSE(layout.SelectionOnTranslation());
    // Each display line is its own item, numbered from the top of the page, so item 3 is the
    // "house" headword and only its cells are selected.
    for (const ResultsCell& c : layout.Cells())
        EXPECT_EQ(c.selected, c.item == 3) << c.ch;

    // Only one page is laid out, whatever follows in the index.
    EXPECT_EQ(lines.size(), 10u);
    // No cell may reach past the bottom of the text rectangle, so a partly visible eleventh line
    // is not laid out.
    for (const ResultsCell& c : layout.Cells())
        EXPECT_LE(c.y + c.height, layout.TextRect().Bottom());

    // The other panes start at the word itself.
    ResultsLayout reverse(canvas, &set);
    // This pane gets no SetContextCount, so it shows no context and its first line is the word
    // looked up.
    reverse.SetClientSize(406, 140);
    reverse.SetLanguages(kEnglish, kFrench);
    reverse.LookUp("house");
    EXPECT_EQ(PageLines(reverse)[0], "house\xA0[n.]");
}

TEST_F(Layout, SelectedCellsArePaintedInverted) {
    // With no context set, "husband" is the top line, which is why the first run checked below is
    // the headword.
    layout.LookUp("husband");
    layout.Paint(canvas);
    // The whole selected line is inverted with one rectangle, even though it is drawn as two runs.
    ASSERT_EQ(canvas.inverted.size(), 1u);
    const ResultsCell* first = FindCell(layout, "husband\xA0[n.]", 'h');
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(canvas.inverted[0].x, first->x);
    EXPECT_EQ(canvas.inverted[0].y, first->y);
    EXPECT_EQ(canvas.inverted[0].width, 12 * 7 + 10 * 5); // "husband" in bold, then " [n.]"
    // Runs break where the style changes.
    ASSERT_GE(canvas.runs.size(), 2u);
    EXPECT_EQ(canvas.runs[0].text, "husband");
    EXPECT_EQ(canvas.runs[0].font, kBoldFont);
    // The no-break space and word class after the bold headword are drawn as a separate run.
    EXPECT_EQ(canvas.runs[1].text, "\xA0[n.]");
}

TEST_F(Layout, EmptyCursorShowsOnlyTheMessage) {
    ResultsLayout pane(canvas, &set);
    pane.SetClientSize(406, 140);
    pane.SetMessage("* no results *");
    // A default MergedCursor has nothing to show, so painting draws only the message as one run
    // and nothing is selected.
    pane.ShowCursor(MergedCursor());
    pane.Paint(canvas);
    ASSERT_EQ(canvas.runs.size(), 1u);
    EXPECT_EQ(canvas.runs[0].text, "* no results *");
    EXPECT_FALSE(pane.HasSelection());

    // A change of pair leaves nothing selected.
    layout.LookUp("ice");
    EXPECT_TRUE(layout.HasSelection());
    layout.SetLanguages(kFrench, kEnglish);
    EXPECT_FALSE(layout.HasSelection());
    EXPECT_EQ(PageLines(layout)[0].substr(0, 3), "bar"); // start of the French index
}

TEST_F(Layout, ClicksSelectHeadwordsAndWords) {
    layout.LookUp("house");
    const int lh = layout.LineHeight();
    struct Case {
        const char* lineText;
        char at; // click on this character, or left of the line when 0
        const char* selected;
        bool translation;
    } const cases[] = {
        {"\x95 demeure\xA0[n.f.]", 0, "demeure", true},
        {"house of cards\xA0[n.]", 0, "house of cards", false},
        {"house of cards\xA0[n.]", 'c', "cards", false},
        {"\x95 ch\xE2teau de cartes\xA0[n.m.]", 't', "ch\xE2teau", true},
        {"\x95 ch\xE2teau de cartes\xA0[n.m.]", '[', "", true},
    };
    for (const Case& c : cases) {
        // With no character given, the line's leading marker byte is sought; headword lines have
        // none, so the search falls back to their 'h'.
        const ResultsCell* cell = FindCell(layout, c.lineText, c.at ? c.at : '\x95');
        if (!cell) cell = FindCell(layout, c.lineText, 'h');
        ASSERT_NE(cell, nullptr) << c.lineText;
        // x = 1 stands for a click left of the line, which selects the whole headword or
        // translation without its word class. A click on a character selects the word under it. A
        // click on '[' selects nothing but still counts as the translation side.
        int x = c.at ? cell->x + 1 : 1;
        // Clicks aim at mid-line, half a line height below the cell's top.
        int y = cell->y + lh / 2;
        layout.MousePress(x, y);
        EXPECT_TRUE(layout.MouseRelease(x, y));
        EXPECT_EQ(layout.SelectedText(), c.selected) << c.lineText << " at " << c.at;
        EXPECT_EQ(layout.SelectionOnTranslation(), c.translation) << c.lineText;
        // The selection's language follows the side clicked: French for translations, English for
        // headwords.
        EXPECT_EQ(layout.SelectionLanguage(), c.translation ? kFrench : kEnglish);
    }

    // Dragging selects between the press and the pointer within the pressed entry.
    const ResultsCell* o = FindCell(layout, "house of cards\xA0[n.]", 'o');
    const ResultsCell* f = FindCell(layout, "house of cards\xA0[n.]", 'f');
    ASSERT_NE(o, nullptr);
    ASSERT_NE(f, nullptr);
    // The press is on the first 'o' of the line, the one in "house".
    layout.MousePress(o->x + 1, o->y + 1);
    // Three lines below the entry the pointer is past its end, so the selection runs on through
    // the no-break space and the word class.
    layout.MouseMove(f->x + 1, f->y + 1 + 3 * lh); // below: to the entry's end
    EXPECT_EQ(layout.SelectedText(), "ouse of cards\xA0[n.]");
    // Releasing on 'f' ends the selection at that character, which is included: from the 'o' of
    // "house" through "of" gives "ouse of".
    EXPECT_TRUE(layout.MouseRelease(f->x + 1, f->y + 1));
    EXPECT_EQ(layout.SelectedText(), "ouse of");

    // Pressing on the selection starts a drag, not a new selection.
    EXPECT_TRUE(layout.OnSelection(o->x + 1, o->y + 1));
    EXPECT_FALSE(layout.OnSelection(1, o->y + 1));
}

TEST_F(Layout, KeysMoveTheSelectionAndScrollToIt) {
    layout.LookUp("house");
    // Down from a headword moves the selection to the next display line, here the translation
    // "demeure". The result reports both that the key was used and that the selection changed.
    auto r = layout.HandleKey(ResultsLayout::Key::Down);
    EXPECT_TRUE(r.consumed);
    EXPECT_TRUE(r.selectionChanged);
    EXPECT_EQ(layout.SelectedText(), "demeure");
    layout.HandleKey(ResultsLayout::Key::Up);
    layout.HandleKey(ResultsLayout::Key::Up);
    // Two Ups pass back over "house" to "maison", a translation of "home" above the page top, and
    // the page scrolls so that it becomes the first line.
    EXPECT_EQ(layout.SelectedText(), "maison");
    EXPECT_EQ(PageLines(layout)[0], "\x95 maison\xA0[n.f.]"); // scrolled up to it

    // Trace from "maison": house, demeure, maison, house of cards, its translation, household, its
    // translation, husband, mari, ice; ten steps end on "ice".
    for (int i = 0; i < 10; ++i)
        layout.HandleKey(ResultsLayout::Key::Down);
    EXPECT_EQ(layout.SelectedText(), "ice");
    bool shown = false;
    // The selection must still be on the page, so the layout scrolled down with it.
    for (const ResultsCell& c : layout.Cells())
        shown |= c.selected;
    EXPECT_TRUE(shown);

    // Enter is handled here, while PageDown and other keys are left unconsumed for the caller.
    EXPECT_TRUE(layout.HandleKey(ResultsLayout::Key::Enter).consumed);
    EXPECT_FALSE(layout.HandleKey(ResultsLayout::Key::PageDown).consumed);
    EXPECT_FALSE(layout.HandleKey(ResultsLayout::Key::Other).consumed);

    // Without a selection the arrows scroll.
    layout.ClearSelection();
    std::string top = PageLines(layout)[0];
    layout.HandleKey(ResultsLayout::Key::Down);
    EXPECT_NE(PageLines(layout)[0], top);
    layout.HandleKey(ResultsLayout::Key::Up);
    EXPECT_EQ(PageLines(layout)[0], top);
}

TEST_F(Layout, ScrollBarMapsThePositionInTheIndex) {
    // At the very top the thumb can reach the top end only.
    ScrollBarState bar = layout.ScrollBar();
    EXPECT_EQ(bar.minimum, 1);
    EXPECT_EQ(bar.position, 1);
    // The top end seen here must stay the same once the page scrolls, and maximum + 1 is the thumb
    // value used later for the bottom.
    const int maximum = bar.maximum - 1;

    layout.LineDown(); // "back\slash" has one translation line
    bar = layout.ScrollBar();
    EXPECT_EQ(bar.minimum, 0);
    EXPECT_EQ(bar.maximum, maximum + 1);
    EXPECT_EQ(bar.position, 1); // still on the first item, one line down

    // Bottom puts the last line of the last entry, the "haut" translation of "up", on the last
    // line of a full ten-line page.
    layout.Bottom();
    std::vector<std::string> lines = PageLines(layout);
    EXPECT_EQ(lines.back(), "\x95 haut");
    EXPECT_EQ(lines.size(), 10u);
    bar = layout.ScrollBar();
    EXPECT_GT(bar.position, 1);
    EXPECT_EQ(bar.minimum, 0);

    // Down at the bottom stays.
    layout.LineDown();
    // LineDown at the bottom changes nothing.
    EXPECT_EQ(PageLines(layout).back(), "\x95 haut");

    // The thumb in the middle lands on the start of a word there.
    layout.ThumbTrack(maximum / 2 + 1);
    // A thumb position in mid-range puts the first line of an entry at the top, with no
    // wrapped-line offset and not on a sub line.
    EXPECT_EQ(layout.TopLineOffset(), 0);
    EXPECT_FALSE(layout.DisplayCursor().OnSubLine());
    // Thumb values 0 and maximum + 1 reach the two ends of the index.
    layout.ThumbTrack(0);
    EXPECT_EQ(PageLines(layout)[0], "back\\slash");
    layout.ThumbTrack(maximum + 1);
    EXPECT_EQ(PageLines(layout).back(), "\x95 haut");

    layout.Top();
    // Back at the top, the range again starts at 1.
    EXPECT_EQ(layout.ScrollBar().minimum, 1);
}

TEST_F(Layout, PagesKeepOneLineInView) {
    layout.Top();
    // PageDown keeps the old last line as the new first line, and PageUp returns to exactly the
    // first page.
    std::vector<std::string> first = PageLines(layout);
    layout.PageDown();
    std::vector<std::string> second = PageLines(layout);
    EXPECT_EQ(second.front(), first.back());
    layout.PageUp();
    EXPECT_EQ(PageLines(layout), first);
}

TEST_F(Layout, LongEntriesScrollLineByLine) {
    // At 100 pixels a line holds ten plain or eight bold characters, so longer entries wrap.
    layout.SetClientSize(106, 140); // 100 wide: entries wrap
    layout.LookUp("house of cards");
    std::vector<std::string> lines = PageLines(layout);
    // Worked: bold "house" is 5 × 12 = 60 and " of " adds 40 to reach 100, so "cards" moves to the
    // next wrapped line.
    ASSERT_EQ(lines[0], "house of ");
    layout.LineDown();
    // An offset of 1 shows that the page now starts on the second wrapped line of "house of
    // cards".
    EXPECT_EQ(layout.TopLineOffset(), 1);
    EXPECT_EQ(PageLines(layout)[0], lines[1]);
    layout.LineUp();
    EXPECT_EQ(PageLines(layout), lines);
    // Up again shows the last line of the wrapped line before.
    layout.LineUp();
    // Stepping up from an item's first line goes to the last wrapped line of the item before it,
    // so the cursor sits on a sub line with a nonzero offset and the old first line moves to
    // second place.
    EXPECT_TRUE(layout.DisplayCursor().OnSubLine());
    EXPECT_GT(layout.TopLineOffset(), 0);
    EXPECT_EQ(PageLines(layout)[1], lines[0]);
}

TEST_F(Layout, PaneWithoutLanguageOrSetDoesNothing) {
    // With a null set, the pane stays empty whatever is looked up.
    ResultsLayout none(canvas, nullptr);
    none.SetClientSize(406, 140);
    none.SetLanguages(kEnglish, kFrench);
    none.LookUp("house");
    EXPECT_TRUE(none.IsEmpty());
    // Language codes of 0 also leave the layout empty. The calls after it must then do nothing:
    // the scroll bar stays at its default state and no key changes a selection.
    layout.SetLanguages(0, 0);
    layout.LookUp("house");
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_TRUE(layout.Cells().empty());
    EXPECT_EQ(layout.ScrollBar(), ScrollBarState{});
    layout.LookUp(nullptr);
    layout.ThumbTrack(5);
    layout.Bottom();
    EXPECT_EQ(layout.HandleKey(ResultsLayout::Key::Down).selectionChanged, false);
}

// Keeps the entries that begin with 'b', counting the raw steps it takes to find them.
class OnlyB : public CursorFilter {
public:
    // The counter is shared through the pointer, so every clone adds to the same step count.
    explicit OnlyB(int* steps) : steps_(steps) {}
    std::unique_ptr<CursorFilter> Clone() const override { return std::make_unique<OnlyB>(steps_); }
    // Steps at least once, then keeps stepping while the entry does not start with 'b' or
    // WordOffset is nonzero; reaching the end also stops it.
    void Next(MergedCursor& c) override {
        do {
            c.StepNextEntry();
            ++*steps_;
        } while (!c.AtEnd() && (c.EntryText()[0] != 'b' || c.CurrentCursor().WordOffset() != 0));
    }
    // Backward moves are not filtered; only forward ones are.
    void Previous(MergedCursor& c) override { c.StepPrevious(); }
    void Advance(MergedCursor& c) override { Next(c); }
    // The match reported is the entry's first character, the 'b'.
    int MatchStart() const override { return 0; }
    int MatchEnd() const override { return 1; }

private:
    int* steps_;
};

// After the last match the rest of the index is walked once, not on every page layout.
TEST_F(Layout, TheEndOfSparseResultsIsSoughtOnce) {
    int steps = 0;
    // Begin starts at "back\slash", which is the first entry of the index and the only one that
    // starts with 'b'.
    MergedCursor cursor = set.Begin(kEnglish);
    ASSERT_EQ(cursor.EntryText(), "back\\slash");
    cursor.SetFilter(std::make_unique<OnlyB>(&steps));
    layout.ShowCursor(std::move(cursor));
    // Showing the cursor lays out one page, and to do that the filter walks past the last match to
    // the end of the index.
    EXPECT_EQ(PageLines(layout), (std::vector<std::string>{"back\\slash"}));
    const int walked = steps;
    // More than ten steps shows that the rest of the index was walked.
    EXPECT_GT(walked, 10);
    const int y = layout.Cells().front().y + 1;
    // Each pass makes a new selection, scrolls and resizes, all of which lay the page out again,
    // yet the step count must not grow: once the end is found, it is remembered.
    for (int i = 0; i < 3; ++i) {
        layout.MousePress(1, y); // a new selection
        layout.MouseRelease(1, y);
        EXPECT_EQ(layout.SelectedText(), "back\\slash");
        layout.LineDown();
        layout.PageDown();
        // The width differs on each pass, so every resize is a real change that forces a new
        // layout.
        layout.SetClientSize(406 + i, 140); // a new layout of the page
        // Reading Cells after the resize makes the page be built, which would walk the index again
        // if the end had not been kept.
        layout.Cells();
        EXPECT_EQ(steps, walked) << i;
    }
    EXPECT_EQ(PageLines(layout), (std::vector<std::string>{"back\\slash"}));
}

// Pairs spread over several modules, as the real ones are: French-English in two that
// both hold "lapin" and "pomme", German-English in three (split by size) that all file
// lines under "Wasser". Which module's stream leads on a line that several hold depends on
// how the cursor got there, which must not change where the selection is.
class SeveralModules : public ::testing::Test {
protected:
    void SetUp() override {
        // Each module gives both language codes and its source lines. Several lines appear in more
        // than one module, so the merged cursor meets the same entry through several streams.
        const struct {
            const char* name;
            LanguageCode a, b;
            std::vector<std::string> lines;
        } modules[] = {
            {"English-French.ovd",
             kEnglish,
             kFrench,
             {"apple [n.] = pomme [n.f.]", "rabbit [n.] = lapin [n.m.]", "soup [n.] = soupe [n.f.]",
              "car [n.] = voiture [n.f.]"}},
            {"French-English.ovd",
             kEnglish,
             kFrench,
             {"Laotian [n.] =<= Laotien [n.m.]", "rabbit [n.] = lapin [n.m.]",
              "apple [n.] = pomme [n.f.]", "cream [n.] = pommade [n.f.]",
              "ointment [n.] = pommade [n.f.]", "to suspect [v.] =<= soup\xE7onner [v.]",
              "soup [n.] = soupe [n.f.]", "neighbour [n.] =<= voisin [n.m.]",
              "car [n.] = voiture [n.f.]", "Zulu [n.] =<= Zulu [n.m.]"}},
            {"German-English.ovd",
             kEnglish,
             kGerman,
             {"water [n.] = Wasser [n.]", "afloat = \xFC\x62\x65r Wasser"}},
            {"German-English-2.ovd",
             kEnglish,
             kGerman,
             {"clean coal [n.] = Waschkohle [n.]", "water [n.] = Wasser [n.]",
              "hard water = hartes Wasser"}},
            {"German-English-3.ovd",
             kEnglish,
             kGerman,
             {"soft water = weiches Wasser", "Zulu [n.] = Zulu [n.]"}},
        };
        // In the order the window registers them: by file name.
        for (const auto& m : modules) {
            BuildModule(dir.File(m.name), m.a, m.b, m.lines);
            ASSERT_TRUE(set.Add(dir.File(m.name)));
        }
        layout.SetContextCount(3);
        layout.SetClientSize(406, 140);
    }
    void UsePair(LanguageCode search, LanguageCode target) {
        // The set and the layout must agree on the pair, so UsePair changes both together.
        set.SetActivePair(search, target);
        layout.SetLanguages(search, target);
    }
    // Gathers only the selected cells, one string per item and wrapped line, so a test can require
    // that exactly one line is highlighted.
    std::vector<std::string> SelectedLines() {
        std::vector<std::string> out;
        int item = -1, line = -1;
        for (const ResultsCell& c : layout.Cells()) {
            if (!c.selected) continue;
            if (c.item != item || c.line != line) out.emplace_back();
            item = c.item;
            line = c.line;
            out.back() += static_cast<char>(c.ch);
        }
        return out;
    }
    TempDir dir;
    ModuleSet set;
    FakeCanvas canvas;
    ResultsLayout layout{canvas, &set};
};

TEST_F(SeveralModules, TheEntryFoundIsDrawnSelectedAndDownMovesToTheNextLine) {
    struct Case {
        LanguageCode search, target;
        const char* typed;
        std::string found;
        std::string next; // the line below it
    } const cases[] = {
        {kFrench, kEnglish, "lap", "lapin\xA0[n.m.]", "rabbit"},
        {kFrench, kEnglish, "lapin", "lapin\xA0[n.m.]", "rabbit"},
        {kFrench, kEnglish, "pomme", "pomme\xA0[n.f.]", "apple"},
        {kFrench, kEnglish, "soupe", "soupe\xA0[n.f.]", "soup"},
        {kFrench, kEnglish, "voiture", "voiture\xA0[n.f.]", "car"},
        {kFrench, kEnglish, "Laotien", "Laotien\xA0[n.m.]", "Laotian"},
        {kGerman, kEnglish, "Wasser", "Wasser\xA0[n.]", "water"},
    };
    for (const Case& c : cases) {
        UsePair(c.search, c.target);
        layout.LookUp(c.typed);
        // "lapin" and "pomme" are in two French-English modules, yet exactly one line is selected.
        EXPECT_EQ(SelectedLines(), std::vector<std::string>{c.found}) << c.typed;
        const std::string top = PageLines(layout)[0];

        // Down goes to the line below, the English translation; both lines fit on the page, so the
        // top stays.
        const auto key = layout.HandleKey(ResultsLayout::Key::Down);
        EXPECT_TRUE(key.selectionChanged) << c.typed;
        EXPECT_EQ(layout.SelectedText(), c.next) << c.typed;
        EXPECT_EQ(SelectedLines().size(), 1u) << c.typed;
        // Both lines were on the page: nothing scrolls.
        EXPECT_EQ(PageLines(layout)[0], top) << c.typed;

        layout.HandleKey(ResultsLayout::Key::Up);
        // Up returns to the headword, and its selected text is the found line cut at the no-break
        // space, so "lapin\xA0[n.m.]" gives "lapin".
        EXPECT_EQ(layout.SelectedText(), c.found.substr(0, c.found.find('\xA0'))) << c.typed;
        EXPECT_EQ(PageLines(layout)[0], top) << c.typed;
    }
}

// The scroll bar's bottom end asks for the proportional position total of total.
TEST_F(Layout, SeekingToTheWholeIndexLandsAtItsEnd) {
    MergedCursor cursor = set.Begin(kEnglish);
    // 10 of 10 must report AtEnd and not AtStart, while 0 of 10 must give AtStart.
    cursor.SeekProportional(10, 10);
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_FALSE(cursor.AtStart());
    cursor.SeekProportional(0, 10);
    EXPECT_TRUE(cursor.AtStart());
}

} // namespace
} // namespace ov
