// The German conjugator: the worked example, the keys with their marks, the whole verbs
// and a modal verb, the rule codes (with the forms they used to get wrong), the particles,
// the labels and records that lack what a model needs.

#include "conjugation/de/GermanConjugator.h"
#include "conjugation/ConjugatorFactory.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov {
namespace {

// A verb of the fixture: its key in UTF-8 with the marks • and + as the file writes them,
// and the fields of its record (empty: absent; model 0: no field 200).
struct GermanVerb {
    std::string key;
    int model = 0;
    std::string prefix;      // 201
    std::string trailing;    // 202
    std::string preterite;   // 205
    std::string participle;  // 206
    std::string subjunctive; // 207
};

// Splits at each "•", converts the pieces one by one and puts the single byte 0xA5 where each •
// was, so "an•fangen" becomes "an", 0xA5, "fangen"; the step past a match is the UTF-8 length of
// "•", so the next search starts after the whole mark, and "+" and spaces go through
// Utf8ToInternal with the rest.
std::string InternalKey(const std::string& utf8) {
    std::string key;
    std::size_t start = 0;
    for (std::size_t at; (at = utf8.find("•", start)) != std::string::npos;
         start = at + std::string("•").size())
        key += Utf8ToInternal(utf8.substr(start, at - start)) + '\xA5';
    return key + Utf8ToInternal(utf8.substr(start));
}

// Field 200 holds the model number as one byte, and each other field is written only when its text
// is not empty, converted to the internal set; a record left with no field at all gets a field
// 203, so it still has bytes.
std::string RecordOf(const GermanVerb& v) {
    RecordBuilder record;
    if (v.model) record.Add(200, std::string(1, static_cast<char>(v.model)));
    const std::pair<unsigned char, const std::string*> fields[] = {{201, &v.prefix},
                                                                   {202, &v.trailing},
                                                                   {205, &v.preterite},
                                                                   {206, &v.participle},
                                                                   {207, &v.subjunctive}};
    for (const auto& [tag, text] : fields)
        if (!text->empty()) {
            EXPECT_TRUE(record.Add(tag, Utf8ToInternal(*text))) << v.key;
        }
    if (record.Bytes().empty()) record.Add(203, "x");
    return record.Bytes();
}

// The second "an•fangen" entry repeats a key, and the tests expect the first one's forms; "•+ " is
// a key of marks only; "unbekannt", "en" and the 100- and 40-byte fields feed the tests of records
// without what a model needs.
const std::vector<GermanVerb>& Sample() {
    static const std::vector<GermanVerb> verbs = {
        {"an•fangen", 10, "an", "", "fing", "angefangen", "fing"},
        {"über+setzen", 43, "", "", "übersetzte", "übersetzt", ""},
        {"Rad fahren", 10, "", "Rad", "fuhr", "Rad gefahren", "führ"},
        {"sein", 15, "", "", "war", "gewesen", "wär"},
        {"haben", 14, "", "", "hatt", "gehabt", "hätt"},
        {"können", 29, "", "", "konnt", "gekonnt", "könnt"},
        {"müssen", 31, "", "", "musst", "gemusst", "müsst"},
        {"bitten", 41, "", "", "bat", "gebeten", "bät"},
        {"finden", 41, "", "", "fand", "gefunden", "fänd"},
        {"machen", 42, "", "", "", "gemacht", ""},
        {"brennen", 1, "", "", "brannt", "gebrannt", "brennt"},
        {"kaufen", 1, "", "", "", "gekauft", ""},
        {"fahren", 10, "", "", "fuhr", "gefahren", "führ"},
        {"halten", 10, "", "", "hielt", "gehalten", "hielt"},
        {"laden", 10, "", "", "lud", "geladen", "lüd"},
        {"laufen", 11, "", "", "lief", "gelaufen", "lief"},
        {"geben", 6, "", "", "gab", "gegeben", "gäb"},
        {"gelten", 6, "", "", "galt", "gegolten", "gält"},
        {"sehen", 2, "", "", "sah", "gesehen", "säh"},
        {"lesen", 7, "", "", "las", "gelesen", "läs"},
        {"reisen", 43, "", "", "reiste", "gereist", ""},
        {"beißen", 41, "", "", "biss", "gebissen", "biss"},
        {"essen", 52, "", "", "aß", "gegessen", "äß"},
        {"erlöschen", 50, "", "", "", "erloschen", ""},
        {"schreien", 41, "", "", "schrie", "geschrien", "schrie"},
        {"•+ ", 42, "", "", "", "x", ""},
        {"ohnemodell", 0, "", "", "", "ohne", ""},
        {"unbekannt", 99, "", "", "", "", ""},
        {"leeren", 1, "", "", "", "", ""},
        {"en", 47, "", "", "", "", ""},
        {"langerstammen", 41, "", "", std::string(100, 'x'), "", ""},
        {"langespartizip", 42, "", "", "", std::string(100, 'p'), ""},
        {"mittellangen", 42, "", "", "", std::string(40, 'p'), ""},
        {"an•fangen", 42, "", "", "", "zweiter Eintrag", ""},
    };
    return verbs;
}

class German : public ::testing::Test {
public:
    // The image is built once per test and kept as bytes; every Form call starts a fresh
    // conjugator on it, so nothing one call selects carries over to the next.
    void SetUp() override {
        DataFileWriter writer;
        for (const GermanVerb& v : Sample())
            ASSERT_TRUE(writer.Add(InternalKey(v.key), RecordOf(v))) << v.key;
        image_ = writer.Bytes();
    }

