/*
 * Tests two things: how FreeDict entries in dictd text are parsed into headwords, senses,
 * translations, labels and counts, and how FreedictImporter turns them into link lines through a
 * SourceWriter. Each importer test learns entries before writing, from its own direction and,
 * where given, the reverse one. Learning must come first because notes borrowed from other entries
 * and the choice of back links depend on what was learnt. Helpers parse with a failing
 * expectation, split output into lines, and rebuild the translation list each record of a merged
 * pair shows. This lets the checks compare what a reader sees rather than raw lines.
 */
#include "tools/FreedictImporter.h"
#include "tools/DictdDatabase.h"
#include "tools/Qualifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace ov {
namespace {

// Records a test failure when parsing fails and returns a default entry then, so later assertions
// fail instead of dereferencing an empty result.
FreedictEntry Parse(std::string_view text) {
    auto e = ParseFreedictEntry(text);
    EXPECT_TRUE(e) << text;
    return e ? *e : FreedictEntry();
}

// getline drops each newline and yields no empty last element for text ending in "\n", so writer
// output maps one line to one element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// A slash-delimited part after the headword becomes a pronunciation without its slashes; each
// numbered line starts a sense that keeps its number.
TEST(FreedictEntry, NumberedSensesAndPronunciation) {
    FreedictEntry e = Parse("cave /keiv/\n1. grotte\n2. creux\n");
    ASSERT_EQ(e.heads.size(), 1u);
    EXPECT_EQ(e.heads[0].text, "cave");
    EXPECT_EQ(e.heads[0].pronunciations, std::vector<std::string>{"keiv"});
    ASSERT_EQ(e.senses.size(), 2u);
    EXPECT_EQ(e.senses[1].number, 2);
    EXPECT_EQ(e.senses[1].translations[0].text, "creux");
}

// Unnumbered lines after a sense are glosses: they are counted, not translated. Sense 3 has only a
// gloss and so yields no sense, leaving two. The trailing "2." on the second sense's text is cut,
// and the angle brackets give the head's grammar.
TEST(FreedictEntry, GlossesAndGlossOnlySensesAreNotTranslations) {
    FreedictEntry e = Parse("essence /e.s\xC9\x91\xCC\x83s/ /esans/ <n, fem>\n"
                            "1. gasoline, petrol\nCarburant pour automobiles\n"
                            "2. essence 2.\nCe qui fait qu\xE2\x80\x99une chose est\n 3.\n"
                            "Huile aromatique\n");
    EXPECT_EQ(e.heads[0].grammar, "n, fem");
    EXPECT_EQ(e.heads[0].pronunciations.size(), 2u);
    ASSERT_EQ(e.senses.size(), 2u);
    EXPECT_EQ(e.senses[0].translations.size(), 2u);
    EXPECT_EQ(e.senses[1].translations[0].text, "essence"); // without the trailing "2."
    EXPECT_EQ(e.glosses, 3u);
}

// A comma after a headword's pronunciation and grammar starts a further headword; grammar in angle
// brackets after a translation belongs to that translation.
TEST(FreedictEntry, SeveralHeadwordsLabelsAndTranslationGrammar) {
    FreedictEntry nuca = Parse("nuca /n\xCB\x88uka/ <n, f>, cerviz /x/ <n, f>\n"
                               "1. Nacken <n, m>\n2. Genick <n, n>\n");
    ASSERT_EQ(nuca.heads.size(), 2u);
    EXPECT_EQ(nuca.heads[1].text, "cerviz");
    EXPECT_EQ(nuca.senses[0].translations[0].grammar, "n, m");

    // A comma before any pronunciation or grammar belongs to the headword.
    FreedictEntry plano = Parse("plano, plana /a/ /b/ <adj>\nplatt\n");
    ASSERT_EQ(plano.heads.size(), 1u);
    EXPECT_EQ(plano.heads[0].text, "plano, plana");

    // Bracketed labels before the headword are the head's and those opening a sense are the
    // sense's. A parenthesized remark after a comma joins the translation before it, so sense 1
    // keeps one translation. A trailing bracketed label becomes a parenthesized remark.
    FreedictEntry cabra = Parse(" [coloq.]  [Am.] cabra /k/ <n, f>\n"
                                "1.  [Zool.] Ziege <n, f>, (Tier)\n2. Gei\xC3\x9F <n, f> [ugs.]\n");
    EXPECT_EQ(cabra.heads[0].labels, (std::vector<std::string>{"coloq.", "Am."}));
    EXPECT_EQ(cabra.senses[0].labels, std::vector<std::string>{"Zool."});
    ASSERT_EQ(cabra.senses[0].translations.size(), 1u);
    EXPECT_EQ(cabra.senses[0].translations[0].text, "Ziege (Tier)");
    EXPECT_EQ(cabra.senses[1].translations[0].text, "Gei\xC3\x9F (ugs.)");

    // Headwords wrapped in parentheses and separated by commas still give two heads, each without
    // its parentheses.
    FreedictEntry paren = Parse(" (mir\xC3\xB3n /m/ <n, m>),  (mirona /m/ <n, f>)\nGaffer\n");
    ASSERT_EQ(paren.heads.size(), 2u);
    EXPECT_EQ(paren.heads[0].text, "mir\xC3\xB3n");
}

TEST(FreedictEntry, DebrisAndMalformedEntries) {
    // Doubled slashes still give one pronunciation; the stray "}}" line counts as debris and adds
    // no sense.
    FreedictEntry e = Parse("disgiunto //diz\xCB\x88\xCA\xA4unto// <adj>\ncontrapal\n}}\n");
    EXPECT_EQ(e.debris, 1u);
    EXPECT_EQ(e.senses.size(), 1u);
    EXPECT_EQ(e.heads[0].pronunciations.size(), 1u);

    // Empty text, blank lines only, and a line with grammar and a pronunciation but no headword
    // text are all rejected.
    for (const char* bad : {"", "\n\n", "  <n>  /x/\nfoo\n"})
        EXPECT_FALSE(ParseFreedictEntry(bad)) << bad;
    // An entry without translations is no error; it writes nothing.
    EXPECT_TRUE(ParseFreedictEntry("nothing /x/\n"));
}

// The French-English entry for grotte is learnt first, so its grammar and its translations are
// known when cave is written. Each sense gives a numbered forward link; a back link is written
// only where the other direction offers none, as the inline comment below notes.
TEST(FreedictImporter, WritesLinksWithNotesBorrowedFromTheOtherDirection) {
    FreedictImporter importer(kEnglish, kFrench);
    importer.Learn(Parse("grotte /g/ <n, fem>\ncave, grotto\n"), kFrench, kEnglish);
    FreedictEntry cave = Parse("cave /keiv/\n1. grotte\n2. creux\n");
    importer.Learn(cave, kEnglish, kFrench);
    std::ostringstream out;
    SourceWriter writer(out);
    importer.Write(cave, writer);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "cave [n.] =>= {PRON:} [keiv]",
                                    "cave [n.] =>= 1 grotte [n.f.]",
                                    "cave [n.] =>= 2 creux [n.]",
                                    // French-English gives grotte, not creux, its cave.
                                    "cave [n.] =<= creux [n.]",
                                }));
}

