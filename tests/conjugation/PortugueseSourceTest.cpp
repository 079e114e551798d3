// Reading the Portuguese source: paradigms and their followers, lines taken over from the
// paradigm before, second participles, corrections, the verbs placed by their ending, and
// the verbs the dictionaries mark.

#include "tools/conjugation/pt/PortugueseSource.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::conjgen {
namespace {

// A small source in the package's format: a complete -ar paradigm, one that leaves lines
// out (they come from the paradigm before), a paradigm with a typo we correct, a -car and
// a -ir paradigm, the irregular verbs that compounds and endings point at, and verbs after
// the marker.
constexpr const char* kSource = R"(#
# Verbos regulares
#
paradigma:cant:ar
FN:ar:ando:ado
PI:o:as:a:amos:ais:am
II:ava:avas:ava:ávamos:áveis:avam
EI:ei:aste:ou:amos:astes:aram
MI:ara:aras:ara:áramos:áreis:aram
TI:aria:arias:aria:aríamos:aríeis:ariam
FI:arei:arás:ará:aremos:areis:arão
PS:e:es:e:emos:eis:em
IS:asse:asses:asse:ássemos:ásseis:assem
FS:ar:ares:ar:armos:ardes:arem
IA:a:e:emos:ai:em
IN:es:e:emos:eis:em
IP:ar:ares:ar:armos:ardes:arem
amar
aceitar:aceito

paradigma:d:ar
PI:ou:ás:á:amos:ais:ão
EI:ei:este:eu:emos:estes:eram

paradigma::aguar
FN:aguar:aguando:aguado
EI:aguei:aguaste:aguou:aguamos:aguastes:aguou

paradigma:comuni:car
EI:quei:caste:cou:camos:castes:caram
PS:que:ques:que:quemos:queis:quem
IA:ca:que:quemos:cai:quem

paradigma:part:ir
FN:ir:indo:ido
PI:o:es:e:imos:is:em
II:ia:ias:ia:íamos:íeis:iam
EI:i:iste:iu:imos:istes:iram
MI:ira:iras:ira:íramos:íreis:iram
TI:iria:irias:iria:iríamos:iríeis:iriam
FI:irei:irás:irá:iremos:ireis:irão
PS:a:as:a:amos:ais:am
IS:isse:isses:isse:íssemos:ísseis:issem
FS:ir:ires:ir:irmos:irdes:irem
IA:e:a:amos:i:am
IP:ir:ires:ir:irmos:irdes:irem

paradigma:f:azer
FN:azer:azendo:eito
PI:aço:azes:az:azemos:azeis:azem

paradigma:prop:or
FN:or:ondo:osto
PI:onho:ões:õe:omos:ondes:õem

paradigma:precav:er
PS:::::

paradigma:vend:er
FN:er:endo:ido
PI:o:es:e:emos:eis:em
amar

000000000:
buscar
compor
cumprir
arrombador
)";

PortugueseSourceResult Read(const std::vector<std::string>& dictionary = {}) {
    std::istringstream in(kSource);
    std::string error;
    std::optional<PortugueseSourceResult> r = ReadPortugueseSource(in, dictionary, &error);
    EXPECT_TRUE(r) << error;
    return r ? *r : PortugueseSourceResult{};
}

const Paradigm* Find(const PortugueseSourceResult& r, std::string_view verb) {
    for (const Paradigm& p : r.verbs)
        if (p.infinitive == verb) return &p;
    return nullptr;
}

// The form of a cell, "" when the paradigm has none.
std::string Cell(const PortugueseSourceResult& r, std::string_view verb, int tense, int person) {
    const Paradigm* p = Find(r, verb);
    if (!p) return "<no verb>";
    for (const ParadigmCell& c : p->cells)
        if (c.tense == tense && c.person == person) return c.form;
    return "";
}

TEST(PortugueseSource, ParadigmsFollowersAndTheirForms) {
    PortugueseSourceResult r = Read();
    struct Case {
        const char* verb;
        int tense;
        int person;
        const char* form;
    } cases[] = {
        {"cantar", 2, 1, "canto"},
        {"amar", 5, 4, "amamos"},      // a follower: its stem and the paradigm's endings
        {"amar", 11, 1, "-"},          // the imperative has no first person
        {"amar", 11, 2, "ama"},        // IA begins with the second
        {"amar", 13, 1, "amando"},     // FN: gerund
        {"amar", 14, 1, "amado"},      // and participle
        {"aceitar", 14, 1, "aceitado, aceito"}, // a second participle
        {"dar", 2, 1, "dou"},
        {"dar", 3, 4, "dávamos"},      // a line dar leaves out is cantar's before it
        {"aguar", 5, 6, "aguaram"},    // corrected
        {"precaver", 7, 1, "-"},       // "PS:::::" has one item too few: none at all
        {"buscar", 5, 1, "busquei"},   // after the marker: placed by its ending
        {"compor", 2, 3, "compõe"},    // -por: a compound of pôr
        {"cumprir", 2, 1, "cumpro"},   // the source's own -ir verb: regular
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell(r, c.verb, c.tense, c.person), c.form) << c.verb;
    EXPECT_EQ(r.paradigms, 9u);
    ASSERT_EQ(r.corrections.size(), 1u);
    EXPECT_NE(r.corrections[0].find("aguou → aguaram"), std::string::npos);
    // amar listed twice: the first listing is kept and the second reported; arrombador is
    // no infinitive.
    EXPECT_EQ(std::count_if(r.verbs.begin(), r.verbs.end(),
                            [](const Paradigm& p) { return p.infinitive == "amar"; }),
              1);
    EXPECT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.sourceByEnding.size(), 3u);
}