    // The form as the window shows it, in UTF-8; "<n>" when SetVerb or Conjugate answers n.
    std::string Form(std::string_view verb, int tense, int person) {
        GermanConjugator c;
        // Failures come back as text, e.g. "<-4>" for a verb with no key, so they compare with
        // expected strings like any form.
        if (int r = Select(c, verb); r != kConjOk) return "<" + std::to_string(r) + ">";
        OutputText out;
        if (int r = c.Conjugate(tense, person, out); r != kConjOk)
            return "<" + std::to_string(r) + ">";
        // Forms are produced in the internal set and turned into UTF-8 so the tests can write them
        // literally.
        return InternalToUtf8(out.View());
    }

    int Select(GermanConjugator& c, std::string_view verb) {
        // Every selection reloads the whole image before SetVerb looks the verb up.
        EXPECT_EQ(
            c.LoadImage({reinterpret_cast<const unsigned char*>(image_.data()), image_.size()}),
            kConjOk);
        return c.SetVerb(Utf8ToInternal(verb));
    }

    // The seven persons of a tense, joined with ", ".
    std::string Persons(std::string_view verb, int tense) {
        std::string all;
        // Persons 1 to 7 in order; the separator goes before every form but the first.
        for (int p = 1; p <= 7; ++p)
            all += (p > 1 ? ", " : "") + Form(verb, tense, p);
        return all;
    }

private:
    std::string image_;
};

struct TenseCase {
    const char* verb;
    int tense;
    const char* persons; // ich, du, er, wir, ihr, Sie, sie
};

// Each case compares all seven persons of one tense as one string, so a failure shows the whole
// row.
void ExpectTenses(German& g, std::initializer_list<TenseCase> cases) {
    for (const TenseCase& c : cases)
        EXPECT_EQ(g.Persons(c.verb, c.tense), c.persons) << c.verb << " tense " << c.tense;
}

TEST_F(German, WorkedExampleAnfangen) {
    // Tenses 2 to 5 put the separable prefix "an" from field 201 after the conjugated base verb,
    // while 6 and 7 put the auxiliary before the whole infinitive "anfangen".
    ExpectTenses(*this,
                 {
                     {"anfangen", 2,
                      "fange an, fängst an, fängt an, fangen an, fangt an, fangen an, fangen an"},
                     {"anfangen", 3,
                      "fing an, fingst an, fing an, fingen an, fingt an, fingen an, fingen an"},
                     {"anfangen", 4,
                      "fange an, fangest an, fange an, fangen an, fanget an, fangen an, fangen an"},
                     {"anfangen", 5,
                      "finge an, fingest an, finge an, fingen an, finget an, fingen an, fingen an"},
                     {"anfangen", 6,
                      "werde anfangen, wirst anfangen, wird anfangen, werden anfangen, "
                      "werdet anfangen, werden anfangen, werden anfangen"},
                     {"anfangen", 7,
                      "würde anfangen, würdest anfangen, würde anfangen, würden anfangen, "
                      "würdet anfangen, würden anfangen, würden anfangen"},
                 });
    // The present participle joins prefix and base verb; the past participle is field 206 as
    // stored.
    EXPECT_EQ(Form("anfangen", 8, 1), "anfangend");
    EXPECT_EQ(Form("anfangen", 9, 1), "angefangen");
    // The infinitive is the base verb the model conjugates.
    EXPECT_EQ(Form("anfangen", 1, 1), "fangen");

    GermanConjugator c;
    ASSERT_EQ(Select(c, "anfangen"), kConjOk);
    // Verb gives the base verb the model conjugates, FullVerb the typed verb with its prefix.
    EXPECT_EQ(InternalToUtf8(c.Verb()), "fangen");
    EXPECT_EQ(InternalToUtf8(c.FullVerb()), "anfangen");
    OutputText other;
    // OtherForms writes each participle under a heading in the requested language, heading and
    // tab-indented form on separate lines; the second call's result holds only English, so the
    // buffer is replaced, not appended to.
    c.OtherForms(kGerman, other);
    EXPECT_EQ(InternalToUtf8(other.View()),
              "Partizip Präsens\n\tanfangend\nPartizip Perfekt\n\tangefangen\n");
    c.OtherForms(kEnglish, other);
    EXPECT_EQ(InternalToUtf8(other.View()),
              "Present participle\n\tanfangend\nPast participle\n\tangefangen\n");
}

TEST_F(German, TypedVerbMatchesKeysWithoutTheirMarks) {
    struct Case {
        const char* typed;
        const char* participle; // "<-4>": not found
    } const cases[] = {
        {"anfangen", "angefangen"},    // the first of two keys wins
        {"an fangen", "angefangen"},   // the typed marks are ignored too
        {"übersetzen", "übersetzt"},   // "+" in the key
        {"Radfahren", "Rad gefahren"}, // a space in the key
        {"Rad fahren", "Rad gefahren"},
        {"radfahren", "<-4>"}, // case counts
        {"anfange", "<-4>"},
        {"+", "<-4>"}, // a key of marks only is no verb
        {" + ", "<-4>"},
        {"", "<-4>"},
    };
    // Marks in the key and in the typed text are both ignored for matching, but letter case is
    // not; a key made only of marks matches nothing, not even marks or an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(Form(c.typed, 9, 1), c.participle) << c.typed;
    // A typed verb of 100 letters has no key and is refused like any unknown verb.
    EXPECT_EQ(Form(std::string(100, 'a'), 9, 1), "<-4>");
}

// The "+" of "über+setzen" marks a prefix that is never split off: the infinitive (tense 1) is the
// whole verb, unlike anfangen, and the future takes it whole.
TEST_F(German, InseparablePrefixStaysInTheVerb) {
    ExpectTenses(
        *this,
        {
            {"übersetzen", 2,
             "übersetze, übersetzt, übersetzt, übersetzen, übersetzt, übersetzen, übersetzen"},
            {"übersetzen", 3,
             "übersetzte, übersetztest, übersetzte, übersetzten, übersetztet, übersetzten, "
             "übersetzten"},
        });
    EXPECT_EQ(Form("übersetzen", 1, 1), "übersetzen");
    EXPECT_EQ(Form("übersetzen", 6, 1), "werde übersetzen");
    EXPECT_EQ(Form("übersetzen", 8, 1), "übersetzend");
}

TEST_F(German, WholeVerbsAndModalVerbs) {
    ExpectTenses(*this,
                 {
                     {"sein", 2, "bin, bist, ist, sind, seid, sind, sind"},
                     {"sein", 3, "war, warst, war, waren, wart, waren, waren"},
                     {"sein", 4, "sei, seist, sei, seien, seiet, seien, seien"},
                     {"sein", 5, "wäre, wärst, wäre, wären, wärt, wären, wären"},
                     {"haben", 2, "habe, hast, hat, haben, habt, haben, haben"},
                     {"haben", 3, "hatte, hattest, hatte, hatten, hattet, hatten, hatten"},
                     {"haben", 4, "habe, habest, habe, haben, habet, haben, haben"},
                     {"haben", 5, "hätte, hättest, hätte, hätten, hättet, hätten, hätten"},
                     {"können", 2, "kann, kannst, kann, können, könnt, können, können"},
                     {"können", 3, "konnte, konntest, konnte, konnten, konntet, konnten, konnten"},
                     {"können", 5, "könnte, könntest, könnte, könnten, könntet, könnten, könnten"},
                     {"müssen", 2, "muss, musst, muss, müssen, müsst, müssen, müssen"},
                     {"müssen", 3, "musste, musstest, musste, mussten, musstet, mussten, mussten"},
                     {"müssen", 4, "müsse, müssest, müsse, müssen, müsset, müssen, müssen"},
                     {"müssen", 5, "müsste, müsstest, müsste, müssten, müsstet, müssten, müssten"},
                 });
    EXPECT_EQ(Form("sein", 8, 1), "seiend");
    EXPECT_EQ(Form("sein", 9, 1), "gewesen");
    // Future (6) and conditional (7) are the auxiliary for the person followed by the whole
    // infinitive: wird sein, würdest können.
    EXPECT_EQ(Form("sein", 6, 3), "wird sein");
    EXPECT_EQ(Form("können", 7, 2), "würdest können");
}

// The preterite rows are built on field 205 ("bat", "fand") and the subjunctive II on field 207
// ("bät") plus its endings.
TEST_F(German, StrongVerbsOfModel41) {
    // A stem in t: du bittest, er bittet, ihr bittet (code 4); ihr batet (code 3).
    ExpectTenses(
        *this, {
                   {"bitten", 2, "bitte, bittest, bittet, bitten, bittet, bitten, bitten"},
                   {"bitten", 3, "bat, batst, bat, baten, batet, baten, baten"},
                   {"bitten", 4, "bitte, bittest, bitte, bitten, bittet, bitten, bitten"},
                   {"bitten", 5, "bäte, bätest, bäte, bäten, bätet, bäten, bäten"},
                   {"finden", 2, "finde, findest, findet, finden, findet, finden, finden"},
                   {"finden", 3, "fand, fandst, fand, fanden, fandet, fanden, fanden"},
                   // A preterite stem in e: wir schrien (code 3).
                   {"schreien", 3, "schrie, schriest, schrie, schrien, schriet, schrien, schrien"},
               });
}

// machen's record has only field 206, yet its preterite takes -te, and its subjunctive II row
// equals the preterite.
TEST_F(German, WeakVerbs) {
    ExpectTenses(
        *this,
        {
            {"machen", 2, "mache, machst, macht, machen, macht, machen, machen"},
            {"machen", 3, "machte, machtest, machte, machten, machtet, machten, machten"},
            {"machen", 5, "machte, machtest, machte, machten, machtet, machten, machten"},
            // The subjunctive II of model 1 is the preterite's unless field 207
            // gives its own stem.
            {"brennen", 3, "brannte, branntest, brannte, brannten, branntet, brannten, brannten"},
            {"brennen", 5, "brennte, brenntest, brennte, brennten, brenntet, brennten, brennten"},
            // Without field 205 the preterite is built on the present stem.
            {"kaufen", 3, "kaufe, kaufest, kaufe, kaufen, kaufet, kaufen, kaufen"},
            {"kaufen", 5, "kaufe, kaufest, kaufe, kaufen, kaufet, kaufen, kaufen"},
        });
}

TEST_F(German, RuleCodesOfThePresent) {
    // In every row only du and er change the stem; ich and the plural persons keep the
    // infinitive's stem.
    ExpectTenses(*this,
                 {
                     // Codes 5 and 6: the Umlaut of the last vowel, of au.
                     {"fahren", 2, "fahre, fährst, fährt, fahren, fahrt, fahren, fahren"},
                     {"laufen", 2, "laufe, läufst, läuft, laufen, lauft, laufen, laufen"},
                     // Codes 2 and 1: e becomes i, ie.
                     {"geben", 2, "gebe, gibst, gibt, geben, gebt, geben, geben"},
                     {"sehen", 2, "sehe, siehst, sieht, sehen, seht, sehen, sehen"},
                     // After a vowel change no e comes in and a t takes no second t;
                     // ihr haltet keeps it.
                     {"halten", 2, "halte, hältst, hält, halten, haltet, halten, halten"},
                     {"laden", 2, "lade, lädst, lädt, laden, ladet, laden, laden"},
                     {"gelten", 2, "gelte, giltst, gilt, gelten, geltet, gelten, gelten"},
                     // A stem in s, ß or z: du liest, reist, beißt (not liesest).
                     {"lesen", 2, "lese, liest, liest, lesen, lest, lesen, lesen"},
                     {"reisen", 2, "reise, reist, reist, reisen, reist, reisen, reisen"},
                     {"beißen", 2, "beiße, beißt, beißt, beißen, beißt, beißen, beißen"},
                     {"essen", 2, "esse, isst, isst, essen, esst, essen, essen"},
                     {"erlöschen", 2,
                      "erlösche, erlischst, erlischt, erlöschen, erlöscht, erlöschen, erlöschen"},
                 });
}

TEST_F(German, RuleCodesOfThePreterite) {
    // The stem from field 205 stands alone for ich and er and takes the endings for the rest;
    // reisen's stored stem "reiste" already carries its e.
    ExpectTenses(*this,
                 {
                     // Code 3: -est after s, z and ß (aßest, not aßst), et after t and d.
                     {"lesen", 3, "las, lasest, las, lasen, last, lasen, lasen"},
                     {"essen", 3, "aß, aßest, aß, aßen, aßt, aßen, aßen"},
                     {"beißen", 3, "biss, bissest, biss, bissen, bisst, bissen, bissen"},
                     {"halten", 3, "hielt, hieltst, hielt, hielten, hieltet, hielten, hielten"},
                     {"reisen", 3, "reiste, reistest, reiste, reisten, reistet, reisten, reisten"},
                 });
}

TEST_F(German, Umlaut) {
    GermanConjugator c;
    struct Case {
        unsigned char letter;
        unsigned char umlaut;
    } const cases[] = {
        {'a', 0x8A}, {'u', 0x9F}, {'o', 'o'}, {'e', 'e'}, {'i', 'i'}, {0x8A, 0x8A}, {'A', 'A'},
    };
    // Of these bytes only lowercase a and u change, to 0x8A and 0x9F; o, e, i, capital A and an
    // already changed 0x8A come back unchanged.
    for (const Case& k : cases)
        EXPECT_EQ(c.Umlaut(k.letter), k.umlaut) << int(k.letter);
}

TEST_F(German, TrailingWordFollowsTheVerbAndPrecedesItsParticiple) {
    // Field 202 "Rad" follows the finite verb in tenses 2 to 5 but comes before the infinitive in
    // 6 and 7 and before the present participle; tense 1 shows only the base verb, and field 206
    // already holds "Rad gefahren".
    EXPECT_EQ(Form("Rad fahren", 2, 2), "fährst Rad");
    EXPECT_EQ(Form("Rad fahren", 3, 4), "fuhren Rad");
    EXPECT_EQ(Form("Rad fahren", 5, 1), "führe Rad");
    EXPECT_EQ(Form("Rad fahren", 6, 1), "werde Rad fahren");
    EXPECT_EQ(Form("Rad fahren", 7, 4), "würden Rad fahren");
    EXPECT_EQ(Form("Rad fahren", 8, 1), "Rad fahrend");
    EXPECT_EQ(Form("Rad fahren", 1, 1), "fahren");
}

TEST_F(German, PersonsSixAndSevenAreTheSameForm) {
    // Sie and sie are two persons with one form in every finite tense, checked here for six verbs.
    for (const char* verb : {"anfangen", "sein", "haben", "müssen", "fahren", "übersetzen"})
        for (int tense = 2; tense <= 7; ++tense)
            EXPECT_EQ(Form(verb, tense, 6), Form(verb, tense, 7)) << verb << " " << tense;
    GermanConjugator c;
    OutputText label;
    const char* labels[] = {"ich", "du", "er, sie, es", "wir", "ihr", "Sie", "sie"};
    for (int p = 1; p <= 7; ++p) {
        // Labels exist for persons 1 to 7 of a finite tense; tense 8 or person 8 gives an empty
        // label, and the participles (8, 9) count one person.
        c.PersonLabel(2, p, label);
        EXPECT_EQ(InternalToUtf8(label.View()), labels[p - 1]);
    }
    c.PersonLabel(8, 1, label);
    EXPECT_EQ(label.View(), "");
    c.PersonLabel(2, 8, label);
    EXPECT_EQ(label.View(), "");
    EXPECT_EQ(c.PersonCount(2), 7);
    EXPECT_EQ(c.PersonCount(8), 1);
    EXPECT_EQ(c.PersonCount(9), 1);
}

TEST_F(German, LabelTensesAndOtherPersons) {
    // Tenses 10-16 have labels only; persons outside 1-7 and tenses outside 1-16 give
    // empty forms.
    for (int tense = 10; tense <= 17; ++tense)
        EXPECT_EQ(Form("anfangen", tense, 1), "") << tense;
    // Person 0 or 8 gives an empty form rather than an error code, even in the future, where no
    // auxiliary is written either.
    EXPECT_EQ(Form("anfangen", 2, 0), "");
    EXPECT_EQ(Form("anfangen", 2, 8), "");
    EXPECT_EQ(Form("anfangen", 6, 8), "");
}

TEST_F(German, Labels) {
    GermanConjugator c;
    // TenseCount is 7 while TenseName answers for tenses 1 to 16.
    EXPECT_EQ(c.TenseCount(), 7);
    EXPECT_TRUE(c.HasLabelsIn(kEnglish));
    EXPECT_TRUE(c.HasLabelsIn(kGerman));
    // French has no labels of its own, and the loop below shows that it gets the German ones.
    EXPECT_FALSE(c.HasLabelsIn(kFrench));
    // The English labels of tenses 6, 7 and 13 are the German words.
    struct Case {
        int tense;
        const char* english;
        const char* german;
    } const cases[] = {
        {1, "Infinitive", "Infinitiv"},
        {2, "Present", "Indikativ Präsens"}, // "Indicativ" was misspelt
        {3, "Preterite", "Präteritum"},
        {4, "Present Subjunctive", "Konjunktiv Präsens"},
        {5, "Past Subjunctive (II)", "Konjunktiv Präteritum (II)"}, // heads finge, hätte
        {6, "Futur (I)", "Futur (I)"},
        {7, "Konditional Präsens", "Konditional Präsens"},
        {8, "Present participle", "Partizip Präsens"},
        {9, "Past participle", "Partizip Perfekt"}, // "Partzip" was misspelt
        {13, "Konjunktiv Präteritum (I)", "Konjunktiv Präteritum (I)"},
        {16, "Imperative", "Imperativ"},
    };
    OutputText label;
    for (const Case& k : cases) {
        c.TenseName(kEnglish, k.tense, label);
        EXPECT_EQ(InternalToUtf8(label.View()), k.english) << k.tense;
        c.TenseName(kGerman, k.tense, label);
        EXPECT_EQ(InternalToUtf8(label.View()), k.german) << k.tense;
        // Any other label language gets the German labels.
        c.TenseName(kFrench, k.tense, label);
        EXPECT_EQ(InternalToUtf8(label.View()), k.german) << k.tense;
    }
    // The buffer is filled first so that a tense out of range, 0 or 17, can be seen to leave it
    // untouched rather than emptied.
    label.Assign("kept");
    c.TenseName(kEnglish, 0, label);
    EXPECT_EQ(label.View(), "kept");
    c.TenseName(kGerman, 17, label);
    EXPECT_EQ(label.View(), "kept");
}

TEST_F(German, RecordsWithoutWhatTheModelNeeds) {
    struct Case {
        const char* verb;
        int tense;
        std::string form;
    } const cases[] = {
        {"ohnemodell", 2, ""}, // no field 200
        {"ohnemodell", 8, ""},
        {"ohnemodell", 9, "ohne"},
        {"ohnemodell", 6, "werde ohnemodell"},
        {"unbekannt", 2, ""},   // a model the table does not have
        {"unbekannt", 9, ""},   // no field 206
        {"leeren", 2, "leere"}, // model 1 without fields 205 and 206
        {"leeren", 3, "leere"},
        {"leeren", 9, ""},
        {"en", 2, ""},            // a rule that cuts more letters than the verb has
        {"langerstammen", 3, ""}, // a whole stem of 100 bytes
        {"langerstammen", 2, "langerstamme"},
        {"langespartizip", 9, ""}, // a participle of 100 bytes
        {"mittellangen", 9, std::string(40, 'p')},
    };
    // A missing model or field, a rule cutting past the verb's start, or a 100-byte field yields
    // an empty form with kConjOk, while what can still be built, such as the present of
    // langerstammen, is.
    for (const Case& k : cases)
        EXPECT_EQ(Form(k.verb, k.tense, 1), k.form) << k.verb << " " << k.tense;

    // A participle longer than the caller's buffer: no cut form.
    GermanConjugator c;
    ASSERT_EQ(Select(c, "mittellangen"), kConjOk);
    // FixedText<16> holds less than the 40-byte participle, which then comes back empty with
    // kConjOk instead of cut, while the 11-byte present still fits.
    FixedText<16> small;
    EXPECT_EQ(c.Conjugate(9, 1, small), kConjOk);
    EXPECT_EQ(small.View(), "");
    EXPECT_EQ(c.Conjugate(2, 1, small), kConjOk);
    EXPECT_EQ(InternalToUtf8(small.View()), "mittellange");
}

TEST_F(German, NoVerbSelected) {
    GermanConjugator c;
    // After SetVerb fails, every tense 1 to 9 and GermanForm answer kConjNoVerb and leave the
    // output empty.
    EXPECT_EQ(Select(c, "gibtsnicht"), kConjNoVerb);
    OutputText out;
    for (int tense = 1; tense <= 9; ++tense) {
        EXPECT_EQ(c.Conjugate(tense, 1, out), kConjNoVerb) << tense;
        EXPECT_EQ(out.View(), "");
    }
    EXPECT_EQ(c.GermanForm(2, 1, out), kConjNoVerb);
    // A file of nothing.
    GermanConjugator empty;
    // An empty image loads without error, and a lookup in it then fails with kConjNoVerb.
    EXPECT_EQ(empty.LoadImage({}), kConjOk);
    EXPECT_EQ(empty.SetVerb("sein"), kConjNoVerb);
}

TEST(GermanFactory, LanguageFourIsGerman) {
    // The factory returns a GermanConjugator for kGerman; ConjugationFileName and DataFileName are
    // checked for their two different names.
    std::unique_ptr<Conjugator> c = CreateConjugator(kGerman);
    ASSERT_NE(dynamic_cast<GermanConjugator*>(c.get()), nullptr);
    EXPECT_EQ(ConjugationFileName(kGerman), "german.ovt");
    OutputText name;
    c->DataFileName(name);
    EXPECT_EQ(name.View(), "DEDATA.OVT");
}

} // namespace
} // namespace ov
