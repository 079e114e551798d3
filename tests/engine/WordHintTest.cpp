// The form index (writer, reader, the folder's set), the hint's verbs and headword check,
// and the misspelling suggestions, over small indexes and modules built here.

#include "Fixture.h"
#include "engine/FormHint.h"
#include "engine/FormIndex.h"
#include "engine/FormIndexSet.h"
#include "engine/FormIndexWriter.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "engine/Suggester.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

namespace ov {
namespace {

// Builds a French index whose cases exercise what the writer keeps or drops: a repeated reading, a
// blank-padded accented form, and empty or "-" forms. Tense labels are set for each language
// separately, and a later French label for tense 2 must not replace the first.
FormIndexWriter SmallIndex() {
    FormIndexWriter w(kFrench);
    w.Add("suis", "\xEAtre", 2, 1);
    w.Add("suis", "suivre", 2, 1);
    w.Add("suis", "suivre", 2, 2);
    w.Add("suis", "suivre", 2, 2); // given twice, kept once
    w.Add("allions", "aller", 3, 4);
    w.Add("allions", "aller", 6, 4);
    w.Add("allions", "allier", 2, 4);
    w.Add("  \xC9t\xE9 ", "\xEAtre", 40, 0); // folded, blanks dropped
    w.Add("-", "aller", 9, 1);               // no form
    w.Add("", "aller", 9, 1);
    w.SetTenseLabel(kEnglish, 2, "Present");
    w.SetTenseLabel(kFrench, 2, "Pr\xE9sent");
    w.SetTenseLabel(kFrench, 2, "ignored: the first label stays");
    w.SetTenseLabel(kEnglish, 3, "Imperfect");
    w.SetTenseLabel(kEnglish, 6, "Present Subjunctive");
    w.SetTenseLabel(kFrench, 40, "Participe pass\xE9");
    w.SetPersonLabel(2, 1, "je");
    return w;
}

// When the bytes are refused, the failure is recorded and an empty index is returned, so the test
// goes on to fail on its own checks instead of dereferencing a missing value.
FormIndex Read(const FormIndexWriter& w) {
    Result<FormIndex> index = FormIndex::FromBytes(w.Bytes());
    EXPECT_TRUE(index) << index.Message();
    return index ? std::move(*index) : FormIndex();
}

// The lookup folds case and accents and trims blanks the way the writer does. It matches whole
// forms only, so "sui" and "suiss" find nothing. The repeated "suivre" reading with tense 2 and
// person 2 appears once.
TEST(FormIndex, FindsEveryReadingOfAFoldedForm) {
    const FormIndex index = Read(SmallIndex());
    EXPECT_EQ(index.Language(), kFrench);
    struct Case {
        const char* word;
        std::vector<std::tuple<std::string, int, int>> readings;
    } const cases[] = {
        {"suis", {{"\xEAtre", 2, 1}, {"suivre", 2, 1}, {"suivre", 2, 2}}},
        {"SUIS", {{"\xEAtre", 2, 1}, {"suivre", 2, 1}, {"suivre", 2, 2}}},
        {" allions ", {{"aller", 3, 4}, {"aller", 6, 4}, {"allier", 2, 4}}},
        {"ete", {{"\xEAtre", 40, 0}}},
        {"\xC9t\xE9", {{"\xEAtre", 40, 0}}},
        {"sui", {}},
        {"suiss", {}},
        {"-", {}},
        {"", {}},
        {"zzz", {}},
        {"a", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<std::string, int, int>> got;
        for (const FormReading& r : index.Find(c.word))
            got.emplace_back(std::string(r.verb), r.tense, r.person);
        EXPECT_EQ(got, c.readings) << c.word;
    }
}

// A label missing in the asked language falls back to English, so German tense 3 gives
// "Imperfect". With neither label set, the result is empty. Person labels take no language and are
// empty when unset.
TEST(FormIndex, LabelsFallBackToEnglish) {
    const FormIndex index = Read(SmallIndex());
    EXPECT_EQ(index.TenseLabel(kFrench, 2), "Pr\xE9sent");
    EXPECT_EQ(index.TenseLabel(kEnglish, 2), "Present");
    EXPECT_EQ(index.TenseLabel(kGerman, 3), "Imperfect");
    EXPECT_EQ(index.TenseLabel(kEnglish, 40), "");
    EXPECT_EQ(index.PersonLabel(2, 1), "je");
    EXPECT_EQ(index.PersonLabel(2, 2), "");
}

TEST(FormIndex, AnEmptyIndexFindsNothing) {
    const FormIndex index = Read(FormIndexWriter(kGerman));
    EXPECT_TRUE(index.Empty());
    EXPECT_TRUE(index.Find("ging").empty());
}

// Writes v little-endian into the four bytes starting at offset at. The vector must already be
// long enough, since indexing does not grow it.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Each row damages its own copy of a valid file and expects FromBytes to refuse it with a
// non-empty reason. The header fields patched here are at offsets 4, 8 and 20, and the verb table
// starts at 32.
TEST(FormIndex, ADamagedFileIsRefusedWithAReason) {
    const std::vector<std::uint8_t> good = SmallIndex().Bytes();
    // verbs at 32: 3 of them; forms at 44: 3 (allions, ete, suis); readings follow.
    const std::size_t forms = 32 + 4 * 3;
    // Form entries are 8 bytes each, so three forms end at 68, where the readings begin.
    const std::size_t readings = forms + 8 * 3;
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    } const cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"header cut", [](auto& b) { b.resize(20); }},
        {"last byte cut", [](auto& b) { b.pop_back(); }},
        {"byte added", [](auto& b) { b.push_back(0); }},
        {"magic", [](auto& b) { b[0] = 'X'; }},
        {"version", [](auto& b) { PutU32(b, 4, 2); }},
        {"language 0", [](auto& b) { PutU32(b, 8, 0); }},
        {"language 99", [](auto& b) { PutU32(b, 8, 99); }},
        {"huge count", [](auto& b) { PutU32(b, 20, 0xFFFFFFFF); }},
        {"pool not ended", [](auto& b) { b.back() = 'x'; }},
        {"verb outside the pool", [](auto& b) { PutU32(b, 32, 0x7FFFFFFF); }},
        {"forms out of order",
         [=](auto& b) {
             // Swaps the first 4 bytes of form entry 0 with those of entry 1, so the forms are no
             // longer in their stored order.
             std::swap_ranges(b.begin() + forms, b.begin() + forms + 4, b.begin() + forms + 8);
         }},
        {"first reading beyond", [=](auto& b) { PutU32(b, forms + 4 + 8 * 2, 1000); }},
        {"reading of no verb", [=](auto& b) { PutU32(b, readings, 3); }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        Result<FormIndex> index = FormIndex::FromBytes(bytes);
        ASSERT_FALSE(index) << c.what;
        EXPECT_FALSE(index.Message().empty()) << c.what;
    }
}

// For every byte position, three flips are tried: the lowest bit, the highest bit and all bits. A
// file that still passes validation must answer lookups and label requests, and no verb it returns
// may be longer than the file.
TEST(FormIndex, EveryFlippedByteIsRefusedOrReadsSafely) {
    const std::vector<std::uint8_t> good = SmallIndex().Bytes();
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            std::vector<std::uint8_t> bytes = good;
            bytes[i] ^= mask;
            Result<FormIndex> index = FormIndex::FromBytes(bytes);
            if (!index) continue;
            // Whatever survives the checks must answer without reading outside the file.
            for (const char* w : {"suis", "allions", "ete", "zz"})
                for (const FormReading& r : index->Find(w))
                    EXPECT_LE(r.verb.size(), good.size());
            (void)index->TenseLabel(kFrench, 2);
        }
    }
}

