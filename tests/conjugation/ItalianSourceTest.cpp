// The Italian source and plug-in: verbiste's entries mended by the corrections, the
// comparison of our forms with the source's, the records proposed for a verb, and the
// whole installed source through the generator.

#include "tools/conjugation/it/ItalianSource.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"
#include "conjugation/it/ItalianConjugator.h"
#include "tools/conjugation/Generator.h"
#include "tools/conjugation/it/ItalianPlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ov::conjgen {
namespace {

const char* kVerbs = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- <v><i>commentato</i><t>am:are</t></v> -->
<!DOCTYPE verbs-it [
	<!ELEMENT v (i, t, aspirate-h?)>
]>
<verbs-it>
<v><i>amare</i>			<t>am:are</t></v>
<v><i>acetare</i>		<t>am:are</t></v>
<v><i>cercare</i>		<t>am:are</t></v>
<v><i>nonverbo</i>		<t>am:are</t></v>
<v><i>essere</i>		<t>:essere</t></v>
<!--<v><i>salire</i>		<t>sal:ire</t></v>
-->
</verbs-it>
)";

const char* kTemplates = R"(<?xml version="1.0" encoding="utf-8"?>
<conjugation-it>
<template name="am:are">
	<indicative>
		<present><p><i>o</i></p><p><i>i</i></p><p><i>a</i></p><p><i>iamo</i></p><p><i>ate</i></p><p><i>ano</i></p></present>
		<simple-past><p><i>ai</i></p><p><i>asti</i></p><p><i>ò</i></p><p><i>ammo</i></p><p><i>aste</i></p><p><i>arono</i></p></simple-past>
	</indicative>
	<imperative><imperative-present><p><i>a</i></p><p><i>i</i></p><p><i>iamo</i></p><p><i>ate</i></p><p><i>ino</i></p></imperative-present></imperative>
	<participle><present-participle><p><i>ante</i></p></present-participle><past-participle><p><i>ato</i></p><p><i>ati</i></p><p><i>ata</i></p><p><i>ate</i></p></past-participle></participle>
	<gerund><present-gerund><p><i>ando</i></p></present-gerund></gerund>
</template>
<template name="gioc:are">
	<indicative>
		<present><p><i>o</i></p><p><i>hi</i></p><p><i>a</i></p><p><i>hiamo</i></p><p><i>ate</i></p><p><i>ano</i></p></present>
	</indicative>
</template>
<template name=":essere">
	<indicative>
		<simple-past><p><i>fui</i></p><p><i>fosti</i></p><p><i>fue</i></p><p><i>fummo</i></p><p><i>foste</i></p><p><i>furono</i></p></simple-past>
	</indicative>
	<participle><past-participle><p><i>stato</i></p></past-participle></participle>
</template>
</conjugation-it>
)";

const char* kCorrections = "# a comment line\n"
                           "ending\t:essere\t5\t3\tfu\t# \"fue\"\n"
                           "form\tamare\t10\t1\tamato,amatissimo\n"
                           "template\tcercare\tam:are\tgioc:are\n"
                           "drop\tnonverbo\tam:are\n"
                           "rename\tacetare\taccettare\n"
                           "ending\tnessuno:are\t2\t1\to\n";

std::string FormOf(const Paradigm& p, int tense, int person) {
    for (const ParadigmCell& c : p.cells)
        if (c.tense == tense && c.person == person) return c.form;
    return "(none)";
}