TEST(PortugueseSource, DictionaryVerbsPlacedByTheirEnding) {
    PortugueseSourceResult r = Read({"amar", "tocar", "satisfazer", "repor", "sentir",
                                     "polir", "desaplaudir", "unir", "aprazer"});
    struct Placed {
        const char* verb;
        const char* like;
    } placed[] = {
        {"repor", "propor"}, {"satisfazer", "fazer"}, {"tocar", "comunicar"}, {"unir", "partir"},
    };
    ASSERT_EQ(r.dictionaryByEnding.size(), std::size(placed));
    for (std::size_t i = 0; i < std::size(placed); ++i) {
        EXPECT_EQ(r.dictionaryByEnding[i].verb, placed[i].verb);
        EXPECT_EQ(r.dictionaryByEnding[i].like, placed[i].like);
    }
    EXPECT_EQ(Cell(r, "satisfazer", 2, 1), "satisfaço");
    EXPECT_EQ(Cell(r, "tocar", 7, 4), "toquemos");
    // Endings that do not decide the family, or a paradigm the source lacks, leave a verb
    // out: sentir (-entir wants mentir), polir (an -ir stem in o), desaplaudir (-udir),
    // aprazer (-azer). amar is the source's already.
    EXPECT_EQ(Find(r, "polir"), nullptr);
    EXPECT_EQ(Find(r, "aprazer"), nullptr);
    EXPECT_EQ(r.dictionaryUndecided.size(), 3u);
    EXPECT_EQ(r.dictionaryVerbs, 9u);
    EXPECT_NE(r.problems.back().find("sentir"), std::string::npos);
}

TEST(PortugueseSource, MalformedSources) {
    const char* cases[] = {
        "PI:o:as:a:amos:ais:am\n",           // endings before any paradigm
        "paradigma:cant\n",                  // no ending
        "paradigma:cant:ar\nnot a verb\n",   // a space in a verb
        "paradigma:cant:ar\namar:a:b\n",     // two participles
    };
    for (const char* text : cases) {
        std::istringstream in(text);
        std::string error;
        EXPECT_FALSE(ReadPortugueseSource(in, {}, &error)) << text;
        EXPECT_NE(error.find("line "), std::string::npos) << text;
    }
    // A line with items missing leaves its paradigm's verbs out, with the reason.
    std::istringstream in("paradigma:cant:ar\nPI:o:as:a\namar\n");
    std::string error;
    std::optional<PortugueseSourceResult> r = ReadPortugueseSource(in, {}, &error);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->verbs.empty());
    EXPECT_EQ(r->problems.size(), 3u); // the line, cantar and amar
}

TEST(PortugueseSource, VerbsTheDictionariesMark) {
    DictionaryExport bilingual{"English-Portuguese",
                               "# languages:      1 English, 6 Portuguese\n"
                               "accept [v.] = aceitar [v.]\n"
                               "abhor [v.] = ter nojo de [v.]\n"
                               "complain [v.] = queixar-se [v.]\n"
                               "abstract [n.] =>= 2 concluir [v.]\n"
                               "house [n.] = casa [n.]\n"
                               "Lisbon = Lisboa [v.]\n"
                               "x = aceitar [v.]\n"
                               "spread out [v.] = fazercair [v.]\n"};
    EXPECT_EQ(PortugueseDictionaryVerbs(bilingual),
              (std::vector<std::string>{"aceitar", "queixar", "concluir"}));
    DictionaryExport left{"Portuguese-X", "# languages: 6 Portuguese, 7 Norwegian\n"
                                          "pôr [v.] = legge\n"};
    EXPECT_EQ(PortugueseDictionaryVerbs(left), (std::vector<std::string>{"pôr"}));
    DictionaryExport thesaurus{"Portuguese-Thesaurus",
                               "# languages: 0 Neutral, 6 Portuguese\n"
                               "verbo.\\n[1]ab-rogar, revocar =<= ab-rogar\n"
                               "sinónimos.\\n[1]a esmo =<= a esmo\n"
                               "verbo.\\n[1]dar-se bem =<= dar-se bem\n"};
    EXPECT_EQ(PortugueseDictionaryVerbs(thesaurus), (std::vector<std::string>{"ab-rogar"}));
    DictionaryExport other{"English-French", "# languages: 1 English, 2 French\n"
                                             "accept [v.] = accepter [v.]\n"};
    EXPECT_TRUE(PortugueseDictionaryVerbs(other).empty());
    EXPECT_TRUE(PortugueseDictionaryVerbs({"empty", ""}).empty());
}

} // namespace
} // namespace ov::conjgen