// Sets up three files: a good French index, a German index saved under the Spanish name, and a
// garbage Italian file. Repeated Get calls must return the same pointer. A missing language gives
// null with no problem text. A wrong or unreadable file gives null with a problem naming the cause
// or the file, and the codes 0 and kLastLanguage + 1 give null.
TEST(FormIndexSet, ReadsOnceAndReportsADamagedFile) {
    test::TempDir dir;
    ASSERT_TRUE(SmallIndex().Save(dir.File("french.ovf")));
    FormIndexWriter german(kGerman);
    german.Add("ging", "gehen", 3, 1);
    ASSERT_TRUE(german.Save(dir.File("spanish.ovf"))); // a file under another name
    std::ofstream(dir.File("italian.ovf")) << "garbage";

    FormIndexSet set(dir.Path());
    ASSERT_NE(set.Get(kFrench), nullptr);
    EXPECT_EQ(set.Get(kFrench), set.Get(kFrench));
    EXPECT_EQ(set.Get(kGerman), nullptr); // none
    EXPECT_TRUE(set.Problem(kGerman).empty());
    EXPECT_EQ(set.Get(kSpanish), nullptr);
    EXPECT_NE(set.Problem(kSpanish).find("another language"), std::string::npos);
    EXPECT_EQ(set.Get(kItalian), nullptr);
    EXPECT_NE(set.Problem(kItalian).find("italian.ovf"), std::string::npos);
    EXPECT_EQ(set.Get(0), nullptr);
    EXPECT_EQ(set.Get(kLastLanguage + 1), nullptr);
    EXPECT_EQ(FormIndexSet::FileName(kPortuguese), "portuguese.ovf");
}