TEST(ItalianSource, CorrectionsMendTheEntriesAndTheirForms) {
    std::istringstream fixesIn(kCorrections);
    std::string error;
    auto fixes = ReadSourceCorrections(fixesIn, &error);
    ASSERT_TRUE(fixes) << error;
    ASSERT_EQ(fixes->size(), 6u);

    std::istringstream verbs(kVerbs), templates(kTemplates);
    auto result = ReadItalianVerbiste(verbs, templates, *fixes, &error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(result->entries, 5u); // the commented entries are not read
    ASSERT_EQ(result->verbs.size(), 4u);
    EXPECT_EQ(result->verbs[0].infinitive, "amare");
    EXPECT_EQ(result->verbs[1].infinitive, "accettare");
    EXPECT_EQ(result->verbs[2].infinitive, "cercare");
    EXPECT_EQ(result->verbs[3].infinitive, "essere");

    const Paradigm& amare = result->verbs[0];
    EXPECT_EQ(FormOf(amare, 2, 4), "amiamo");
    EXPECT_EQ(FormOf(amare, 5, 3), "amò");
    // The five imperative persons are ours 2-6; ours 1 has no form.
    EXPECT_EQ(FormOf(amare, 9, 1), "-");
    EXPECT_EQ(FormOf(amare, 9, 2), "ama");
    EXPECT_EQ(FormOf(amare, 9, 6), "amino");
    // The masculine singular participle only; a form correction replaces it.
    EXPECT_EQ(FormOf(amare, 10, 1), "amato, amatissimo");
    EXPECT_EQ(FormOf(amare, 10, 2), "(none)");
    EXPECT_EQ(FormOf(amare, 11, 1), "amante");
    EXPECT_EQ(FormOf(amare, 12, 1), "amando");

    EXPECT_EQ(FormOf(result->verbs[1], 2, 1), "accetto");
    EXPECT_EQ(FormOf(result->verbs[2], 2, 2), "cerchi");
    // A template correction reaches every verb of the template, as endings.
    EXPECT_EQ(FormOf(result->verbs[3], 5, 3), "fu");
    EXPECT_EQ(FormOf(result->verbs[3], 5, 1), "fui");

    EXPECT_EQ(result->corrected, 5u);
    ASSERT_EQ(result->unused.size(), 1u);
    EXPECT_NE(result->unused[0].find("line 7: nessuno:are"), std::string::npos)
        << result->unused[0];
}

TEST(ItalianSource, MalformedCorrectionsAreErrorsWithTheirLine) {
    const char* cases[] = {
        "ending\tam:are\t2\t1\n",       // no endings
        "ending\tam:are\t13\t1\to\n",   // no such tense
        "form\tamare\t2\t7\tamo\n",     // no such person
        "template\tamare\tam:are\n",    // no new template
        "rename\tamare\n",              // no new name
        "replace\tamare\tx\n",          // no such correction
        "drop\tamare\tam:are\textra\n", // a field too many
    };
    for (const char* text : cases) {
        std::istringstream in(std::string("\n") + text);
        std::string error;
        EXPECT_FALSE(ReadSourceCorrections(in, &error)) << text;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
    std::istringstream verbs("<verbs-it><v><i>amare</i><t>am:are</t></verbs-it>");
    std::istringstream templates(kTemplates);
    std::string error;
    EXPECT_FALSE(ReadItalianVerbiste(verbs, templates, {}, &error));
    EXPECT_NE(error.find("verb list"), std::string::npos) << error;
}

TEST(ItalianPlugin, SameAndAcceptableForms) {
    const ItalianPlugin plugin;
    struct Case {
        const char* ours;
        const char* source;
        bool same;
        bool acceptable; // when not the same
    };
    const Case cases[] = {
        {"credo", "credo", true, true},
        {"-", "-", true, true},
        {"", "-", false, false},
        {"", "", true, true},
        {"credetti, credei", "credei, credetti", true, true},
        // A source variant we do not show.
        {"credo", "credo, creo", false, true},
        {"va', vai", "va', vai, va", false, true},
        // A form of ours that the source does not give.
        {"creo", "credo", false, false},
        {"credetti, credei", "credetti", false, false},
        {"credo", "-", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plugin.SameForm(c.ours, c.source), c.same) << c.ours << " / " << c.source;
        if (!c.same) {
            EXPECT_EQ(plugin.AcceptableForm({}, {2, 1, c.source}, c.ours), c.acceptable)
                << c.ours << " / " << c.source;
        }
    }
}

// The paradigm our conjugator gives a verb with a record, written out as a source would.
Paradigm Conjugated(const std::string& verb, const std::string& record) {
    DataFileWriter writer;
    writer.Add(Utf8ToInternal(verb), record);
    const std::string bytes = writer.Bytes();
    std::unique_ptr<Conjugator> c = ItalianPlugin().NewConjugator();
    c->LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    EXPECT_EQ(c->SetVerb(Utf8ToInternal(verb)), kConjOk);
    Paradigm p{verb, {}};
    OutputText out;
    for (int t = 2; t <= 12; ++t)
        for (int person = 1; person <= (t >= 10 ? 1 : 6); ++person) {
            c->Conjugate(t, person, out);
            p.cells.push_back({t, person, InternalToUtf8(out.View())});
        }
    return p;
}

std::string ModelRecord(int model) {
    RecordBuilder r;
    r.Add(200, std::string(1, static_cast<char>(model)));
    return r.Bytes();
}

void SetForm(Paradigm& p, int tense, int person, const std::string& form) {
    for (ParadigmCell& c : p.cells)
        if (c.tense == tense && c.person == person) c.form = form;
}

TEST(ItalianPlugin, AlternativesAreSpelledOutForTheComparison) {
    const ItalianPlugin plugin;
    std::unique_ptr<Conjugator> c = plugin.NewConjugator();
    struct Case {
        const char* verb;
        int model;
        int tense;
        int person;
        const char* form;
    };
    const Case cases[] = {
        {"credere", 8, 5, 1, "credetti, credei"},        {"credere", 8, 5, 2, "credesti"},
        {"prevedere", 14, 10, 1, "previsto, preveduto"}, {"andare", 2, 9, 2, "va', vai"},
        {"possedere", 73, 5, 3, "possedette, possedé"},
    };
    for (const Case& k : cases) {
        DataFileWriter writer;
        writer.Add(k.verb, ModelRecord(k.model));
        const std::string bytes = writer.Bytes();
        c->LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        ASSERT_EQ(c->SetVerb(k.verb), kConjOk);
        OutputText out;
        c->Conjugate(k.tense, k.person, out);
        EXPECT_EQ(InternalToUtf8(out.View()), k.form) << k.verb;
    }
}

TEST(ItalianPlugin, CandidatesPreferFewerOverridesThenTheLongerEnding) {
    const ItalianPlugin plugin;

    // scrivere: credere's model but for its passato remoto and participle.
    Paradigm scrivere = Conjugated("scrivere", ModelRecord(8));
    SetForm(scrivere, 5, 1, "scrissi");
    SetForm(scrivere, 5, 3, "scrisse");
    SetForm(scrivere, 5, 6, "scrissero, scrivettero");
    SetForm(scrivere, 10, 1, "scritto");
    std::vector<Candidate> candidates = plugin.Candidates(scrivere);
    ASSERT_FALSE(candidates.empty());
    RecordBuilder expected;
    expected.Add(200, "\x08");
    expected.Add(201, "scrissi");
    expected.Add(203, "scrisse");
    expected.Add(206, "scrissero"); // the source's first form
    expected.Add(208, "scritto");
    EXPECT_EQ(candidates[0].record, expected.Bytes());
    EXPECT_EQ(candidates[0].label, "model 8 + 201, 203, 206, 208");

    // A model that reproduces a verb outright comes before any with overrides; among
    // those, the one whose ending the verb ends with, the longest first: preferire is
    // conjugated alike by 54 (ferire) and 62 (ire).
    candidates = plugin.Candidates(Conjugated("preferire", ModelRecord(62)));
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].label, "model 54");
    EXPECT_EQ(candidates[1].label, "model 62");

    // A difference outside the passato remoto and the participle cannot be overridden:
    // no candidate reproduces the verb, and every model is still offered for the report.
    Paradigm odd = Conjugated("parlare", ModelRecord(1));
    SetForm(odd, 2, 1, "parlio");
    candidates = plugin.Candidates(odd);
    EXPECT_EQ(candidates.size(), 68u);
    EXPECT_EQ(candidates[0].label, "model 1");

    DataFileWriter out;
    GeneratorReport report = Generate(plugin, {scrivere, odd}, out);
    EXPECT_EQ(report.written, 1u);
    ASSERT_EQ(report.unreproduced.size(), 1u);
    EXPECT_EQ(report.unreproduced[0].infinitive, "parlare");
    EXPECT_EQ(report.unreproduced[0].label, "model 1");
    ASSERT_EQ(report.unreproduced[0].differences.size(), 1u);
    EXPECT_EQ(report.unreproduced[0].differences[0].source, "parlio");
}

