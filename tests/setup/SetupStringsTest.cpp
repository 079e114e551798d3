/*
 * Checks the setup string tables. It covers how a base id and a language number give the id of a
 * translated text, and that every English text from 11000 to 11999 has translations for languages
 * 2 to 6 with the same placeholders. It also checks that ReplaceAll replaces every occurrence of a
 * placeholder.
 */
#include "setup/InstallerStrings.h"
#include "setup/UninstallerStrings.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace ov;

namespace {

// Languages 1 to 6 add (language - 1) * 1000 to a base in 11000..11999, so 11013 in language 4
// becomes 14013. Any other language number, and any base outside that block such as 10001 or
// 12000, keeps the id unchanged.
TEST(SetupStrings, LanguagesTakeTheirBlockOfAThousand) {
    struct Case {
        int base, language, id;
    };
    const Case cases[] = {
        {11013, 1, 11013}, {11013, 2, 12013}, {11013, 3, 13013}, {11013, 4, 14013},
        {11013, 5, 15013}, {11013, 6, 16013}, {11013, 7, 11013}, {11013, 8, 11013},
        {11013, 0, 11013}, {10001, 4, 10001}, {11999, 6, 16999}, {12000, 2, 12000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetupStringId(c.base, c.language), c.id) << c.base;
    EXPECT_EQ(InstallerStrings().Text(11013, 4),
              "Die Datei \"install.txt\" fehlt.  Die Installation wird abgebrochen.");
    // Language 7 gives id 11013 unchanged, so it reads the English text.
    EXPECT_EQ(InstallerStrings().Text(11013, 7), InstallerStrings().Text(11013));
    // An id with no entry in the table reads as an empty text.
    EXPECT_EQ(InstallerStrings().Text(11999), "");
}

// Collects the distinct <UPPERCASE> names as a set, so a translation may use a placeholder more or
// fewer times or in another order and still compare equal.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex name("<[A-Z]+>");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

// Every English text has its five translations, each with the same placeholders.
TEST(SetupStrings, EveryTextIsTranslatedWithItsPlaceholders) {
    for (const SetupStrings* table : {&InstallerStrings(), &UninstallerStrings()}) {
        for (const SetupString& s : table->Table()) {
            // Only the English block is checked forward; the translated blocks are checked
            // backward below.
            if (s.id < 11000 || s.id > 11999) continue;
            for (int language = 2; language <= 6; ++language) {
                const int id = SetupStringId(s.id, language);
                ASSERT_TRUE(table->Contains(id)) << id;
                EXPECT_EQ(Placeholders(table->Text(s.id, language)), Placeholders(s.text)) << id;
            }
        }
        for (const SetupString& s : table->Table()) {
            // Every translated id must lead back to its English base, e.g. 14013 % 1000 + 11000 =
            // 11013, so no translation is left without its English text.
            if (s.id >= 12000) {
                EXPECT_TRUE(table->Contains(s.id % 1000 + 11000)) << s.id;
            }
        }
    }
}

TEST(SetupStrings, PlaceholdersAreReplacedEverywhere) {
    // The replacement itself contains the placeholder, and the result shows the replaced text is
    // not scanned again, so the call does not loop.
    EXPECT_EQ(ReplaceAll("drag <FOLDER> to <FOLDER>", "<FOLDER>", "/a<FOLDER>"),
              "drag /a<FOLDER> to /a<FOLDER>");
    EXPECT_EQ(ReplaceAll("none", "<FOLDER>", "x"), "none");
}

} // namespace