// English sorts before French, so the English texts take the left side even though this importer's
// source language is French. Numbered translations link back with =<=, and the plain word links
// forward with =>=.
TEST(FreedictImporter, LeftSideIsTheLowerLanguageCode) {
    FreedictImporter importer(kFrench, kEnglish);
    FreedictEntry e = Parse("essence /e.s\xC9\x91\xCC\x83s/ /esans/ <n, fem>\n"
                            "1. gasoline, petrol\nCarburant\n2. essence\n");
    std::ostringstream out;
    SourceWriter writer(out);
    importer.Write(e, writer);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "{PRON:} [esans] =<= essence [n.f.]",
                                    "1 gasoline [n.] =<= essence [n.f.]",
                                    "gasoline [n.] =>= essence [n.f.]",
                                    "1 petrol [n.] =<= essence [n.f.]",
                                    "petrol [n.] =>= essence [n.f.]",
                                    "2 essence [n.] =<= essence [n.f.]",
                                    "essence [n.] =>= essence [n.f.]",
                                }));
    // Of the two pronunciations only one is written; the other and the gloss line are each counted
    // once under their named counters.
    EXPECT_EQ(importer.counts.Get("pronunciations dropped (no Windows-1252 form)"), 1u);
    EXPECT_EQ(importer.counts.Get("glosses dropped (definitions in the source language)"), 1u);
}

