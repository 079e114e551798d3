// The German data: which record the generator writes for a source's verb (the model, the
// particles of its key, the stems it needs), the spellings it accepts beside the source's,
// and the corrections of the source.

#include "tools/conjugation/de/GermanPlugin.h"
#include "../cli/RunCli.h"
#include "../engine/Fixture.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"
#include "conjugation/de/GermanConjugator.h"
#include "tools/conjugation/Generator.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::conjgen {
namespace {

// Lines of a paradigm file: key, then the seven persons of tenses 2-5 joined with ", ",
// then the participles.
struct SourceVerb {
    // The infinitive as the source writes it, marks included (•, + or a space). Every generated
    // line starts with it unchanged.
    const char* key;
    // One string per tense, tenses 2 to 5 in order. Each holds seven forms separated by ", ", and
    // index t is written out as tense t + 2.
    const char* tenses[4];
    const char* presentParticiple;
    const char* pastParticiple;
};

// Builds a paradigm file in memory and reads it back with ReadParadigms. If the text fails to
// parse, the reader's error is reported as a test failure and an empty vector is returned, so the
// calling test still runs to its own checks.
std::vector<Paradigm> Paradigms(std::initializer_list<SourceVerb> verbs) {
    std::ostringstream text;
    for (const SourceVerb& v : verbs) {
        for (int t = 0; t < 4; ++t) {
            std::string_view rest = v.tenses[t];
            // Each tense always yields seven lines, persons 1 to 7. If a string holds only five
            // forms, the fifth find returns npos, rest becomes empty, and persons 6 and 7 get
            // empty forms. Forms beyond the seventh are dropped.
            for (int p = 1; p <= 7; ++p) {
                const std::size_t comma = rest.find(", ");
                text << v.key << '\t' << t + 2 << '\t' << p << '\t' << rest.substr(0, comma)
                     << '\n';
                rest =
                    comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 2);
            }
        }
        // The participles go out as tenses 8 and 9, each with person 1 only.
        text << v.key << "\t8\t1\t" << v.presentParticiple << '\n';
        text << v.key << "\t9\t1\t" << v.pastParticiple << '\n';
    }
    std::istringstream in(text.str());
    std::string error;
    auto read = ReadParadigms(in, &error);
    EXPECT_TRUE(read) << error;
    return read ? *read : std::vector<Paradigm>{};
}

// A regular verb; the generator's record for it holds only the model and the past participle.
const SourceVerb kMachen = {"machen",
                            {"mache, machst, macht, machen, macht, machen, machen",
                             "machte, machtest, machte, machten, machtet, machten, machten",
                             "mache, machest, mache, machen, machet, machen, machen",
                             "machte, machtest, machte, machten, machtet, machten, machten"},
                            "machend",
                            "gemacht"};
// A separable verb: • in the key splits off the particle, and every finite form carries "an" after
// the stem.
const SourceVerb kAnfangen = {
    "an•fangen",
    {"fange an, fängst an, fängt an, fangen an, fangt an, fangen an, fangen an",
     "fing an, fingst an, fing an, fingen an, fingt an, fingen an, fingen an",
     "fange an, fangest an, fange an, fangen an, fanget an, fangen an, fangen an",
     "finge an, fingest an, finge an, fingen an, finget an, fingen an, fingen an"},
    "anfangend",
    "angefangen"};
// An inseparable prefix marked with +; the participle takes no ge-.
const SourceVerb kUebersetzen = {
    "über+setzen",
    {"übersetze, übersetzt, übersetzt, übersetzen, übersetzt, übersetzen, übersetzen",
     "übersetzte, übersetztest, übersetzte, übersetzten, übersetztet, übersetzten, übersetzten",
     "übersetze, übersetzest, übersetze, übersetzen, übersetzet, übersetzen, übersetzen",
     "übersetzte, übersetztest, übersetzte, übersetzten, übersetztet, übersetzten, übersetzten"},
    "übersetzend",
    "übersetzt"};
// A key made of two words separated by a space; the separate word also appears inside the
// participle.
const SourceVerb kRadFahren = {
    "Rad fahren",
    {"fahre Rad, fährst Rad, fährt Rad, fahren Rad, fahrt Rad, fahren Rad, fahren Rad",
     "fuhr Rad, fuhrst Rad, fuhr Rad, fuhren Rad, fuhrt Rad, fuhren Rad, fuhren Rad",
     "fahre Rad, fahrest Rad, fahre Rad, fahren Rad, fahret Rad, fahren Rad, fahren Rad",
     "führe Rad, führest Rad, führe Rad, führen Rad, führet Rad, führen Rad, führen Rad"},
    "Rad fahrend",
    "Rad gefahren"};
// The source writes du fandest where model 41 writes du fandst.
const SourceVerb kFinden = {"finden",
                            {"finde, findest, findet, finden, findet, finden, finden",
                             "fand, fandest, fand, fanden, fandet, fanden, fanden",
                             "finde, findest, finde, finden, findet, finden, finden",
                             "fände, fändest, fände, fänden, fändet, fänden, fänden"},
                            "findend",
                            "gefunden"};
