// The German tables. The model table is the program's; the endings are German conjugation
// by model, one block per model row, written for the block's example verb:
//
//   {model, "example verb",
//    {{ich, du, er/sie/es, wir, ihr, Sie, sie},   Präsens
//     {...},                                      Präteritum
//     {...},                                      Konjunktiv I
//     {...}},                                     Konjunktiv II
//    {Partizip Präsens}},
//
// A form is the stem of the tense followed by the ending. The stem is the base verb cut by
// the model's rule of the tense ("-en": without its last two letters), changed by the
// model's rule codes, or a whole stem from the verb's record (the preterite of field 205,
// the subjunctive II of 207). Models whose present rule cuts the whole verb ("-bleiben")
// hold whole forms where that rule applies. "0" marks a form that does not exist.
// docs/CONJUGATION.md says which verbs each model serves.

#include "conjugation/de/GermanTables.h"

#include <array>
#include <iterator>

namespace ov::german {

namespace {

// clang-format off

// Model, codes, stem rules: present, preterite ("0": none), subjunctive I, subjunctive II
// ("4": the preterite's; empty: none). The first row of a number is the one used.
constexpr ModelRow kModels[] = {
    {1,  {0, 0, 0, 0}, "-en",      "0", "-en",      "4"},
    {2,  {1, 0, 0, 0}, "-en",      "0", "-en",      "4"},
    {3,  {0, 0, 0, 0}, "-en",      "0", "-en",      "4"},
    {4,  {0, 0, 0, 0}, "-eln",     "0", "-eln",     "4"},
    {5,  {1, 0, 0, 0}, "-n",       "0", "-n",       "4"},
    {41, {3, 4, 0, 0}, "-en",      "0", "-en",      ""},
    {42, {3, 0, 0, 0}, "-en",      "0", "-en",      ""},
    {43, {3, 7, 0, 0}, "-en",      "0", "-en",      ""},
    {45, {3, 0, 0, 0}, "-n",       "0", "-n",       ""},
    {6,  {2, 3, 4, 0}, "-en",      "0", "-en",      ""},
    {7,  {1, 3, 4, 0}, "-en",      "0", "-en",      ""},
    {47, {0, 0, 0, 0}, "-bleiben", "0", "-en",      ""},
    {8,  {0, 0, 0, 0}, "-nehmen",  "0", "-en",      ""},
    {9,  {0, 0, 0, 0}, "-treten",  "0", "-en",      ""},
    {10, {5, 3, 4, 0}, "-en",      "0", "-en",      ""},
    {48, {0, 0, 0, 0}, "-raten",   "0", "-en",      ""},
    {49, {0, 0, 0, 0}, "-waschen", "0", "-en",      ""},
    {50, {0, 0, 0, 0}, "-waschen", "0", "-en",      ""},
    {11, {6, 3, 4, 0}, "-en",      "0", "-en",      ""},
    {14, {3, 0, 0, 0}, "-haben",   "0", "-en",      ""},
    {15, {3, 0, 0, 0}, "-sein",    "0", "-n",       ""},
    {16, {3, 0, 0, 0}, "-werden",  "0", "-en",      ""},
    {27, {3, 0, 0, 0}, "-wissen",  "0", "-en",      ""},
    {28, {3, 0, 0, 0}, "-dürfen",  "0", "-en",      ""},
    {29, {3, 0, 0, 0}, "-können",  "0", "-en",      ""},
    {30, {3, 0, 0, 0}, "-mögen",   "0", "-en",      ""},
    {31, {3, 0, 0, 0}, "-müssen",  "0", "-en",      ""},
    {32, {3, 0, 0, 0}, "-sollen",  "0", "-en",      ""},
    {33, {3, 0, 0, 0}, "-wollen",  "0", "-en",      ""},
    {46, {0, 0, 0, 0}, "-sitzen",  "0", "-en",      ""},
    {52, {2, 3, 4, 0}, "-ssen",    "0", "-ssen",    ""},
    {53, {0, 0, 0, 0}, "-lassen",  "0", "-lassen",  ""},
    {54, {0, 0, 0, 0}, "-stoßen",  "0", "-stoßen",  ""},
    {55, {0, 0, 0, 0}, "-heißen",  "0", "-heißen",  ""},
    {0,  {0, 0, 0, 0}, "",         "",  "",         ""},
};

constexpr EndingBlock<Shape> kBlocks[] = {
    // Weak verbs and the mixed ones: the preterite stem comes from field 205 (brannt),
    // the subjunctive II is the preterite's unless field 207 gives its own (brennt).
    {1, "brennen",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // Strong, e → ie in du and er (code 1): sieh-, preterite and subjunctive II stems
    // from fields 205 and 207 (sah, säh).
    {2, "sehen",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"",   "st",  "",   "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // Weak, stem in t or d, or in m or n after another consonant (atmen, öffnen).
    {3, "arbeiten",
     {{"e",   "est",   "et",  "en",   "et",   "en",   "en"},
      {"ete", "etest", "ete", "eten", "etet", "eten", "eten"},
      {"e",   "est",   "e",   "en",   "et",   "en",   "en"},
      {"ete", "etest", "ete", "eten", "etet", "eten", "eten"}},
     {"end"}},

    // Weak in -eln: the e of -el- falls before an ending in e (ich sammle).
    {4, "sammeln",
     {{"le",   "elst",   "elt",  "eln",   "elt",   "eln",   "eln"},
      {"elte", "eltest", "elte", "elten", "eltet", "elten", "elten"},
      {"le",   "elst",   "le",   "eln",   "elt",   "eln",   "eln"},
      {"elte", "eltest", "elte", "elten", "eltet", "elten", "elten"}},
     {"elnd"}},

    // tun: infinitive in -n; preterite and subjunctive II stems from fields 205 and 207
    // (tat, tät).
    {5, "tun",
     {{"e",  "st",  "t",  "n",  "t",  "n",  "n"},
      {"",   "st",  "",   "en", "et", "en", "en"},
      {"e",  "est", "e",  "n",  "et", "n",  "n"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // Strong without a vowel change in the present: stems from fields 205 and 207 (fand,
    // fänd); codes 3 and 4 insert the e after t, d and s. Also weak verbs whose preterite
    // stem field 205 gives whole (sendete).
    {41, "finden",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"",   "st",  "",   "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // Weak, the regular verbs: everything on the present stem.
    {42, "machen",
     {{"e",  "st",   "t",  "en",  "t",   "en",  "en"},
      {"te", "test", "te", "ten", "tet", "ten", "ten"},
      {"e",  "est",  "e",  "en",  "et",  "en",  "en"},
      {"te", "test", "te", "ten", "tet", "ten", "ten"}},
     {"end"}},

    // Weak, stem in s, ß, x or z: du reist; the preterite stem from field 205 (reiste).
    {43, "reisen",
     {{"e",  "t",    "t",  "en",  "t",   "en",  "en"},
      {"",   "st",   "",   "en",  "t",   "en",  "en"},
      {"e",  "est",  "e",  "en",  "et",  "en",  "en"},
      {"te", "test", "te", "ten", "tet", "ten", "ten"}},
     {"end"}},

    // Weak in -ern (and -eln keeping the e): infinitive in -n.
    {45, "ändern",
     {{"e",  "st",   "t",  "n",   "t",   "n",   "n"},
      {"te", "test", "te", "ten", "tet", "ten", "ten"},
      {"e",  "st",   "e",  "n",   "t",   "n",   "n"},
      {"te", "test", "te", "ten", "tet", "ten", "ten"}},
     {"nd"}},

    // Strong, e → i in du and er (code 2): gibst, gibt.
    {6, "geben",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"",   "st",  "",   "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // Strong, e → ie in du and er (code 1) with codes 3 and 4: liest.
    {7, "lesen",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"",   "st",  "",   "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    {47, "bleiben",
     {{"bleibe",  "bleibst",   "bleibt",  "bleiben", "bleibt",  "bleiben", "bleiben"},
      {"blieb",   "bliebst",   "blieb",   "blieben", "bliebt",  "blieben", "blieben"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"bliebe",  "bliebest",  "bliebe",  "blieben", "bliebet", "blieben", "blieben"}},
     {"bleibend"}},

    {8, "nehmen",
     {{"nehme",   "nimmst",    "nimmt",   "nehmen",  "nehmt",   "nehmen",  "nehmen"},
      {"nahm",    "nahmst",    "nahm",    "nahmen",  "nahmt",   "nahmen",  "nahmen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"nähme",   "nähmest",   "nähme",   "nähmen",  "nähmet",  "nähmen",  "nähmen"}},
     {"nehmend"}},

    {9, "treten",
     {{"trete",   "trittst",   "tritt",   "treten",  "tretet",  "treten",  "treten"},
      {"trat",    "tratest",   "trat",    "traten",  "tratet",  "traten",  "traten"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"träte",   "trätest",   "träte",   "träten",  "trätet",  "träten",  "träten"}},
     {"tretend"}},

    // Strong, a → ä and u → ü in du and er (code 5): fährst, fährt.
    {10, "fahren",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"",   "st",  "",   "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // raten and braten (the rule cuts five letters).
    {48, "raten",
     {{"rate",    "rätst",     "rät",     "raten",   "ratet",   "raten",   "raten"},
      {"riet",    "rietest",   "riet",    "rieten",  "rietet",  "rieten",  "rieten"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"riete",   "rietest",   "riete",   "rieten",  "rietet",  "rieten",  "rieten"}},
     {"ratend"}},

    {49, "waschen",
     {{"wasche",  "wäschst",   "wäscht",  "waschen", "wascht",  "waschen", "waschen"},
      {"wusch",   "wuschst",   "wusch",   "wuschen", "wuscht",  "wuschen", "wuschen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"wüsche",  "wüschest",  "wüsche",  "wüschen", "wüschet", "wüschen", "wüschen"}},
     {"waschend"}},

    // The second row of the rule that cuts seven letters: erlöschen, verlöschen
    // (erlischt, erlosch).
    {50, "erlöschen",
     {{"lösche",  "lischst",   "lischt",  "löschen", "löscht",  "löschen", "löschen"},
      {"losch",   "loschst",   "losch",   "loschen", "loscht",  "loschen", "loschen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"lösche",  "löschest",  "lösche",  "löschen", "löschet", "löschen", "löschen"}},
     {"löschend"}},

    // Strong, au → äu in du and er (code 6): läufst, läuft.
    {11, "laufen",
     {{"e",  "st",  "t",  "en", "t",  "en", "en"},
      {"",   "st",  "",   "en", "t",  "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"},
      {"e",  "est", "e",  "en", "et", "en", "en"}},
     {"end"}},

    // haben: whole present; preterite and subjunctive II stems from fields 205 and 207
    // (hatt, hätt).
    {14, "haben",
     {{"habe",    "hast",      "hat",     "haben",   "habt",    "haben",   "haben"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"habend"}},

    // sein: whole present; preterite war (field 205), subjunctive I sei (the rule -n),
    // subjunctive II wär (field 207).
    {15, "sein",
     {{"bin",     "bist",      "ist",     "sind",    "seid",    "sind",    "sind"},
      {"",        "st",        "",        "en",      "t",       "en",      "en"},
      {"",        "st",        "",        "en",      "et",      "en",      "en"},
      {"e",       "st",        "e",       "en",      "t",       "en",      "en"}},
     {"seiend"}},

    // werden: whole present; wurd and würd from fields 205 and 207.
    {16, "werden",
     {{"werde",   "wirst",     "wird",    "werden",  "werdet",  "werden",  "werden"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"werdend"}},

    // wissen and the modal verbs: whole present; the preterite and subjunctive II stems
    // from fields 205 and 207 (wusst, wüsst).
    {27, "wissen",
     {{"weiß",    "weißt",     "weiß",    "wissen",  "wisst",   "wissen",  "wissen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"wissend"}},

    {28, "dürfen",
     {{"darf",    "darfst",    "darf",    "dürfen",  "dürft",   "dürfen",  "dürfen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"dürfend"}},

    {29, "können",
     {{"kann",    "kannst",    "kann",    "können",  "könnt",   "können",  "können"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"könnend"}},

    {30, "mögen",
     {{"mag",     "magst",     "mag",     "mögen",   "mögt",    "mögen",   "mögen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"mögend"}},

    {31, "müssen",
     {{"muss",    "musst",     "muss",    "müssen",  "müsst",   "müssen",  "müssen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"müssend"}},

    {32, "sollen",
     {{"soll",    "sollst",    "soll",    "sollen",  "sollt",   "sollen",  "sollen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"sollend"}},

    {33, "wollen",
     {{"will",    "willst",    "will",    "wollen",  "wollt",   "wollen",  "wollen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"wollend"}},

    {46, "sitzen",
     {{"sitze",   "sitzt",     "sitzt",   "sitzen",  "sitzt",   "sitzen",  "sitzen"},
      {"saß",     "saßest",    "saß",     "saßen",   "saßt",    "saßen",   "saßen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"},
      {"säße",    "säßest",    "säße",    "säßen",   "säßet",   "säßen",   "säßen"}},
     {"sitzend"}},

    // essen, fressen, messen, vergessen: the rule cuts -ssen; code 2 gives isst, misst;
    // preterite and subjunctive II stems from fields 205 and 207 (aß, äß).
    {52, "essen",
     {{"sse",     "sst",       "sst",     "ssen",    "sst",     "ssen",    "ssen"},
      {"",        "st",        "",        "en",      "t",       "en",      "en"},
      {"sse",     "ssest",     "sse",     "ssen",    "sset",    "ssen",    "ssen"},
      {"e",       "est",       "e",       "en",      "et",      "en",      "en"}},
     {"ssend"}},

    {53, "lassen",
     {{"lasse",   "lässt",     "lässt",   "lassen",  "lasst",   "lassen",  "lassen"},
      {"ließ",    "ließest",   "ließ",    "ließen",  "ließt",   "ließen",  "ließen"},
      {"lasse",   "lassest",   "lasse",   "lassen",  "lasset",  "lassen",  "lassen"},
      {"ließe",   "ließest",   "ließe",   "ließen",  "ließet",  "ließen",  "ließen"}},
     {"lassend"}},

    {54, "stoßen",
     {{"stoße",   "stößt",     "stößt",   "stoßen",  "stoßt",   "stoßen",  "stoßen"},
      {"stieß",   "stießest",  "stieß",   "stießen", "stießt",  "stießen", "stießen"},
      {"stoße",   "stoßest",   "stoße",   "stoßen",  "stoßet",  "stoßen",  "stoßen"},
      {"stieße",  "stießest",  "stieße",  "stießen", "stießet", "stießen", "stießen"}},
     {"stoßend"}},

    {55, "heißen",
     {{"heiße",   "heißt",     "heißt",   "heißen",  "heißt",   "heißen",  "heißen"},
      {"hieß",    "hießest",   "hieß",    "hießen",  "hießt",   "hießen",  "hießen"},
      {"heiße",   "heißest",   "heiße",   "heißen",  "heißet",  "heißen",  "heißen"},
      {"hieße",   "hießest",   "hieße",   "hießen",  "hießet",  "hießen",  "hießen"}},
     {"heißend"}},
};

// clang-format on

constexpr const auto& kEndings = kEndingTable<kBlocks>;

consteval std::size_t CountModelRows() {
    std::size_t n = 0;
    while (kModels[n].model != 0)
        ++n;
    if (n + 1 != std::size(kModels)) throw "model table: a row after the terminating one";
    return n;
}

static_assert(CountModelRows() == kModelRows);
static_assert(std::size(kBlocks) == kModelRows);
static_assert(kEndings.kRows == kEndingRows + 1);

// Each model row has its block, in the same order.
consteval bool BlocksFollowTheModelTable() {
    for (std::size_t i = 0; i < kModelRows; ++i)
        if (kBlocks[i].model != kModels[i].model) return false;
    return true;
}
static_assert(BlocksFollowTheModelTable());

struct Example {
    int model;
    std::string_view verb;
};

consteval std::array<Example, kModelRows> Examples() {
    std::array<Example, kModelRows> examples{};
    for (std::size_t i = 0; i < kModelRows; ++i)
        examples[i] = {kBlocks[i].model, kBlocks[i].example};
    return examples;
}
constexpr std::array<Example, kModelRows> kExamples = Examples();

} // namespace

std::span<const ModelRow> ModelTable() {
    return kModels;
}

const ModelRow* FindModelRow(int model) {
    for (const ModelRow& row : kModels) {
        if (row.model == 0) break;
        if (row.model == model) return &row;
    }
    return nullptr;
}

const Endings& EndingTable() {
    return kEndings;
}

std::string_view ExampleVerb(int model) {
    for (const Example& e : kExamples)
        if (e.model == model) return e.verb;
    return {};
}

} // namespace ov::german