// The head's bracketed labels become a single {USAGE:} line, and sense labels and remarks stay on
// the numbered text. Nothing is learnt here, so back links use only what each entry itself gives.
TEST(FreedictImporter, UsageLabelsRemarksAndDroppedHeadwords) {
    FreedictImporter importer(kSpanish, kGerman);
    std::ostringstream out;
    SourceWriter writer(out);
    importer.Write(Parse(" [coloq.]  [Am.] cabra /k\xCB\x88\x61\xCE\xB2\xC9\xBE\x61/ <n, f>\n"
                         "1.  [Zool.] Ziege <n, f>, (Tier)\n2. Gei\xC3\x9F <n, f> [ugs.]\n"),
                   writer);
    // This headword is counted as having no Windows-1252 form, so its entry writes no line at all.
    importer.Write(
        Parse("\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 /x/ <pn>\nGriechenland\n"), writer);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "cabra [s.f.] =>= {USAGE:} (coloq., Am.)",
                                    "cabra [s.f.] =>= 1 (Zool.) Ziege (Tier) [f.]",
                                    "cabra [s.f.] =<= Ziege [f.]",
                                    "cabra [s.f.] =>= 2 Gei\xDF (ugs.) [f.]",
                                    "cabra [s.f.] =<= Gei\xDF [f.]",
                                }));
    EXPECT_EQ(importer.counts.Get("headwords dropped (no Windows-1252 form)"), 1u);
}

TEST(FreedictImporter, TheHeadwordIsTheWord) {
    // Real entries of the Spanish-German database: a remark on the headword qualifies
    // each translation; a one-word exclamation ranks after the word.
    FreedictImporter importer(kSpanish, kGerman);
    std::ostringstream out;
    SourceWriter writer(out);
    // The remark after the headword's comma is taken off and counted, then shown before the
    // translation on the forward link only.
    importer.Write(Parse("pe\xC3\xB3n, (ajedrez) /pe\xCB\x88on/ /\xCB\x8C\x61x/ <n, m>\n"
                         "Bauer <n, m>\n"),
                   writer);
    // "pah!" is a single word ending in "!" and so gets the exclamation note; "ach was!" is a
    // phrase and gets none.
    importer.Write(Parse("bah! /b\xCB\x88\x61/\nach was!, pah!\n"), writer);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "pe\xF3n [s.m.] =>= {PRON:} [pe'on]",
                                    "pe\xF3n [s.m.] =>= (ajedrez) Bauer [m.]",
                                    "pe\xF3n [s.m.] =<= Bauer [m.]",
                                    "bah! [interj.] =>= {PRON:} [b'a]",
                                    "bah! [interj.] = ach was!",
                                    "bah! [interj.] = pah! [interj.]",
                                }));
    EXPECT_EQ(importer.counts.Get("remarks taken off headwords"), 1u);
}

TEST(FreedictImporter, BothDirectionsLendTheSamePartOfSpeech) {
    // Neither database gives "abash" or "envergonhar" a part of speech; "embara\xE7ar" is a
    // verb in the Portuguese-English one. Both directions must write the same note on
    // each side, or the merged pair shows "abash" and "abash [v.]" apart.
    const char* english =
        "abash /\xC9\x99\x62\xC3\xA6\xCA\x83/\nembara\xC3\xA7\x61r, envergonhar\n";
    const char* portuguese[] = {"envergonhar /x/\nabash, put to shame\n",
                                "embara\xC3\xA7\x61r <v>\nembarrass\n"};
    std::ostringstream en, pt;
    {
        FreedictImporter importer(kEnglish, kPortuguese);
        importer.Learn(Parse(english), kEnglish, kPortuguese);
        for (const char* e : portuguese)
            importer.Learn(Parse(e), kPortuguese, kEnglish);
        SourceWriter writer(en);
        importer.Write(Parse(english), writer);
    }
    {
        FreedictImporter importer(kPortuguese, kEnglish);
        for (const char* e : portuguese)
            importer.Learn(Parse(e), kPortuguese, kEnglish);
        importer.Learn(Parse(english), kEnglish, kPortuguese);
        SourceWriter writer(pt);
        importer.Write(Parse(portuguese[0]), writer);
    }
    // Appending the newline makes the match end at the line's end, so a line carrying a further
    // note after the expected text does not pass.
    auto has = [](const std::string& text, const std::string& line) {
        return text.find(line + "\n") != std::string::npos;
    };
    EXPECT_TRUE(has(en.str(), "abash [v.] = envergonhar [v.]")) << en.str();
    EXPECT_TRUE(has(pt.str(), "abash [v.] = envergonhar [v.]")) << pt.str();
}

