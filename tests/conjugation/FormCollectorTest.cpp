// The form index made from a conjugation data file leads every form the conjugator makes
// back to its verb: over the French sample always, over the built data files when the
// conjugators target has made them.

#include "tools/conjugation/FormCollector.h"
#include "../engine/Fixture.h"
#include "FrenchFixture.h"
#include "conjugation/ConjugationRequest.h"
#include "conjugation/ConjugatorFactory.h"
#include "engine/FormIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace ov::conjgen {
namespace {

// The forms of every n-th verb of the file, each found under its verb, tense and person.
void ExpectEveryFormLeadsBack(LanguageCode language, const std::string& file, int every) {
    Result<FormIndexWriter> writer = CollectForms(language, file);
    ASSERT_TRUE(writer) << writer.Message();
    Result<FormIndex> index = FormIndex::FromBytes(writer->Bytes());
    ASSERT_TRUE(index) << index.Message();

    std::unique_ptr<Conjugator> c = CreateConjugator(language);
    ASSERT_EQ(c->Load(file), kConjOk);
    const std::span<const unsigned char> image = c->Image();
    int pos = 0;
    int n = 0;
    int checked = 0;
    VerbText key;
    while ((pos = c->ReadString(image, pos, &key, kVerbSize)) >= 0) {
        pos = c->ReadString(image, pos, nullptr, 0);
        if (n++ % every != 0 || c->SetVerb(key.View()) != kConjOk) {
            if (pos < 0) break;
            continue;
        }
        std::string verb = ToDisplay(key.View());
        std::erase_if(verb, [](char ch) { return ch == '+' || ch == '\xA5' || ch == '\xBC'; });
        for (int tense = 2; tense <= c->TenseCount(); ++tense) {
            int person = 0;
            for (const PersonLine& line : TenseLines(*c, tense)) {
                ++person;
                // One word, or the first of its variants; compound forms are not filed.
                std::string form = line.form.substr(0, line.form.find_first_of(",/"));
                if (form.empty() || form == "-" || form.find(' ') != std::string::npos) continue;
                const std::vector<FormReading> readings = index->Find(form);
                EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                        [&](const FormReading& r) {
                                            return r.verb == verb && r.tense == tense &&
                                                   r.person == person;
                                        }))
                    << LanguageName(language) << " " << verb << " " << tense << "/" << person
                    << ": " << form;
                ++checked;
            }
        }
        if (pos < 0) break;
    }
    EXPECT_GT(checked, 0) << file;
}

TEST(FormCollector, TheFrenchSampleLeadsBackToItsVerbs) {
    test::TempDir dir;
    ASSERT_TRUE(test::FrenchData(test::FrenchSample()).Save(dir.File("french.ovt")));
    ExpectEveryFormLeadsBack(kFrench, dir.File("french.ovt"), 1);

    Result<FormIndexWriter> writer = CollectForms(kFrench, dir.File("french.ovt"));
    ASSERT_TRUE(writer);
    Result<FormIndex> index = FormIndex::FromBytes(writer->Bytes());
    ASSERT_TRUE(index);
    // The participles, outside the tenses, under their own names.
    const std::vector<FormReading> alle = index->Find("all\xE9");
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].verb, "aller");
    EXPECT_EQ(index->TenseLabel(kFrench, alle[0].tense), "Participe pass\xE9");
    EXPECT_EQ(index->TenseLabel(kEnglish, 5), "Preterite");
}

TEST(FormCollector, AFileItCannotUseIsAFailure) {
    test::TempDir dir;
    EXPECT_FALSE(CollectForms(kFrench, dir.File("missing.ovt")));
    EXPECT_FALSE(CollectForms(kNorwegian, dir.File("missing.ovt")));
    ASSERT_TRUE(test::FrenchData({}).Save(dir.File("empty.ovt")));
    Result<FormIndexWriter> empty = CollectForms(kFrench, dir.File("empty.ovt"));
    ASSERT_FALSE(empty);
    EXPECT_NE(empty.Message().find("holds no verbs"), std::string::npos);
}

#ifdef ORVANDA_CONJUGATOR_DIR
// A sample of each built data file (every 23rd verb); a language whose file the build has
// not made is skipped. The words readers meet lead to their verbs.
TEST(FormCollector, TheBuiltDataFilesLeadBackToTheirVerbs) {
    const std::string folder = ORVANDA_CONJUGATOR_DIR;
    bool any = false;
    for (LanguageCode language = 1; language <= 6; ++language) {
        const std::string file = folder + "/" + ConjugationFileName(language);
        if (!std::filesystem::exists(file) || !CreateConjugator(language)) continue;
        any = true;
        ExpectEveryFormLeadsBack(language, file, 23);
    }
    if (!any) GTEST_SKIP() << "no data files in " << folder << " (target conjugators)";

    struct Case {
        LanguageCode language;
        const char* word;
        const char* verb;
    } const cases[] = {
        {kEnglish, "went", "go"},          {kEnglish, "gone", "go"},
        {kGerman, "ging", "gehen"},        {kGerman, "ausging", "ausgehen"},
        {kFrench, "allions", "aller"},     {kSpanish, "fuimos", "ir"},
        {kSpanish, "fuimos", "ser"},       {kItalian, "andiamo", "andare"},
        {kPortuguese, "p\xF4s", "p\xF4r"},
    };
    for (const Case& c : cases) {
        const std::string file = folder + "/" + ConjugationFileName(c.language);
        if (!std::filesystem::exists(file) || !CreateConjugator(c.language)) continue;
        Result<FormIndexWriter> writer = CollectForms(c.language, file);
        ASSERT_TRUE(writer);
        Result<FormIndex> index = FormIndex::FromBytes(writer->Bytes());
        ASSERT_TRUE(index);
        const std::vector<FormReading> readings = index->Find(c.word);
        EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                [&](const FormReading& r) { return r.verb == c.verb; }))
            << c.word << " -> " << c.verb;
    }
}
#endif

} // namespace
} // namespace ov::conjgen