// The source's subjunctive I sie dürfet is wrong.
const SourceVerb kDuerfen = {"dürfen",
                             {"darf, darfst, darf, dürfen, dürft, dürfen, dürfen",
                              "durfte, durftest, durfte, durften, durftet, durften, durften",
                              "dürfe, dürfest, dürfe, dürfen, dürfet, dürfet, dürfet",
                              "dürfte, dürftest, dürfte, dürften, dürftet, dürften, dürften"},
                             "dürfend",
                             "gedurft"};

// The fields of a record, as "tag:data" in UTF-8.
std::string Fields(std::string_view record) {
    // Renders a record for comparison, for example "200:42 206:gemacht".
    std::string out;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const auto c = static_cast<unsigned char>(record[i]);
        // Any byte of 200 or more is read as a tag and starts a new space-separated "tag:" entry.
        // Every other byte is data, converted to UTF-8 one byte at a time.
        if (c >= 200) {
            out += (out.empty() ? "" : " ") + std::to_string(c) + ":";
            // The byte after tag 200 is the model number and is printed in decimal, not as a
            // character. The bounds check keeps a 200 at the end of the record from reading past
            // it.
            if (c == 200 && i + 1 < record.size())
                out += std::to_string(static_cast<unsigned char>(record[++i]));
        } else {
            out += InternalToUtf8(std::string_view(&record[i], 1));
        }
    }
    return out;
}

TEST(GermanPlugin, KeyWritesTheMarksAsTheFilesHoldThem) {
    // The key is the infinitive in the files' one-byte encoding. The marks •, + and the space are
    // kept as bytes, and a character the encoding lacks (Ж) becomes '?' and is counted once in
    // unmapped.
    const GermanPlugin plugin;
    struct Case {
        const char* infinitive;
        std::string key;
        std::size_t unmapped;
    } const cases[] = {
        {"an•fangen",
         "an\xA5"
         "fangen",
         0},
        {"über+setzen",
         "\x9F"
         "ber+setzen",
         0},
        {"Rad fahren", "Rad fahren", 0},
        {"bº•x", "b\xBC\xA5x", 0},
        {"fa€ren", "fa\x80ren", 0},
        {"faЖren", "fa?ren", 1},
    };
    for (const Case& c : cases) {
        // Seeded with 99 so the check proves Key writes the count, zero included, rather than
        // leaving it untouched.
        std::size_t unmapped = 99;
        EXPECT_EQ(plugin.Key({c.infinitive, {}}, &unmapped), c.key) << c.infinitive;
        EXPECT_EQ(unmapped, c.unmapped) << c.infinitive;
    }
}

TEST(GermanPlugin, WritesTheShortestRecordThatReproducesTheSource) {
    const GermanPlugin plugin;
    DataFileWriter writer;
    // Six source verbs in, and all six written with none unreproduced, so even finden and dürfen,
    // whose source forms differ from the model's, get a record.
    const GeneratorReport report = Generate(
        plugin, Paradigms({kMachen, kAnfangen, kUebersetzen, kRadFahren, kFinden, kDuerfen}),
        writer);
    EXPECT_EQ(report.written, 6u);
    EXPECT_TRUE(report.unreproduced.empty());

    // Read the records back through the conjugator's own reader.
    const std::string bytes = writer.Bytes();
    GermanConjugator c;
    // The conjugator loads the writer's bytes straight from memory, so the records are checked
    // without saving a file.
    ASSERT_EQ(c.LoadImage({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}),
              kConjOk);
    // Tag 201 holds the separable particle and 202 the separate word. 205 and 207 hold the
    // Präteritum and Konjunktiv II bases the model does not give, and 206 holds the past
    // participle.
    struct Case {
        const char* typed;
        const char* fields;
    } const cases[] = {
        {"machen", "200:42 206:gemacht"},
        {"anfangen", "200:10 201:an 205:fing 206:angefangen 207:fing"},
        {"übersetzen", "200:43 205:übersetzte 206:übersetzt"},
        {"Radfahren", "200:10 202:Rad 205:fuhr 206:Rad gefahren 207:führ"},
        {"finden", "200:41 205:fand 206:gefunden 207:fänd"},
        {"dürfen", "200:28 205:durft 206:gedurft 207:dürft"},
    };
    for (const Case& k : cases) {
        // The record can only be read after SetVerb has succeeded. "Radfahren" typed without a
        // space still finds the key "Rad fahren".
        ASSERT_EQ(c.SetVerb(Utf8ToInternal(k.typed)), kConjOk) << k.typed;
        EXPECT_EQ(Fields(c.Record()), k.fields) << k.typed;
    }

    // finden by the rule of other spellings, dürfen as a source error; both listed.
    ASSERT_EQ(report.byRule.size(), 2u);
    EXPECT_EQ(report.byRule[0].infinitive, "finden");
    ASSERT_EQ(report.byRule[0].differences.size(), 1u);
    EXPECT_EQ(report.byRule[0].differences[0].ours, "fandst");
    EXPECT_EQ(report.byRule[1].infinitive, "dürfen");
    EXPECT_NE(report.byRule[1].label.find("source error"), std::string::npos);
}