// casa is repeated in sense 2 and is written only under sense 1, yet linaje keeps the number 2;
// the unnumbered line after sense 1 is a gloss and writes nothing.
TEST(FreedictImporter, AWordRepeatedInALaterSenseIsShownOnce) {
    FreedictImporter importer(kFrench, kSpanish);
    std::ostringstream out;
    SourceWriter writer(out);
    importer.Write(Parse("maison <n, fem>\n1. casa\nB\xC3\xA2timent\n2. casa, linaje\n"), writer);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "maison [n.f.] =>= 1 casa [s.]",
                                    "maison [n.f.] =<= casa [s.]",
                                    "maison [n.f.] =>= 2 linaje [s.]",
                                    "maison [n.f.] =<= linaje [s.]",
                                }));
}

// The leading "..." marks a suffix and the trailing one a prefix, each noted accordingly. ohne
// takes the entry's adjective note; "entweder ... oder" has its ellipsis inside a phrase and gets
// no note.
TEST(FreedictImporter, CombiningFormsRankAfterEveryWordClass) {
    FreedictImporter importer(kFrench, kGerman);
    std::ostringstream out;
    SourceWriter writer(out);
    importer.Write(Parse("d\xC3\xA9pourvu <adj>\n...los, ohne\n"), writer);
    importer.Write(Parse("hydro... <prefix>\nHydro\xE2\x80\xA6, Wasser\xE2\x80\xA6\n"), writer);
    importer.Write(Parse("ou\nentweder ... oder\n"), writer);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{
                                    "d\xE9pourvu [adj.] = ...los [suff.]",
                                    "d\xE9pourvu [adj.] = ohne [adj.]",
                                    "hydro... [pref.] = Hydro\x85 [pref.]",
                                    "hydro... [pref.] = Wasser\x85 [pref.]",
                                    "ou = entweder ... oder",
                                }));
}

// What each record of a pair shows once the modules of both directions are merged: its
// translations (texts only, duplicates shown once) in the order the lines give them. As in
// the builder, a record that links nowhere is no entry and is absent.
std::map<std::string, std::vector<std::string>> Shown(const std::vector<std::string>& lines) {
    // Records are collected in a std::map, so they are keyed and ordered by text, while each list
    // keeps the order its lines gave.
    std::map<std::string, std::vector<std::string>> shown;
    // Strips one trailing note: "cave [n.]" gives "cave" and "1 grotte [n.f.]" gives "1 grotte". A
    // text that does not end in "]" is kept whole.
    auto textOf = [](std::string t) {
        if (std::size_t note = t.find(" ["); note != std::string::npos && t.back() == ']')
            t.erase(note);
        return t;
    };
    for (const std::string& l : lines) {
        std::string op;
        std::size_t at = std::string::npos;
        // The first marker found decides the link; none of the three contains another, so a line
        // matches at most one of them where it links.
        for (std::string o : {" = ", " =>= ", " =<= "})
            if ((at = l.find(o)) != std::string::npos) {
                op = o;
                break;
            }
        // Lines without a link marker are ignored.
        if (op.empty()) continue;
        std::string left = textOf(l.substr(0, at)), right = textOf(l.substr(at + op.size()));
        // Adds a translation only once, at its first position.
        auto add = [&](const std::string& from, const std::string& to) {
            auto& list = shown[from];
            if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
        };
        // " = " links both ways, =>= only left to right and =<= only right to left. For example,
        // "cave [n.] =<= creux [n.]" adds cave under creux alone.
        if (op != " =<= ") add(left, right);
        if (op != " =>= ") add(right, left);
    }
    return shown;
}

