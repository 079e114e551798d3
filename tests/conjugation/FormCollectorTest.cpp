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
#include <optional>

namespace ov::conjgen {
namespace {

FormIndex Collected(LanguageCode language, const std::string& file) {
    Result<FormIndexWriter> writer = CollectForms(language, file);
    EXPECT_TRUE(writer) << writer.Message();
    if (!writer) return {};
    Result<FormIndex> index = FormIndex::FromBytes(writer->Bytes());
    EXPECT_TRUE(index) << index.Message();
    return index ? std::move(*index) : FormIndex();
}

// The forms of every n-th verb of the data file, each found in the index under its verb,
// tense and person.
void ExpectEveryFormLeadsBack(LanguageCode language, const std::string& file,
                              const FormIndex& index, int every) {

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
                const std::vector<FormReading> readings = index.Find(form);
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
    const FormIndex index = Collected(kFrench, dir.File("french.ovt"));
    ExpectEveryFormLeadsBack(kFrench, dir.File("french.ovt"), index, 1);
    // The participles, outside the tenses, under their own names.
    const std::vector<FormReading> alle = index.Find("all\xE9");
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].verb, "aller");
    EXPECT_EQ(index.TenseLabel(kFrench, alle[0].tense), "Participe pass\xE9");
    EXPECT_EQ(index.TenseLabel(kEnglish, 5), "Preterite");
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
// The indexes the build made, against a sample of their data files (every 23rd verb); a
// language whose files the build has not made is skipped. The words readers meet lead to
// their verbs.
TEST(FormCollector, TheBuiltIndexesLeadBackToTheirVerbs) {
    const std::string folder = ORVANDA_CONJUGATOR_DIR;
    auto built = [&](LanguageCode language) -> std::optional<FormIndex> {
        const std::string name = ConjugationFileName(language);
        const std::string ovf = folder + "/" + name.substr(0, name.size() - 4) + ".ovf";
        if (!CreateConjugator(language) || !std::filesystem::exists(ovf)) return std::nullopt;
        Result<FormIndex> index = FormIndex::Read(ovf);
        EXPECT_TRUE(index) << index.Message();
        return index ? std::optional<FormIndex>(std::move(*index)) : std::nullopt;
    };
    bool any = false;
    for (LanguageCode language = 1; language <= 6; ++language) {
        if (const std::optional<FormIndex> index = built(language)) {
            any = true;
            ExpectEveryFormLeadsBack(language, folder + "/" + ConjugationFileName(language), *index,
                                     23);
        }
    }
    if (!any) GTEST_SKIP() << "no form indexes in " << folder << " (target conjugators)";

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
        const std::optional<FormIndex> index = built(c.language);
        if (!index) continue;
        const std::vector<FormReading> readings = index->Find(c.word);
        EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                [&](const FormReading& r) { return r.verb == c.verb; }))
            << c.word << " -> " << c.verb;
    }
}
#endif

} // namespace
} // namespace ov::conjgen