// The installed source as the data build reads it: every verb is reproduced by a model.
TEST(ItalianSource, EveryInstalledVerbIsReproduced) {
    const std::string dir = "/usr/share/verbiste-0.1/";
    if (!std::filesystem::exists(dir + "verbs-it.xml")) GTEST_SKIP() << "verbiste not installed";
    std::ifstream verbs(dir + "verbs-it.xml"), templates(dir + "conjugation-it.xml");
    std::ifstream fixesIn(std::string(ORVANDA_SOURCE_DIR) +
                          "/tools/conjugation/it/SourceCorrections.tsv");
    std::string error;
    auto fixes = ReadSourceCorrections(fixesIn, &error);
    ASSERT_TRUE(fixes) << error;
    auto source = ReadItalianVerbiste(verbs, templates, *fixes, &error);
    ASSERT_TRUE(source) << error;
    EXPECT_TRUE(source->unused.empty()) << source->unused.front();
    EXPECT_TRUE(source->problems.empty()) << source->problems.front();

    DataFileWriter out;
    GeneratorReport report = Generate(ItalianPlugin(), source->verbs, out);
    std::ostringstream text;
    WriteReport(report, text);
    EXPECT_EQ(report.written, source->verbs.size()) << text.str();
    EXPECT_GT(report.written, 240u);
}

} // namespace
} // namespace ov::conjgen