TEST(FreedictImporter, BothDirectionsShowEachTranslationOnceNumberedWhereNumbered) {
    // One pair of databases: the a-b entries, the b-a entries, and the translation lists expected
    // for the records named.
    struct Case {
        const char* name;
        LanguageCode a, b;      // the database a-b and the other direction b-a
        const char* aEntries;   // entries of a-b, separated by "|"
        const char* bEntries;   // entries of b-a
        std::map<std::string, std::vector<std::string>> expected; // records checked
    };
    const Case cases[] = {
        // A numbered text ("1 house") links nowhere, so it is no entry.
        {"one side numbers", kItalian, kEnglish, "casa\n1. house\n2. home",
         "house\ncasa, chiesa|home\ncasa",
         {{"casa", {"1 house", "2 home"}}, {"house", {"casa", "chiesa"}}, {"home", {"casa"}},
          {"1 house", {}}, {"chiesa", {"house"}}}},
        // The other direction has no entry "home": the word still leads back to casa.
        {"the other side lacks a word", kItalian, kEnglish, "casa\n1. house\n2. home",
         "house\ncasa",
         {{"casa", {"1 house", "2 home"}}, {"house", {"casa"}}, {"home", {"casa"}},
          {"2 home", {}}}},
        {"the other side numbers", kEnglish, kFrench, "cave\n1. grotte\n2. creux",
         "grotte\ncave, grotto|creux\ncave",
         {{"cave", {"1 grotte", "2 creux"}}, {"grotte", {"cave", "grotto"}}, {"creux", {"cave"}},
          {"1 grotte", {}}, {"grotto", {"grotte"}}}},
        {"both sides number", kEnglish, kFrench, "cave\n1. grotte\n2. creux",
         "grotte\n1. cave\n2. caverne",
         {{"cave", {"1 grotte", "2 creux"}}, {"grotte", {"1 cave", "2 caverne"}},
          {"creux", {"cave"}}, {"caverne", {"grotte"}}, {"1 grotte", {}}, {"1 cave", {}}}},
        // The other side gives the pair within a single numbered sense (shown plainly).
        {"the other side numbers once", kPortuguese, kEnglish, "casa\n1. house\n2. home",
         "house\n1. casa|home\n1. lar\n2. casa",
         {{"casa", {"1 house", "2 home"}}, {"house", {"casa"}}, {"home", {"1 lar", "2 casa"}},
          {"lar", {"home"}}}},
        // The numbered sense names another word: the plain link stays both ways.
        {"another word numbered", kEnglish, kFrench, "cave\ngrotte",
         "grotte\n1. grotto\n2. cavern",
         {{"cave", {"grotte"}}, {"grotte", {"cave", "1 grotto", "2 cavern"}}}},
        // One numbered sense shows no number: an ordinary link.
        {"a single numbered sense", kSpanish, kEnglish, "casa\n1. house", "house\ncasa",
         {{"casa", {"house"}}, {"house", {"casa"}}}},
        {"only one direction", kEnglish, kItalian, "house\n1. casa\n2. dimora", "",
         {{"house", {"1 casa", "2 dimora"}}, {"casa", {"house"}}, {"dimora", {"house"}},
          {"1 casa", {}}}},
        // Labels and remarks qualify like numbers do: the qualified text is no entry.
        {"one side qualifies", kSpanish, kGerman, "cabra\n[Zool.] Ziege, Gei\xC3\x9F [ugs.]",
         "Ziege\ncabra",
         {{"cabra", {"(Zool.) Ziege", "(Zool.) Gei\xDF (ugs.)"}}, {"Ziege", {"cabra"}},
          {"Gei\xDF", {"cabra"}}, {"(Zool.) Ziege", {}}}},
        {"the other side qualifies", kGerman, kSpanish, "Ziege\ncabra",
         "cabra\n[Zool.] Ziege",
         {{"cabra", {"(Zool.) Ziege"}}, {"Ziege", {"cabra"}}}},
    };
    for (const Case& c : cases) {
        // Splits on "|", one entry per piece; an empty list gives no entries, which is how "only
        // one direction" models a missing database.
        auto entries = [](const char* list) {
            std::vector<FreedictEntry> out;
            std::string_view rest = list;
            while (!rest.empty()) {
                std::size_t bar = rest.find('|');
                out.push_back(Parse(rest.substr(0, bar)));
                // With no bar left, the last piece ends the loop.
                rest = bar == std::string_view::npos ? "" : rest.substr(bar + 1);
            }
            return out;
        };
        std::vector<FreedictEntry> ab = entries(c.aEntries), ba = entries(c.bEntries);
        std::ostringstream out;
        SourceWriter writer(out); // one writer: a line both modules hold counts once
        // The forward pass writes the a-b entries and the backward pass the b-a ones. Each
        // importer learns its own entries and the other direction's before writing only its own,
        // as the two modules of a pair would.
        for (bool forward : {true, false}) {
            FreedictImporter importer(forward ? c.a : c.b, forward ? c.b : c.a);
            const auto& own = forward ? ab : ba;
            const auto& other = forward ? ba : ab;
            for (const FreedictEntry& e : own)
                importer.Learn(e, forward ? c.a : c.b, forward ? c.b : c.a);
            for (const FreedictEntry& e : other)
                importer.Learn(e, forward ? c.b : c.a, forward ? c.a : c.b);
            for (const FreedictEntry& e : own)
                importer.Write(e, writer);
        }
        const auto shown = Shown(Lines(out.str()));
        for (const auto& [record, translations] : c.expected) {
            const auto it = shown.find(record);
            // A record missing from the output compares as an empty list, so an expected {}
            // asserts that the text is no entry.
            EXPECT_EQ(it == shown.end() ? std::vector<std::string>() : it->second, translations)
                << c.name << ": " << record << "\n" << out.str();
        }
        // Cuts a leading sense number followed by a blank ("2 home" gives "home"), then takes
        // SplitQualifiers's word to drop labels and remarks. A plain text comes back unchanged.
        auto unnumbered = [](const std::string& t) {
            std::size_t blank = t.find(' ');
            return SplitQualifiers(t[0] >= '1' && t[0] <= '9' && blank != std::string::npos
                                       ? t.substr(blank + 1)
                                       : t)
                .word;
        };
        // No record shows a word both numbered or qualified and plainly; such a text is no
        // entry, and its word leads back to the record that numbers or qualifies it.
        for (const auto& [record, translations] : shown)
            for (const std::string& t : translations) {
                const std::string word = unnumbered(t);
                // Plain texts are skipped; only numbered or qualified ones are checked below.
                if (word == t) continue;
                // The same record must not also list the bare word.
                EXPECT_EQ(std::count(translations.begin(), translations.end(), word), 0)
                    << c.name << ": " << record << " shows " << t << " twice";
                // The numbered or qualified text itself must not have become a record.
                EXPECT_EQ(shown.count(t), 0u) << c.name << ": " << t << " is an entry";
                // The bare word's record must name this record exactly once, whether plainly or
                // numbered.
                const auto back = shown.find(word);
                EXPECT_TRUE(back != shown.end() &&
                            std::count_if(back->second.begin(), back->second.end(),
                                          [&](const std::string& b) {
                                              return unnumbered(b) == record;
                                          }) == 1)
                    << c.name << ": " << word << " does not lead back to " << record << " once";
            }
    }
}

