#include "Fixture.h"

#include "engine/EntryKey.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

namespace ov {
namespace {

using test::BuildModule;
using test::TempDir;

struct Line {
    bool translation;
    std::string text;
    std::string note;
    bool operator==(const Line& o) const {
        return translation == o.translation && text == o.text && note == o.note;
    }
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << (l.translation ? "    " : "") << l.text << (l.note.empty() ? "" : " [" + l.note + "]");
}

std::vector<Line> Walk(MergedCursor c, int n) {
    std::vector<Line> out;
    for (int i = 0; i < n && !c.AtEnd(); ++i, c.Next()) out.push_back({c.OnSubLine(), c.Text(), c.Note()});
    return out;
}

std::vector<std::string> Entries(MergedCursor c, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n && !c.AtEnd(); ++i, c.NextEntry()) out.push_back(c.EntryText());
    return out;
}

class Lookup : public ::testing::Test {
protected:
    void Build(const std::string& name, LanguageCode a, LanguageCode b, const std::vector<std::string>& lines) {
        BuildModule(dir.File(name), a, b, lines);
        ASSERT_TRUE(set.Add(dir.File(name)));
    }
    TempDir dir;
    ModuleSet set;
};

TEST_F(Lookup, TypedWordsLandOnTheirEntries) {
    Build("ef.ovd", kEnglish, kFrench,
          {"apple [n.] = pomme [n.f.]", "house [n.] = maison [n.f.]", "house [v.] = loger [v.]",
           "household [n.] = m\xE9nage [n.m.]", "zebra [n.] = z\xE8\x62re [n.m.]",
           "\xC9lan [n.] = \xE9lan [n.m.]", "to break the ice = rompre la glace",
           "to break [v.] = casser [v.]", "breakfast [n.] = petit d\xE9jeuner [n.m.]",
           "ice [n.] = glace [n.f.]"});
    set.SetActivePair(kEnglish, kFrench);
    struct Case {
        const char* typed;
        const char* entry;
    };
    const Case cases[] = {
        {"house", "house"},          // v. ranks before n.
        {"hou", "house"},
        {"HOUSE", "house"},
        {"househ", "household"},
        {"housf", "ice"},            // absent: the next entry in dictionary order
        {"ze", "zebra"},
        {"elan", "\xC9lan"},         // walk back over the accent
        {"\xE9lan", "\xC9lan"},
        {"to break the ice", "to break the ice"},
        {"break the ice", "to break the ice"},
        {"break", "to break the ice"}, // no note ranks before [v.]
        {"ice", "ice"},
        {"", "apple"},               // the start of the index
        {"(", "apple"},              // no keyword: the start
    };
    for (const Case& c : cases) {
        MergedCursor m = set.Find(c.typed, kEnglish);
        ASSERT_FALSE(m.AtEnd()) << c.typed;
        EXPECT_EQ(m.EntryText(), c.entry) << c.typed;
        EXPECT_FALSE(m.OnSubLine());
    }
    EXPECT_TRUE(set.Find("zzz", kEnglish).AtEnd());
    // The reverse direction is the other index of the same module.
    MergedCursor fr = set.Find("glace", kFrench);
    EXPECT_EQ(Walk(fr, 2), (std::vector<Line>{{false, "glace", "n.f."}, {true, "ice", "n."}}));
}

TEST_F(Lookup, TranslationsFollowTheirEntry) {
    Build("ef.ovd", kEnglish, kFrench,
          {"house [n.] = maison [n.f.]", "house [n.] = {PRON:}[haus]", "house [n.] = demeure [n.f.]",
           "house [n.] = {USAGE:}common", "house [n.] = 2 logis", "house [n.] = 1 foyer"});
    set.SetActivePair(kEnglish, kFrench);
    EXPECT_EQ(Walk(set.Find("house", kEnglish), 7),
              (std::vector<Line>{{false, "house", "n."},
                                 {true, "{PRON:}[haus]", ""},
                                 {true, "1 foyer", ""},
                                 {true, "2 logis", ""},
                                 {true, "demeure", "n.f."},
                                 {true, "maison", "n.f."},
                                 {true, "{USAGE:}common", ""}}));
}

TEST_F(Lookup, ModulesOfAPairMergeWithDuplicatesShownOnce) {
    Build("a.ovd", kEnglish, kFrench, {"cat [n.] = chat [n.m.]", "dog [n.] = chien [n.m.]"});
    Build("b.ovd", kEnglish, kFrench,
          {"cat [n.] = chat [n.m.]", "cat [n.] = matou [n.m.]", "cow [n.] = vache [n.f.]"});
    Build("other.ovd", kEnglish, kGerman, {"cat = Katze"});
    set.SetActivePair(kEnglish, kFrench);
    MergedCursor m = set.Begin(kEnglish);
    EXPECT_EQ(m.StreamCount(), 2);
    EXPECT_EQ(Walk(m, 20), (std::vector<Line>{{false, "cat", "n."},
                                              {true, "chat", "n.m."},
                                              {true, "matou", "n.m."},
                                              {false, "cow", "n."},
                                              {true, "vache", "n.f."},
                                              {false, "dog", "n."},
                                              {true, "chien", "n.m."}}));
    EXPECT_EQ(m.SubLineCount(), 3); // both modules' translations of cat
    // Stepping the shared line moves both streams.
    m.Next();
    ASSERT_EQ(m.Text(), "chat");
    m.Next();
    EXPECT_EQ(m.Text(), "matou");
}

TEST_F(Lookup, WalkingBackRetracesTheWayForward) {
    Build("a.ovd", kEnglish, kFrench,
          {"a1 = x", "b1 = y", "b1 = z", "c1 = w", "d1 = v", "d1 = u"});
    Build("b.ovd", kEnglish, kFrench, {"b1 = y", "b2 = q", "c1 = w", "c1 = t", "e1 = s"});
    set.SetActivePair(kEnglish, kFrench);
    MergedCursor m = set.Begin(kEnglish);
    std::vector<Line> forward;
    while (!m.AtEnd()) {
        forward.push_back({m.OnSubLine(), m.Text(), m.Note()});
        m.Next();
    }
    std::vector<Line> backward;
    do {
        m.Previous();
        backward.push_back({m.OnSubLine(), m.Text(), m.Note()});
    } while (!m.AtStart());
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
    // At the first entry, previous stays.
    m.Previous();
    EXPECT_EQ(m.Text(), "a1");
    EXPECT_TRUE(m.AtStart());
}

TEST_F(Lookup, StartOfEntryAndSubLines) {
    Build("a.ovd", kEnglish, kFrench, {"a = x", "b = y", "b = z", "c = w"});
    set.SetActivePair(kEnglish, kFrench);
    MergedCursor m = set.Find("b", kEnglish);
    m.Next();
    m.Next();
    ASSERT_EQ(m.Text(), "z");
    EXPECT_EQ(m.SubLineSum(), 2);
    m.StartOfEntry();
    EXPECT_EQ(m.Text(), "b");
    EXPECT_FALSE(m.OnSubLine());
    m.StartOfEntry();
    EXPECT_EQ(m.Text(), "a");
    m = set.Find("b", kEnglish);
    m.GoToSubLine(1);
    EXPECT_EQ(m.Text(), "y");
    m.GoToSubLine(9);
    EXPECT_EQ(m.Text(), "z");
}

TEST_F(Lookup, ThesaurusLookupIsAPrefixRange) {
    const char* group = "v.\\n[1] go, leave, depart\\n[2] go, function, run";
    Build("th.ovd", 0, kEnglish,
          {std::string(group) + " =<= go", std::string(group) + " =<= leave",
           "n.\\n[1] goal, aim =<= goal", "n.\\n[1] gp, x =<= gp", "v.\\n[1] run, go =<= run",
           "n.\\n[1] gown, robe =<= gown", "v.\\n[1] fly, soar =<= fly"});
    set.SetActivePair(kEnglish, 0);
    MergedCursor m = set.Find("go", kEnglish);
    EXPECT_EQ(Entries(m, 10), (std::vector<std::string>{"go", "goal", "gown"}));
    m.Next();
    EXPECT_EQ(m.Text(), "[1] (v):  go, leave, depart\n[2] (v):  go, function, run");
    m = set.Find("leave", kEnglish);
    m.Next();
    EXPECT_EQ(m.Text(), "[1] (v):  go, leave, depart");
    EXPECT_TRUE(set.Find("", kEnglish).IsEmpty());
    EXPECT_TRUE(m.IsThesaurus());
}

// Whatever the case and accents typed, a thesaurus lands where a bilingual pair would: on
// the headword itself, not on the first longer one after it.
TEST_F(Lookup, ThesaurusLookupFoldsCaseAndAccents) {
    auto thesaurus = [&](const std::string& name, LanguageCode language,
                         const std::vector<std::string>& words) {
        std::vector<std::string> lines;
        for (const std::string& w : words)
            lines.push_back("n.\\n[1] " + w + " =<= " + w);
        Build(name, 0, language, lines);
    };
    thesaurus("en.ovd", kEnglish,
              {"g", "gab", "happiness", "happy", "happy-go-lucky", "house", "house-builder",
               "paris university", "Paris", "Paris daisy", "parish"});
    thesaurus("de.ovd", kGerman, {"haus...", "haus und hof", "Haus", "Hausabfall"});
    thesaurus("fr.ovd", kFrench, {"\xE9\x63ole", "\xE9\x63olier", "\xE9\x63ologie"}); // école...
    thesaurus("es.ovd", kSpanish, {"casa", "casaca", "Casablanca"});
    struct Case {
        LanguageCode language;
        const char* typed;
        const char* entry;
    };
    const Case cases[] = {
        {kEnglish, "happy", "happy"},
        {kEnglish, "HAPPY", "happy"},
        {kEnglish, "Happy", "happy"},
        {kEnglish, "House", "house"},
        {kEnglish, "paris", "Paris"},
        {kEnglish, "PARIS", "Paris"},
        {kEnglish, "pari", "paris university"},
        {kEnglish, "g'", "g"},
        {kEnglish, "\x01", "Paris daisy"}, // the index start: filed under "daisy"

        {kGerman, "HAUS", "Haus"},
        {kGerman, "haus", "Haus"},
        {kGerman, "Hausa", "Hausabfall"},
        {kFrench, "Ecole", "\xE9\x63ole"},
        {kFrench, "ECOLE", "\xE9\x63ole"},
        {kFrench, "\xC9\x63oli", "\xE9\x63olier"},
        {kSpanish, "Casa", "casa"},
        {kSpanish, "CASAB", "Casablanca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.typed)));
        set.SetActivePair(c.language, 0);
        MergedCursor m = set.Find(c.typed, c.language);
        ASSERT_FALSE(m.AtEnd()) << c.typed;
        EXPECT_EQ(m.EntryText(), c.entry) << c.typed;
    }
    // The range still ends with the typed prefix.
    set.SetActivePair(kEnglish, 0);
    EXPECT_EQ(Entries(set.Find("HAPPY", kEnglish), 10),
              (std::vector<std::string>{"happy", "happy-go-lucky"}));
}

TEST_F(Lookup, TypedNoteSelectsItsEntry) {
    Build("ef.ovd", kEnglish, kFrench,
          {"break [v.] = casser [v.]", "break [n.] = pause [n.f.]", "break [adj.] = cass\xE9",
           "breakfast [n.] = petit d\xE9jeuner [n.m.]", "to break the ice [v.] = rompre la glace"});
    set.SetActivePair(kEnglish, kFrench);
    struct Case {
        const char* typed;
        const char* entry;
        const char* note;
    };
    const Case cases[] = {
        {"break", "break", "v."},
        {"break [n.]", "break", "n."},
        {"BREAK [adj.]", "break", "adj."},
        {"break [v.]", "break", "v."},
        {"break [x.]", "break", "v."}, // no such note: where the word is
        {"break the ice [v.]", "to break the ice", "v."},
    };
    for (const Case& c : cases) {
        MergedCursor m = set.Find(c.typed, kEnglish);
        ASSERT_FALSE(m.AtEnd()) << c.typed;
        EXPECT_EQ(m.EntryText(), c.entry) << c.typed;
        EXPECT_EQ(m.Note(), c.note) << c.typed;
    }
}

TEST_F(Lookup, DefinitionsModuleLooksUpHeadwords) {
    Build("en.ovd", kEnglish, kEnglish,
          {"dog [n.] =>= a domesticated carnivorous mammal", "dog [v.] =>= to follow closely",
           "cat [n.] =>= a small feline"});
    set.SetActivePair(kEnglish, kEnglish);
    MergedCursor m = set.Find("dog", kEnglish);
    EXPECT_EQ(Walk(m, 4), (std::vector<Line>{{false, "dog", "v."},
                                             {true, "to follow closely", ""},
                                             {false, "dog", "n."},
                                             {true, "a domesticated carnivorous mammal", ""}}));
    // Definitions are not headwords.
    EXPECT_TRUE(set.Find("mammal", kEnglish).AtEnd());
}

// A phrase lands on the first entry filed under its first keyword that holds it all, or
// on that keyword when none does; long runs under the first keyword are crossed through
// the phrase's other keywords, with the same result as walking the whole run.
TEST_F(Lookup, PhrasesLandOnTheFirstEntryHoldingThem) {
    std::vector<std::string> first, second;
    for (int i = 0; i < 600; ++i) {
        const std::string w =
            std::string("sa") + char('a' + i / 26 % 26) + char('a' + i % 26) + "o";
        (i % 3 ? first : second).push_back(w + " = x" + std::to_string(i));
    }
    for (const char* line :
         {"sa tree = arbre", "sawwo visa green = visa vert", "saxxo green = vert",
          "sayyo visa the end = la fin", "sazzo visa the cat = le chat", "sb zq = non"})
        first.push_back(line);
    second.push_back("saxxo green = vert clair");
    second.push_back("satto visa black tree = arbre noir");
    Build("ef.ovd", kEnglish, kFrench, first);
    Build("ef2.ovd", kEnglish, kFrench, second);
    set.SetActivePair(kEnglish, kFrench);

    // The result as the whole run gives it.
    auto walked = [&](const char* text) {
        const std::vector<Keyword> keywords = ExtractKeywords(text, kEnglish);
        MergedCursor m = set.Find(keywords[0].word, kEnglish);
        for (MergedCursor w = m; !w.AtEnd() && BeginsWithFolded(keywords[0].word, w.ItemWord());
             w.NextEntry())
            if (FindFolded(text, w.EntryText().c_str()) != kNotFound) return w;
        return m;
    };
    struct Case {
        const char* typed;
        const char* entry;
    };
    const Case cases[] = {
        {"sa tr", "sa tree"},                    // at the start of the run
        {"sa zq", "sa tree"},                    // no entry holds it: the first keyword
        {"sa gr", "sawwo visa green"},           // inside "visa", before "saxxo green"
        {"saxxo gr", "saxxo green"},             // a short run
        {"sa black t", "satto visa black tree"}, // in the second module only
        {"sa th", "sayyo visa the end"},         // "th" begins a stop word: the run is walked
        {"sa the c", "sazzo visa the cat"},
        {"sa x", "sa tree"}, // one letter is no keyword
        {"sad zq", "sadao"},
    };
    for (const Case& c : cases) {
        MergedCursor m = set.Find(c.typed, kEnglish);
        ASSERT_FALSE(m.AtEnd()) << c.typed;
        EXPECT_EQ(m.EntryText(), c.entry) << c.typed;
        EXPECT_TRUE(m == walked(c.typed)) << c.typed;
    }
}

TEST_F(Lookup, NoOpenModuleGivesAnEmptyCursor) {
    EXPECT_TRUE(set.Find("x", kEnglish).IsEmpty());
    Build("a.ovd", kEnglish, kFrench, {"a = b"});
    set.SetActivePair(kEnglish, kGerman);
    MergedCursor m = set.Find("a", kEnglish);
    EXPECT_TRUE(m.IsEmpty());
    m.Next();
    m.Previous();
    EXPECT_TRUE(m.IsEmpty());
}

// The merged cursor against a plain model: every index item of every module, sorted by
// entry order, equal keys merged with the union of their translations.
TEST_F(Lookup, MergedWalkMatchesASortedModel) {
    std::mt19937 rng(7);
    const char* syllables[] = {"ka", "lo", "mi", "\xE9t", "ra", "Su", "ne", "pi", "\xC0u", "to"};
    auto word = [&] {
        std::string w;
        int n = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < n; ++i) w += syllables[rng() % 10];
        return w;
    };
    const char* notes[] = {"", "n.", "v.", "adj."};
    struct Entry {
        std::string text, note;
        std::set<std::pair<std::string, std::string>> translations;
    };
    std::vector<std::vector<std::string>> modules(3);
    for (int i = 0; i < 400; ++i) {
        std::string head = word();
        if (rng() % 5 == 0) head += " " + word();
        std::string note = notes[rng() % 4];
        std::string tr = word();
        std::string line = head + (note.empty() ? "" : " [" + note + "]") + " = " + tr;
        modules[rng() % 3].push_back(line);
        if (rng() % 6 == 0) modules[rng() % 3].push_back(line); // the same line in two modules
    }
    for (int k = 0; k < 3; ++k) Build("m" + std::to_string(k) + ".ovd", kEnglish, kFrench, modules[k]);
    set.SetActivePair(kEnglish, kFrench);

    // Model of index A.
    struct Item {
        EntryKey key;
        std::set<std::string> translations;
    };
    std::vector<Item> items;
    for (std::size_t k = 0; k < 3; ++k) {
        LanguageModule* m = set.ModuleOfPair(kEnglish, kFrench, k);
        for (std::uint32_t p = m->Header().offsetA; p < m->Header().offsetB; p += 4) {
            Item it;
            MakeItemKey(*m, p, it.key);
            std::uint32_t r = m->ItemRecord(p);
            for (int j = 0; j < m->LinkCount(r); ++j) it.translations.insert(m->Text(m->Link(r, j)));
            items.push_back(std::move(it));
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return KeyBefore(a.key, b.key); });
    std::vector<Line> model;
    for (std::size_t i = 0; i < items.size();) {
        std::set<std::string> tr;
        std::size_t j = i;
        for (; j < items.size() && KeyEqual(items[j].key, items[i].key); ++j)
            tr.insert(items[j].translations.begin(), items[j].translations.end());
        model.push_back({false, items[i].key.text, items[i].key.note});
        for (const std::string& t : tr) model.push_back({true, t, ""});
        i = j;
    }
    EXPECT_EQ(Walk(set.Begin(kEnglish), 100000), model);

    // Find lands on an entry filed under a word that begins with the typed one, or, when
    // there is none, where that word would be.
    for (int q = 0; q < 200; ++q) {
        std::string typed = word().substr(0, 1 + rng() % 4);
        MergedCursor m = set.Find(typed.c_str(), kEnglish);
        bool any = std::any_of(items.begin(), items.end(),
                               [&](const Item& it) { return BeginsWithFolded(typed.c_str(), it.key.word); });
        if (any) {
            ASSERT_FALSE(m.AtEnd()) << typed;
            EXPECT_TRUE(BeginsWithFolded(typed.c_str(), m.ItemWord())) << typed;
            // Nothing filed under a matching word comes before it.
            MergedCursor before = m;
            before.StartOfEntry();
            if (!(before == m) && !before.OnSubLine()) {
                EXPECT_FALSE(BeginsWithFolded(typed.c_str(), before.ItemWord()) &&
                             !BeginsWithExact(typed.c_str(), m.ItemWord()))
                    << typed;
            }
        }
    }
}

// A stop word is never a word an entry is filed under: typing it lands on the next word
// that begins with it, not on a phrase that holds it.
TEST_F(Lookup, StopWordsOfEachLanguageFileNothing) {
    struct Case {
        LanguageCode language;
        std::vector<std::string> lines; // English on the left
        const char* typed;
        const char* entry;
    };
    const Case cases[] = {
        {kEnglish, {"piece of cake = du g\xE2teau", "often = souvent"}, "of", "often"},
        {kFrench, {"railway = chemin de fer", "dessert = dessert"}, "de", "dessert"},
        {kSpanish, {"weekend = fin de semana", "finger = dedo"}, "de", "dedo"},
        {kGerman, {"man of the world = Mann von Welt", "before = vor"}, "von", "vor"},
        {kItalian, {"iron = ferro da stiro", "dice = dado"}, "da", "dado"},
        {kPortuguese, {"weekend = fim de semana", "finger = dedo"}, "de", "dedo"},
        // No stop words: the phrase is filed under each of its words.
        {kNorwegian, {"home sweet home = hus og hjem", "cheese = ost"}, "og", "hus og hjem"},
    };
    for (const Case& c : cases) {
        const LanguageCode second = c.language == kEnglish ? LanguageCode(kFrench) : c.language;
        Build("m" + std::to_string(c.language) + ".ovd", kEnglish, second, c.lines);
        set.SetActivePair(kEnglish, second);
        MergedCursor m = set.Find(c.typed, c.language);
        ASSERT_FALSE(m.AtEnd()) << c.typed;
        EXPECT_EQ(m.EntryText(), c.entry) << c.typed << " in language " << c.language;
    }
}

// Where typing lands among case variants and phrases, and the order of the entries filed
// under one word: one-word entries first, then by the position of the word in the entry,
// then by text; a capital word after every entry of the lower-case one.
TEST_F(Lookup, TypingLandsOnTheEntryAUserExpects) {
    Build("ef.ovd", kEnglish, kFrench,
          {"Apple = Apple", "apple [n.] = pomme [n.f.]", "apply [v.] = appliquer [v.]",
           "to break the ice = rompre la glace", "black ice = verglas [n.m.]",
           "ice age = p\xE9riode glaciaire", "ice [n.] = glace [n.f.]",
           "Ice Age = L'\xC2ge de glace", "on thin ice = sur la corde raide",
           "thin ice = glace mince", "ice-cold = glac\xE9", "ice cream = glace [n.f.]"});
    set.SetActivePair(kEnglish, kFrench);
    EXPECT_EQ(Entries(set.Find("ice", kEnglish), 9),
              (std::vector<std::string>{"ice", "ice age", "ice cream", "black ice", "thin ice",
                                        "on thin ice", "to break the ice", "Ice Age", "ice-cold"}));
    struct Case {
        const char* typed;
        const char* entry;
    };
    const Case cases[] = {
        {"apple", "apple"},
        {"APPLE", "apple"}, // no entry in this case: the first of the word's run
        {"aPPLE", "apple"},
        {"APPL", "apple"},
        {"Apple", "Apple"},
        {"ICE", "ice"},
        {"Ice", "ice"}, // the word itself before a longer entry in the typed case
        {"ice age", "ice age"},
        {"ICE AGE", "ice age"},
        {"Ice Age", "Ice Age"},
        {"Break The Ice", "to break the ice"},
        {"BREAK THE ICE", "to break the ice"},
        {"the ice", "to break the ice"},
        {"THIN ICE", "thin ice"},
        {"on thin ice", "on thin ice"},
        {"cream", "ice cream"},
        {"ice c", "ice cream"},
    };
    for (const Case& c : cases) {
        MergedCursor m = set.Find(c.typed, kEnglish);
        ASSERT_FALSE(m.AtEnd()) << c.typed;
        EXPECT_EQ(m.EntryText(), c.entry) << c.typed;
    }
}

// A module far larger than what is read when it opens, opened afresh for every walk and
// lookup so that records are read from pages not loaded yet, against a sorted list of the
// same entries.
TEST_F(Lookup, LargeModuleOpenedAfreshMatchesASortedList) {
    std::mt19937 rng(11);
    const char* syllables[] = {"ka", "lo", "mi",    "\xE9t", "ra",  "Su",
                               "ne", "pi", "\xC0u", "to",    "bre", "\xFCn"};
    auto word = [&] {
        std::string w;
        int n = 2 + static_cast<int>(rng() % 4);
        for (int i = 0; i < n; ++i)
            w += syllables[rng() % 12];
        return w;
    };
    // One word per entry and one translation each way, so that the order is the words'.
    std::set<std::string> english, french;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> lines;
    while (pairs.size() < 8000) {
        std::string e = word(), f = word() + "e";
        if (!english.insert(e).second || !french.insert(f).second) continue;
        pairs.emplace_back(e, f);
        lines.push_back(e + " = " + f);
    }
    std::string path = dir.File("big.ovd");
    BuildModule(path, kEnglish, kFrench, lines);
    ASSERT_GT(std::filesystem::file_size(path), 4u * 40960u); // several times what opening reads

    auto before = [](const std::string& a, const std::string& b) {
        int folded = CompareFolded(a.c_str(), b.c_str());
        return folded != 0 ? folded < 0 : CompareExact(a.c_str(), b.c_str()) < 0;
    };
    struct Side {
        LanguageCode language;
        std::vector<std::pair<std::string, std::string>> sorted; // entry, translation
    };
    Side sides[2] = {{kEnglish, pairs}, {kFrench, {}}};
    for (const auto& [e, f] : pairs)
        sides[1].sorted.emplace_back(f, e);
    for (Side& s : sides)
        std::sort(s.sorted.begin(), s.sorted.end(),
                  [&](const auto& a, const auto& b) { return before(a.first, b.first); });

    auto fresh = [&](ModuleSet& s) {
        ASSERT_TRUE(s.Add(path));
        s.SetActivePair(kEnglish, kFrench);
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.language == kEnglish ? "English" : "French");
        std::vector<Line> model;
        for (const auto& [entry, translation] : side.sorted) {
            model.push_back({false, entry, ""});
            model.push_back({true, translation, ""});
        }
        ModuleSet walked;
        fresh(walked);
        EXPECT_EQ(Walk(walked.Begin(side.language), 100000), model);

        for (int q = 0; q < 100; ++q) {
            const auto& [entry, translation] = side.sorted[rng() % side.sorted.size()];
            // The whole word, or its first letters, which land on the first entry that
            // begins with them.
            std::string typed = q % 2 ? entry : entry.substr(0, 2 + rng() % 3);
            auto first = std::find_if(side.sorted.begin(), side.sorted.end(), [&](const auto& p) {
                return BeginsWithFolded(typed.c_str(), p.first.c_str());
            });
            if (typed == entry)
                first = std::find_if(side.sorted.begin(), side.sorted.end(),
                                     [&](const auto& p) { return p.first == entry; });
            ModuleSet s;
            fresh(s);
            EXPECT_EQ(Walk(s.Find(typed.c_str(), side.language), 2),
                      (std::vector<Line>{{false, first->first, ""}, {true, first->second, ""}}))
                << typed;
        }
        // Past the last entry.
        ModuleSet s;
        fresh(s);
        EXPECT_TRUE(s.Find("\xFF\xFF", side.language).AtEnd());
    }
}

} // namespace
} // namespace ov
