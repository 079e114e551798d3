#include "tools/DingImporter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov {
namespace {

TEST(DingImporter, EntriesBecomeOneLineEach) {
    const std::pair<const char*, const char*> cases[] = {
        {"Absender\n {m} /Abs./\n   sender\n", "sender [n.] = Absender (Abs.) [m.]"},
        // The ";" inside the forms of an irregular verb separates no alternatives.
        {"gehen\n {vi}\n   to go {went; gone}; to walk\n",
         "to go (went, gone) [v.] = gehen [v.]\nto walk [v.] = gehen [v.]"},
        {"gehen\n [ugs.] {vi} [adm.] [pol.]\n   to stand down [Br.]; to step down [Am.] (as sb.)\n",
         "to stand down (Br.) [v.] = gehen (ugs.) (adm.) (pol.) [v.]\n"
         "to step down (Am.) (as sb.) [v.] = gehen (ugs.) (adm.) (pol.) [v.]"},
        // The translation wraps onto unindented lines; search hints go.
        {"Abfalltonne\n {f}\n   bin container; dustbin [Br.] (with lid); rubbish bin\n[Am.] "
         "<garbage-can>\n",
         "bin container [n.] = Abfalltonne [f.]\ndustbin (Br.) (with lid) [n.] = Abfalltonne [f.]\n"
         "rubbish bin (Am.) [n.] = Abfalltonne [f.]"},
        {"Abseitstore\n {pl}\n   offside goals\n", "offside goals [n. pl.] = Abseitstore [pl.]"},
        {"mit\n {prp; +Dat.}\n   with\n", "with [prep.] = mit (+Dat.) [pr\xE4p.]"},
        {"Abwesenheit\n {+Gen.}\n   absence\n", "absence = Abwesenheit (+Gen.)"},
        {"… aber dalli!\n\n   … and pronto!\n", "\x85 and pronto! = \x85 aber dalli!"},
        // Combining forms are noted as such, so that they follow the word itself.
        {"Haus…\n\n   domestic; household\n",
         "domestic = Haus\x85 [pref.]\nhousehold = Haus\x85 [pref.]"},
        {"…haus\n {n}\n   …house\n", "\x85house [suff.] = \x85haus [suff.]"},
        {"Abbau…\n [biol.] {adj}\n   degradation\n",
         "degradation [adj.] = Abbau\x85 (biol.) [pref.]"},
        {"hydro…\n\n   hydro...\n", "hydro... [pref.] = hydro\x85 [pref.]"},
        {"Stra\xC3\x9F"
         "e\n {f}\n   street\n",
         "street [n.] = Stra\xDF"
         "e [f.]"},
        {"Fenster\n {n} {n}\n   sender\xE2\x80\x99s window\n",
         "sender\x92s window [n.] = Fenster [n.]"},
    };
    for (const auto& [entry, line] : cases) {
        DingImporter importer;
        std::ostringstream out;
        SourceWriter writer(out);
        auto e = importer.Parse(entry);
        ASSERT_TRUE(e) << entry;
        importer.Write(*e, writer);
        EXPECT_EQ(out.str(), std::string(line) + "\n") << entry;
    }
}

TEST(DingImporter, MalformedOrUnwritableEntriesAreCountedNotWritten) {
    DingImporter importer;
    for (const char* bad :
         {"", "Kopf\n {m}\n", "\n\n   \n", "Kopf\n {m}\n   ; ;\n", "Alpha\n {n}\n   \xCE\xB1\n"})
        EXPECT_FALSE(importer.Parse(bad)) << bad;
    EXPECT_EQ(importer.counts.Get("malformed entries skipped"), 4u);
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