// Parses every entry of the sample index, learns each, then writes them all: a full pass through
// parser, importer and writer on real data.
TEST(FreedictImporter, WholeSampleDatabase) {
    DictdDatabase db;
    ASSERT_TRUE(db.Open(ORVANDA_TEST_DATA "/tools/sample.index"));
    FreedictImporter importer(kEnglish, kFrench);
    std::vector<FreedictEntry> entries;
    for (std::string_view text : db.Entries()) {
        auto e = ParseFreedictEntry(text);
        ASSERT_TRUE(e) << text;
        importer.Learn(*e, kEnglish, kFrench);
        entries.push_back(*e);
    }
    std::ostringstream out;
    SourceWriter writer(out);
    for (const FreedictEntry& e : entries)
        importer.Write(e, writer);
    std::vector<std::string> lines = Lines(out.str());
    auto has = [&](const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(has("house = maison")) << out.str();
    EXPECT_TRUE(has("ship [n.] = navire [n.m.]")) << out.str();
    EXPECT_TRUE(has("about-face = volte-face")) << out.str();
    EXPECT_TRUE(has("disgiunto [adj.] = contrapal [adj.]")) << out.str();
    // After the whole sample is learnt and written, the importer's entry counter reads 11.
    EXPECT_EQ(importer.counts.Get("entries"), 11u);
    for (const std::string& l : lines) {
        std::string rest = l;
        // The texts, not the link marker, must be free of the database's markup.
        for (std::string op : {" =<= ", " =>= "})
            if (std::size_t at = rest.find(op); at != std::string::npos)
                rest.replace(at, op.size(), " = ");
        EXPECT_EQ(rest.find('/'), std::string::npos) << l;
        EXPECT_EQ(rest.find('<'), std::string::npos) << l;
        // Only the {PRON:} and {USAGE:} prefixes may bring braces; once they are removed, any
        // brace left is markup the parser let through.
        for (std::string prefix : {"{PRON:}", "{USAGE:}"})
            if (std::size_t at = rest.find(prefix); at != std::string::npos)
                rest.erase(at, prefix.size());
        EXPECT_EQ(rest.find_first_of("{}"), std::string::npos) << l;
    }
}

} // namespace
} // namespace ov
