#include "tools/DingImporter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov {
namespace {

// The lines written for entries of the database, each imported after all of them were learnt.
std::string Import(std::initializer_list<const char*> entries) {
    DingImporter importer;
    std::vector<DingEntry> parsed;
    for (const char* text : entries) {
        auto e = importer.Parse(text);
        EXPECT_TRUE(e) << text;
        if (!e) continue;
        importer.Learn(*e);
        parsed.push_back(std::move(*e));
    }
    std::ostringstream out;
    SourceWriter writer(out);
    for (const DingEntry& e : parsed)
        importer.Write(e, writer);
    return out.str();
}

TEST(DingImporter, TheHeadwordIsTheWordAndItsQualifiersStandBesideTheTranslation) {
    // Real entries of the database and the lines written for them (Windows-1252).
    const std::pair<const char*, const char*> cases[] = {
        // Domain labels and remarks qualify the sense: each side shows them before the
        // other's text, which keeps its own; the headwords are the plain words.
        {"Hand\n {f} [anat.]\n   hand\n",
         "hand [n.] =>= Hand (anat.) [f.]\n(anat.) hand [n.] =<= Hand [f.]\n"},
        {"rot\n {adj} (Farbe)\n   red (colour)\n",
         "red [adj.] =>= (colour) rot (Farbe) [adj.]\n(Farbe) red (colour) [adj.] =<= rot "
         "[adj.]\n"},
        {"T\xC3\xBCre\n {f} (zu etw.) [constr.]\n   door (to sth.)\n",
         "door [n.] =>= (to sth.) T\xFCre (zu etw.) (constr.) [f.]\n"
         "(zu etw.) (constr.) door (to sth.) [n.] =<= T\xFCre [f.]\n"},
        {"Absender\n {m} /Abs./\n   sender\n",
         "sender [n.] =>= Absender (Abs.) [m.]\n(Abs.) sender [n.] =<= Absender [m.]\n"},
        // Register and region labels alike; a phrase keeps its "to".
        {"gehen\n [ugs.] {vi} [adm.] [pol.]\n   to stand down [Br.]; to step down [Am.] (as sb.)\n",
         "to stand down [v.] =>= (Br.) gehen (ugs.) (adm.) (pol.) [v.]\n"
         "(ugs.) (adm.) (pol.) to stand down (Br.) [v.] =<= gehen [v.]\n"
         "to step down [v.] =>= (as sb.) (Am.) gehen (ugs.) (adm.) (pol.) [v.]\n"
         "(ugs.) (adm.) (pol.) to step down (as sb.) (Am.) [v.] =<= gehen [v.]\n"},
        // Irregular forms go to a forms line; a verb of one word loses its "to".
        {"gehen\n {vi}\n   to go {went; gone}; to walk\n",
         "go [v.] =>= {FORMS:} went, gone\ngo [v.] =>= gehen [v.]\n"
         "go (went, gone) [v.] =<= gehen [v.]\nwalk [v.] = gehen [v.]\n"},
        {"absetzen\n {vt}\n   to sell {sold; sold} (to sb.; in a country)\n",
         "sell [v.] =>= {FORMS:} sold, sold\n"
         "sell [v.] =>= (to sb.; in a country) absetzen [v.]\n"
         "sell (sold, sold) (to sb.; in a country) [v.] =<= absetzen [v.]\n"},
        {"beweisen\n {vt}\n   to prove {proved; proved, proven}\n",
         "prove [v.] =>= {FORMS:} proved; proved, proven\nprove [v.] =>= beweisen [v.]\n"
         "prove (proved; proved, proven) [v.] =<= beweisen [v.]\n"},
        // Exclamations keep their "!" but rank after the word.
        {"melke!\n\n   milk!\n", "milk! [interj.] = melke! [interj.]\n"},
        {"Mann!\n\n   Strewth! [Br.] [slang]\n",
         "Strewth! [interj.] =>= (Br.) (slang) Mann! [interj.]\n"
         "Strewth! (Br.) (slang) [interj.] =<= Mann! [interj.]\n"},
        {"Hand aufs Herz!\n\n   Cross your heart!\n", "Cross your heart! = Hand aufs Herz!\n"},
        // The conversion cut "Eisen(III)-…" at its parenthesis; it is glued back, and a
        // combining form ranks after the word.
        {"Eisen\n (III)-\xE2\x80\xA6\n   of trivalent iron; ferric\n",
         "of trivalent iron = Eisen(III)-\x85 [pref.]\nferric = Eisen(III)-\x85 [pref.]\n"},
        {"Eisen\n (II,III)-oxid {n}\n   ferrosoferric oxide\n",
         "ferrosoferric oxide [n.] = Eisen(II,III)-oxid [n.]\n"},
        // A leading remark ("(chemischer) Abbau") was moved behind the word.
        {"Abbau\n (chemischer){m}\n   degradation (of sth.)\n",
         "degradation [n.] =>= (of sth.) Abbau (chemischer) [m.]\n"
         "(chemischer) degradation (of sth.) [n.] =<= Abbau [m.]\n"},
        // Grammar inside a phrase goes, the phrase and its inner remarks stay.
        {"Mann\n {m} f\xC3\xBCr die Baub\xC3\xBChne\n   set builder\n",
         "set builder [n.] = Mann f\xFCr die Baub\xFChne [m.]\n"},
        {"Abbau\n {m} (von Sand, Kies, Steinen) im Tagebau\n   quarrying\n",
         "quarrying [n.] = Abbau (von Sand, Kies, Steinen) im Tagebau [m.]\n"},
        {"Abseitstore\n {pl}\n   offside goals\n", "offside goals [n. pl.] = Abseitstore [pl.]\n"},
        {"mit\n {prp; +Dat.}\n   with\n",
         "with [prep.] =>= mit (+Dat.) [pr\xE4p.]\n(+Dat.) with [prep.] =<= mit [pr\xE4p.]\n"},
        // The translation wraps onto unindented lines; search hints go.
        {"Abfalltonne\n {f}\n   bin container; dustbin [Br.] (with lid); garbage can\n[Am.] "
         "<garbage-can>\n",
         "bin container [n.] = Abfalltonne [f.]\n"
         "dustbin [n.] =>= (with lid) (Br.) Abfalltonne [f.]\n"
         "dustbin (with lid) (Br.) [n.] =<= Abfalltonne [f.]\n"
         "garbage can [n.] =>= (Am.) Abfalltonne [f.]\n"
         "garbage can (Am.) [n.] =<= Abfalltonne [f.]\n"},
        {"Haus\xE2\x80\xA6\n\n   domestic; household\n",
         "domestic = Haus\x85 [pref.]\nhousehold = Haus\x85 [pref.]\n"},
        {"\xE2\x80\xA6haus\n {n}\n   \xE2\x80\xA6house\n",
         "\x85house [suff.] = \x85haus [suff.]\n"},
        {"Fenster\n {n} {n}\n   sender\xE2\x80\x99s window\n",
         "sender\x92s window [n.] = Fenster [n.]\n"},
    };
    for (const auto& [entry, lines] : cases)
        EXPECT_EQ(Import({entry}), lines) << entry;
}

TEST(DingImporter, TextsBorrowTheGrammarOtherEntriesGiveThem) {
    // "arbeiten" and "etw. kaufen" come without grammar; "to go" and "to buy sth." are
    // verbs in the other entries. A verb phrase's verb is an entry of its own.
    EXPECT_EQ(
        Import({"gehen\n {vi}\n   to go {went; gone}\n", "arbeiten\n\n   to go {went; gone}\n",
                "erstehen\n {vt}\n   to buy sth. {bought; bought}\n",
                "etw. kaufen\n\n   to buy sth. {bought; bought}\n"}),
        "go [v.] =>= {FORMS:} went, gone\ngo [v.] =>= gehen [v.]\n"
        "go (went, gone) [v.] =<= gehen [v.]\n"
        "go [v.] =>= arbeiten [v.]\ngo (went, gone) [v.] =<= arbeiten [v.]\n"
        "to buy sth. [v.] =>= {FORMS:} bought, bought\n"
        "buy [v.] =>= {FORMS:} bought, bought\n"
        "to buy sth. [v.] =>= erstehen [v.]\n"
        "to buy sth. (bought, bought) [v.] =<= erstehen [v.]\n"
        "buy [v.] =>= erstehen [v.]\n"
        "to buy sth. [v.] =>= etw. kaufen [v.]\n"
        "to buy sth. (bought, bought) [v.] =<= etw. kaufen [v.]\n"
        "to buy sth. (bought, bought) [v.] =<= kaufen [v.]\n"
        "buy [v.] =>= etw. kaufen [v.]\n");
    // Nothing is borrowed where the entries disagree, nor a "to" dropped without a verb.
    EXPECT_EQ(
        Import({"datieren\n {vt}\n   to date\n", "bis dato\n [adm.] {adv}\n   so far; to date\n",
                "bis heute\n\n   until this day; to date\n"}),
        "date [v.] = datieren [v.]\n"
        "so far [adv.] =>= bis dato (adm.) [adv.]\n(adm.) so far [adv.] =<= bis dato [adv.]\n"
        "to date [adv.] =>= bis dato (adm.) [adv.]\n"
        "(adm.) to date [adv.] =<= bis dato [adv.]\n"
        "until this day = bis heute\nto date = bis heute\n");
}

TEST(DingImporter, MalformedOrUnwritableEntriesAreCountedNotWritten) {
    DingImporter importer;
    for (const char* bad : {"", "Kopf\n {m}\n", "\n\n   \n", "Kopf\n {m}\n   ; ;\n",
                            "Kopf\n {m}\n   [coll.]\n", "Alpha\n {n}\n   \xCE\xB1\n"})
        EXPECT_FALSE(importer.Parse(bad)) << bad;
    EXPECT_EQ(importer.counts.Get("malformed entries skipped"), 5u);
    EXPECT_EQ(importer.counts.Get("entries dropped (no Windows-1252 form)"), 1u);

    std::ostringstream out;
    SourceWriter writer(out);
    auto e = importer.Parse("Gleichung\n {f}\n   a = b\n");
    ASSERT_TRUE(e);
    importer.Write(*e, writer);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(writer.rejected, 1u);
}

} // namespace
} // namespace ov
