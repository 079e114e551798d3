/*
 * Runs the WordNet and MyThes importers on the fixture files and compares the exact source lines
 * they give a SourceWriter. It also checks the named counters each importer keeps for skipped or
 * dropped input. MythesImporter is checked for data encodings and for how it turns part-of-speech
 * fields into group labels.
 */
#include "engine/FileIo.h"
#include "tools/DictdDatabase.h"
#include "tools/MythesImporter.h"
#include "tools/WordNetImporter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov {
namespace {

// On a read failure, this records a nonfatal failure and returns an empty string, so the test goes
// on and fails at its comparisons.
std::string Fixture(const std::string& name) {
    auto text = ReadFileText(ORVANDA_TEST_DATA "/tools/" + name);
    EXPECT_TRUE(text) << name;
    return text ? *text : std::string();
}

TEST(WordNetImporter, GlossesInSenseOrderWithTheWordsSpelling) {
    WordNetImporter importer;
    std::ostringstream out;
    SourceWriter writer(out);
    // The order of the Import calls decides the order of the output. The part letter passed
    // decides the note, "[n.]" or "[adj.]".
    importer.Import('n', Fixture("index.noun"), Fixture("data.noun"), writer);
    importer.Import('a', Fixture("index.adj"), Fixture("data.adj"), writer);
    // A word with several senses gets numbered glosses in sense order. A word with one sense, such
    // as "equation" or the synonym "Canis familiaris", gets the gloss without a number.
    EXPECT_EQ(out.str(),
              "dog [n.] =>= 1 a member of the genus Canis; \"the dog barked all night\"\n"
              "dog [n.] =>= 2 informal term for a man; \"you lucky dog\"\n"
              "Canis familiaris [n.] =>= a member of the genus Canis; \"the dog barked all "
              "night\"\n"
              "equation [n.] =>= a mathematical statement that two expressions are equal\n"
              "galore [adj.] =>= existing in abundance; \"there were daffodils galore\"\n");
    // Each flaw in the fixture is counted once under its own name.
    EXPECT_EQ(importer.counts.Get("malformed data lines skipped"), 1u);
    EXPECT_EQ(importer.counts.Get("malformed index lines skipped"), 1u);
    EXPECT_EQ(importer.counts.Get("senses pointing nowhere"), 1u);
    EXPECT_EQ(importer.counts.Get("examples dropped (\"=\" or no Windows-1252 form)"), 1u);
}

// Each headword gives one line per part of speech. Its senses are joined into one group with
// escaped newlines and "[n]" markers, and "=<=" points back to the headword.
TEST(MythesImporter, OneGroupPerPartOfSpeechEachSenseLineHoldingTheHeadword) {
    MythesImporter importer(kEnglish);
    std::ostringstream out;
    SourceWriter writer(out);
    ASSERT_TRUE(importer.Import(Fixture("thes-utf8.dat"), writer));
    EXPECT_EQ(out.str(),
              "adjective.\\n[1]happy, glad, felicitous (similar), unhappy (antonym) =<= happy\n"
              "noun.\\n[1]happy, happiness (related) =<= happy\n"
              // The file's lower-case headword takes the spelling of its synonym list.
              "synonyms.\\n[1]Stra\xDF"
              "e, Weg, Gasse =<= Stra\xDF"
              "e\n"
              "verb.\\n[1]cut, slice =<= cut\n"
              "noun.\\n[1]next, (sic) following, after =<= next\n"
              // Only a capital makes another spelling: "CAT" is another word.
              "noun.\\n[1]cat, true cat, feline\\n[2]cat, computerized tomography, CAT =<= cat\n"
              "synonyms.\\n[1]gut, prima =<= gut\n"
              "synonyms.\\n[1]Gut, Besitz =<= Gut\n"
              "synonyms.\\n[1]Wasser, Harn, Wasser (in: Wasser lassen) =<= Wasser\n");
    // One malformed line is skipped, and one entry announces more senses than it holds.
    EXPECT_EQ(importer.counts.Get("malformed lines skipped"), 1u);
    EXPECT_EQ(importer.counts.Get("entries with fewer senses than announced"), 1u);
}

TEST(MythesImporter, EncodingsOfTheDataFile) {
    std::ostringstream out;
    SourceWriter writer(out);
    MythesImporter spanish(kSpanish);
    // The Latin-1 file is read and written out in Windows-1252 bytes. The label comes from the
    // Spanish importer.
    ASSERT_TRUE(spanish.Import(Fixture("thes-latin1.dat"), writer));
    EXPECT_EQ(out.str(), "sin\xF3nimos.\\n[1]feliz, dichoso, risue\xF1o =<= feliz\n");

    MythesImporter other(kEnglish);
    // The KOI8 file is refused: Import returns false.
    EXPECT_FALSE(other.Import(Fixture("thes-koi8.dat"), writer));
}

// The sense argument gets what follows the abbreviations in the field, or nothing.
TEST(MythesImporter, GroupLabelsAreWordsWithoutDots) {
    struct Case {
        LanguageCode language;
        const char* field;
        const char* label;
        const char* sense;
    };
    // Abbreviations expand to words per language, and several are joined with ", ". A field with
    // none, such as "(?)" or "-", takes that language's word for synonyms. Blanks around the field
    // are ignored.
    const Case cases[] = {
        {kEnglish, "(adj)", "adjective", ""},
        {kFrench, "(Adjectif Nom)", "adjectif, nom", ""},
        {kFrench, "(?)", "synonymes", ""},
        {kItalian, "(v. Avvilire)", "verbo", "Avvilire"},
        {kItalian, "(s.f.inv.)", "sostantivo femminile invariabile", ""},
        {kSpanish, "-", "sin\xF3nimos", ""},
        {kSpanish, "(m. fig.)", "sustantivo masculino, figurado", ""},
        {kPortuguese, "   (s.) ", "substantivo", ""},
        {kGerman, "(a.b.)", "ab", "a.b."},
    };
    for (const Case& c : cases) {
        // A new importer for each case, since the language is fixed when it is built.
        MythesImporter importer(c.language);
        std::string sense;
        EXPECT_EQ(importer.GroupLabel(c.field, &sense), c.label) << c.field;
        EXPECT_EQ(sense, c.sense) << c.field;
    }
}

} // namespace
} // namespace ov