// Readings are grouped by verb, and each tense label appears once in the chosen language, joined
// with ", ". Both "suivre" readings share tense 2, so "Présent" appears once. A tense with no
// label in that language or in English adds nothing, which leaves "être: " for the participle.
TEST(FormHint, VerbsOfFormNameEachVerbOnceWithItsForms) {
    const FormIndex index = Read(SmallIndex());
    auto text = [&](const char* word, LanguageCode labels) {
        std::string out;
        for (const VerbOfForm& v : VerbsOfForm(index, word, labels))
            out += (out.empty() ? "" : "; ") + v.verb + ": " + v.forms;
        return out;
    };
    EXPECT_EQ(text("allions", kEnglish), "aller: Imperfect, Present Subjunctive; allier: Present");
    EXPECT_EQ(text("suis", kFrench), "\xEAtre: Pr\xE9sent; suivre: Pr\xE9sent");
    EXPECT_EQ(text("\xE9t\xE9", kEnglish), "\xEAtre: "); // no English name for the participle
    EXPECT_EQ(text("nothing", kEnglish), "");
}

// Loads a module of near-neighbour English headwords (house, hose, horse, mouse) and multi-word
// entries into a ModuleSet, then makes English to French the active pair.
class WordHintModule : public ::testing::Test {
protected:
    void SetUp() override {
        test::BuildModule(dir_.File("en-fr.ovd"), kEnglish, kFrench,
                          {"house [n.] = maison [n.f.]", "house [n.] = domicile [n.m.]",
                           "house [v.] = loger [v.]", "hose [n.] = tuyau [n.m.]",
                           "horse [n.] = cheval [n.m.]", "mouse [n.] = souris [n.f.]",
                           "to go [v.] = aller [v.]", "going concern [n.] = entreprise [n.f.]",
                           "caf\xE9 [n.] = caf\xE9 [n.m.]", "went away [adj.] = parti [adj.]"});
        ASSERT_TRUE(set_.Add(dir_.File("en-fr.ovd")));
        set_.SetActivePair(kEnglish, kFrench);
    }
    HeadwordMatch Match(const char* text) {
        return MatchHeadwords(set_.Find(text, kEnglish), text);
    }
    std::vector<std::string> Suggestions(const char* word, LanguageCode language = kEnglish) {
        std::vector<std::string> words;
        for (const Suggestion& s : Suggest(set_, word, language))
            words.push_back(s.word);
        return words;
    }

    test::TempDir dir_;
    ModuleSet set_{true};
};

// Exact means an entry's headword equals the text after folding, including the case where the
// headword starts with "to ", as in "to go". Prefix means some headword begins with the text. An
// empty text is neither.
TEST_F(WordHintModule, MatchHeadwordsTellsAnEntryFromAPrefix) {
    struct Case {
        const char* text;
        bool exact;
        bool prefix;
    } const cases[] = {
        {"house", true, true},   {"HOUSE", true, true},   {"cafe", true, true},
        {"go", true, true},                             // "to go"
        {"going", false, true},                         // only "going concern"
        {"hous", false, true},   {"went", false, true}, // only "went away"
        {"hosue", false, false}, {"zebra", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        const HeadwordMatch m = Match(c.text);
        EXPECT_EQ(m.exact, c.exact) << c.text;
        EXPECT_EQ(m.prefix, c.prefix) << c.text;
    }
}

// Suggestions are headwords one swap, drop, addition or replacement away from the typed word.
// "house", which has three entries, comes before "hose", which has one. Words of one letter and
// texts of several words get no suggestions, and the French side is searched when French is asked
// for.
TEST_F(WordHintModule, SuggestsWordsOneEditAwayTheCommonestFirst) {
    struct Case {
        const char* typed;
        std::vector<std::string> expected;
    } const cases[] = {
        {"hosue", {"house", "hose"}},                           // swapped (and hose: one dropped)
        {"huse", {"house", "hose"}},                            // dropped (and hose: one wrong)
        {"housse", {"house"}},                                  // added
        {"hpuse", {"house"}},                                   // wrong
        {"cafw", {"caf\xE9"}},                                  // shown as the index writes it
        {"muose", {"mouse"}},         {"qqqqq", {}}, {"h", {}}, // too short
        {"house boat", {}},                                     // several words
    };
    for (const Case& c : cases)
        EXPECT_EQ(Suggestions(c.typed), c.expected) << c.typed;
    EXPECT_EQ(Suggestions("maisno", kFrench), std::vector<std::string>{"maison"});
}

// The 26 headwords "bat" to "bzt" are all within one edit of "bzt", and the fourth argument of
// Suggest caps the result at 5. A word near none of them gets nothing.
TEST(Suggester, SuggestsAtMostFive) {
    test::TempDir dir;
    std::vector<std::string> lines;
    for (char c = 'a'; c <= 'z'; ++c)
        lines.push_back(std::string("b") + c + "t [n.] = x [n.m.]");
    test::BuildModule(dir.File("m.ovd"), kEnglish, kFrench, lines);
    ModuleSet set(true);
    ASSERT_TRUE(set.Add(dir.File("m.ovd")));
    set.SetActivePair(kEnglish, kFrench);
    EXPECT_EQ(Suggest(set, "xyzw", kEnglish).size(), 0u);
    EXPECT_EQ(Suggest(set, "bzt", kEnglish, 5).size(), 5u);
}

} // namespace
} // namespace ov