TEST(GermanPlugin, AcceptableForms) {
    // AcceptableForm gets the tense, person and source form, plus our form. It accepts an e
    // dropped or added before the ending in tenses 3 and 5 for persons 2 and 5, and bügelst beside
    // büglest in tense 4. The same fandst/fandest pair is refused in tense 2, as are a changed
    // particle and person 3.
    const GermanPlugin plugin;
    struct Case {
        int tense;
        int person;
        const char* ours;
        const char* source;
        bool acceptable;
    } const cases[] = {
        {3, 2, "fandst", "fandest", true},
        {3, 2, "hieltst ab", "hieltest ab", true},
        {3, 2, "lasest", "last", true},
        {3, 2, "aßest", "aßt", true},
        {3, 2, "schmolzest", "schmolzst", true},
        {5, 2, "kämest", "kämst", true},
        {5, 5, "kämet", "kämt", true},
        {4, 2, "bügelst", "büglest", true},
        {3, 2, "fingst", "fingest", false}, // a stem in g takes no e
        {3, 2, "fandst an", "fandest auf", false},
        {2, 2, "fandst", "fandest", false},
        {5, 3, "käme", "käm", false},
        {3, 2, "fandst", "fandst", false}, // equal forms never reach this test
    };
    for (const Case& c : cases)
        EXPECT_EQ(plugin.AcceptableForm({}, {c.tense, c.person, c.source}, c.ours), c.acceptable)
            << c.ours << " / " << c.source;
}

TEST(GermanPlugin, LeavesOutWhatNoModelReproduces) {
    // bersten: du birst; no model drops the ending after a stem in st.
    const SourceVerb bersten = {"bersten",
                                {"berste, birst, birst, bersten, berstet, bersten, bersten",
                                 "barst, barstest, barst, barsten, barstet, barsten, barsten",
                                 "berste, berstest, berste, bersten, berstet, bersten, bersten",
                                 "bärste, bärstest, bärste, bärsten, bärstet, bärsten, bärsten"},
                                "berstend",
                                "geborsten"};
    DataFileWriter writer;
    const GeneratorReport report = Generate(GermanPlugin(), Paradigms({bersten}), writer);
    EXPECT_EQ(report.written, 0u);
    ASSERT_EQ(report.unreproduced.size(), 1u);
    EXPECT_FALSE(report.unreproduced[0].differences.empty());
}

TEST(GermanConjugateCommand, PrintsEveryTenseOfTheGeneratedFile) {
    test::TempDir dir;
    DataFileWriter file;
    // The generated file is saved as german.ovt in a temporary directory, which the command line
    // is pointed at with --dir.
    Generate(GermanPlugin(), Paradigms({kAnfangen}), file);
    ASSERT_TRUE(file.Save(dir.File("german.ovt")));

    test::Result r =
        test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "de", "--all", "anfangen"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::string expected;
    const char* persons[] = {"ich", "du", "er, sie, es", "wir", "ihr", "Sie", "sie"};
    // The first four tenses are the source strings themselves, so the command's output must
    // reproduce the source forms exactly. Futur and Konditional are werden or würden plus the
    // infinitive.
    const std::pair<const char*, const char*> tenses[] = {
        {"Indikativ Präsens", kAnfangen.tenses[0]},
        {"Präteritum", kAnfangen.tenses[1]},
        {"Konjunktiv Präsens", kAnfangen.tenses[2]},
        {"Konjunktiv Präteritum (II)", kAnfangen.tenses[3]},
        {"Futur (I)", "werde anfangen, wirst anfangen, wird anfangen, werden anfangen, "
                      "werdet anfangen, werden anfangen, werden anfangen"},
        {"Konditional Präsens",
         "würde anfangen, würdest anfangen, würde anfangen, "
         "würden anfangen, würdet anfangen, würden anfangen, würden anfangen"},
    };
    // Expected text: a label line, then one "person<tab>form" line per person split on ", " as in
    // Paradigms, then a blank line after each tense.
    for (const auto& [label, forms] : tenses) {
        expected += std::string(label) + "\n";
        std::string_view rest = forms;
        for (const char* person : persons) {
            const std::size_t comma = rest.find(", ");
            expected += std::string(person) + "\t" + std::string(rest.substr(0, comma)) + "\n";
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 2);
        }
        expected += "\n";
    }
    // The participles are printed with an empty person column and without blank lines between
    // them.
    expected += "Partizip Präsens\n\tanfangend\nPartizip Perfekt\n\tangefangen\n";
    EXPECT_EQ(r.out, expected);

    // "anfang" matches no key, so the command exits with 1 and names the missing German verb on
    // stderr.
    r = test::RunCli({"conjugate", "--dir", dir.Path(), "--lang", "de", "anfang"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("no German verb"), std::string::npos) << r.err;
}

} // namespace
} // namespace ov::conjgen
