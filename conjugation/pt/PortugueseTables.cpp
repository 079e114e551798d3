// The Portuguese models and their endings, as a linguist reads them. Each block lists, for
// one model, what follows the stem (the verb minus as many letters as the model's
// infinitive ending has) in every tense and person; the stem-change codes of the model
// table adjust the stem. The forms are European Portuguese in the spelling of 1990:
//
//   {model, "example verb",
//    {{eu, tu, ele, nós, vós, eles},   presente
//     ...                              11 tenses, 2 to 12
//     {...}},                          infinitivo pessoal
//    {gerúndio, particípio}},
//
// "-" is a form that does not exist. A Brazilian variant follows the main form after ", "
// and ends with " (Br)"; it is written as a replacement ending after "-" (cantámos,
// -amos (Br): cantamos). " (vulg. in Br.)" marks a form colloquial in Brazil. An empty
// ending leaves the bare stem (traduz). Nothing expands these notes: they are shown as
// written.
//
// Only the length of a model's written ending is used. Where the spelling of 1990 took away
// the accent a model was made for (vôo, apóio, pára, pélo, côa) and where two rows served
// the same verbs (sorrir beside rir), the number serves another verb whose last letters
// its length fits; the comment of each block and docs/CONJUGATION.md say which.

#include "conjugation/pt/PortugueseTables.h"

#include <array>
#include <iterator>

namespace ov {

namespace {

// clang-format off

// Number, stem-change codes (0: none), infinitive ending; the verbs served in the comment.
constexpr PortugueseModel kModels[] = {
    { 1, {0, 0, 0}, "er"},          // falar: regular -ar
    { 2, {0, 0, 0}, "oar"},         // abrir
    { 3, {0, 0, 0}, "ear"},         // passear
    { 4, {0, 0, 0}, "ear"},         // precaver
    { 5, {0, 0, 0}, "uar"},         // distinguir
    { 6, {0, 0, 0}, "uar"},         // aguar
    { 7, {0, 0, 0}, "uar"},         // adequar
    { 8, {0, 0, 0}, "er"},          // vender
    { 9, {0, 0, 0}, "oer"},         // moer
    {10, {0, 0, 0}, "ir"},          // partir
    {11, {0, 0, 0}, "air"},         // cair
    {12, {0, 0, 0}, "üir"},         // arguir
    {13, {0, 0, 0}, "ar"},          // dar
    {14, {0, 0, 0}, "estar"},       // estar
    {15, {0, 0, 0}, "ser"},         // ser
    {16, {0, 0, 0}, "haver"},       // haver
    {17, {0, 0, 0}, "ter"},         // ter
    {18, {0, 0, 0}, "ver"},         // ver
    {19, {0, 0, 0}, "vir"},         // vir
    {20, {0, 0, 0}, "ir"},          // ir
    {21, {0, 0, 0}, "rir"},         // rir, sorrir
    {22, {0, 0, 0}, "pôr"},         // pôr
    {23, {0, 0, 0}, "er"},          // crer, ler
    {24, {0, 0, 0}, "aber"},        // saber
    {25, {0, 0, 0}, "querer"},      // querer
    {26, {0, 0, 0}, "poder"},       // poder
    {27, {0, 0, 0}, "zer"},         // dizer
    {28, {0, 0, 0}, "aprazer"},     // escrever
    {29, {0, 0, 0}, "sorrir"},      // cobrir
    {30, {0, 0, 0}, "requerer"},    // requerer
    {31, {0, 0, 0}, "prover"},      // prover
    {32, {0, 0, 0}, "ter"},         // conter
    {33, {0, 0, 0}, "vir"},         // convir
    {34, {0, 0, 0}, "por"},         // compor
    {35, {0, 0, 0}, "ir"},          // abolir
    {36, {0, 0, 0}, "comprazer"},   // comprazer
    {37, {0, 0, 0}, "uir"},         // atribuir
    {38, {0, 0, 0}, "uer"},         // erguer
    {39, {0, 0, 0}, "ar"},          // chegar
    {40, {0, 0, 0}, "ger"},         // proteger
    {41, {0, 0, 0}, "gir"},         // dirigir
    {42, {0, 0, 0}, "car"},         // ficar
    {43, {0, 0, 0}, "çar"},         // começar
    {44, {0, 0, 0}, "cer"},         // conhecer
    {45, {0, 0, 0}, "ir"},          // falir
    {70, {2, 3, 0}, "ir"},          // convergir
    {71, {2, 3, 0}, "ir"},          // emergir
    {72, {2, 0, 0}, "ir"},          // sentir
    {73, {2, 0, 0}, "tir"},         // jazer
    {74, {0, 0, 0}, "seguir"},      // seguir
    {75, {0, 0, 0}, "ir"},          // traduzir
    {47, {0, 0, 0}, "gredir"},      // agredir
    {48, {0, 0, 0}, "frigir"},      // frigir
    {49, {5, 3, 0}, "ir"},          // dormir
    {50, {6, 0, 0}, "ir"},          // subir
    {52, {0, 0, 0}, "proibir"},     // proibir
    {53, {0, 0, 0}, "oiar"},        // fazer
    {54, {0, 0, 0}, "unir"},        // reunir
    {55, {0, 0, 0}, "parar"},       // caber
    {56, {0, 0, 0}, "pelar"},       // fugir
    {57, {0, 0, 0}, "coar"},        // trazer
    // Written "struire" in the table we were given: no Portuguese verb ends so, and with
    // seven letters construir and destruir could not share the model.
    {58, {0, 0, 0}, "struir"},      // construir
    {59, {0, 0, 0}, "dir"},         // pedir
    {60, {0, 0, 0}, "ouvir"},       // ouvir
    {61, {0, 0, 0}, "perder"},      // perder
    {62, {0, 0, 0}, "valer"},       // valer
    {63, {0, 0, 0}, "iar"},         // odiar
    {76, {0, 0, 0}, "prevenir"},    // prevenir
    {77, {0, 0, 0}, "denegrir"},    // denegrir
    { 0, {0, 0, 0}, ""},
};
static_assert(CountModelRows(kModels) == kPortugueseModelCount);

// One block per model: tenses 2 to 12 with their six persons, then the gerund and the
// past participle.
constexpr PortugueseBlock kBlocks[] = {
    // 1 falar: the regular -ar verbs (the written ending "er" counts only for its length)
    {1, "falar",
     {{"o",    "as",    "a",    "amos",             "ais",    "am"},    // pres.
      {"ava",  "avas",  "ava",  "ávamos",           "áveis",  "avam"},  // imperf.
      {"arei", "arás",  "ará",  "aremos",           "areis",  "arão"},  // fut.
      {"ei",   "aste",  "ou",   "ámos, -amos (Br)", "astes",  "aram"},  // perf.
      {"ara",  "aras",  "ara",  "áramos",           "áreis",  "aram"},  // m.-q.-perf.
      {"e",    "es",    "e",    "emos",             "eis",    "em"},    // subj. pres.
      {"asse", "asses", "asse", "ássemos",          "ásseis", "assem"}, // subj. imperf.
      {"ar",   "ares",  "ar",   "armos",            "ardes",  "arem"},  // subj. fut.
      {"aria", "arias", "aria", "aríamos",          "aríeis", "ariam"}, // fut. do pret.
      {"-",    "a",     "e",    "emos",             "ai",     "em"},    // imperat.
      {"ar",   "ares",  "ar",   "armos",            "ardes",  "arem"}}, // inf. pess.
     {"ando", "ado"}},                                                  // gerúnd., partic.
    // 2 abrir: abrir and its compounds: participle aberto
    {2, "abrir",
     {{"ro",    "res",    "re",    "rimos",    "ris",     "rem"},    // pres.
      {"ria",   "rias",   "ria",   "ríamos",   "ríeis",   "riam"},   // imperf.
      {"rirei", "rirás",  "rirá",  "riremos",  "rireis",  "rirão"},  // fut.
      {"ri",    "riste",  "riu",   "rimos",    "ristes",  "riram"},  // perf.
      {"rira",  "riras",  "rira",  "ríramos",  "ríreis",  "riram"},  // m.-q.-perf.
      {"ra",    "ras",    "ra",    "ramos",    "rais",    "ram"},    // subj. pres.
      {"risse", "risses", "risse", "ríssemos", "rísseis", "rissem"}, // subj. imperf.
      {"rir",   "rires",  "rir",   "rirmos",   "rirdes",  "rirem"},  // subj. fut.
      {"riria", "ririas", "riria", "riríamos", "riríeis", "ririam"}, // fut. do pret.
      {"-",     "re",     "ra",    "ramos",    "ri",      "ram"},    // imperat.
      {"rir",   "rires",  "rir",   "rirmos",   "rirdes",  "rirem"}}, // inf. pess.
     {"rindo", "erto"}},                                             // gerúnd., partic.
    // 3 passear: -ear: i after the e when it is stressed (passeio, passeie)
    {3, "passear",
     {{"eio",   "eias",   "eia",   "eamos",             "eais",    "eiam"},   // pres.
      {"eava",  "eavas",  "eava",  "eávamos",           "eáveis",  "eavam"},  // imperf.
      {"earei", "earás",  "eará",  "earemos",           "eareis",  "earão"},  // fut.
      {"eei",   "easte",  "eou",   "eámos, -amos (Br)", "eastes",  "earam"},  // perf.
      {"eara",  "earas",  "eara",  "eáramos",           "eáreis",  "earam"},  // m.-q.-perf.
      {"eie",   "eies",   "eie",   "eemos",             "eeis",    "eiem"},   // subj. pres.
      {"easse", "easses", "easse", "eássemos",          "eásseis", "eassem"}, // subj. imperf.
      {"ear",   "eares",  "ear",   "earmos",            "eardes",  "earem"},  // subj. fut.
      {"earia", "earias", "earia", "earíamos",          "earíeis", "eariam"}, // fut. do pret.
      {"-",     "eia",    "eie",   "eemos",             "eai",     "eiem"},   // imperat.
      {"ear",   "eares",  "ear",   "earmos",            "eardes",  "earem"}}, // inf. pess.
     {"eando", "eado"}},                                                      // gerúnd., partic.
    // 4 precaver: precaver: defective, only the forms whose ending starts with e or i
    {4, "precaver",
     {{"-",     "-",      "-",     "vemos",    "veis",    "-"},      // pres.
      {"via",   "vias",   "via",   "víamos",   "víeis",   "viam"},   // imperf.
      {"verei", "verás",  "verá",  "veremos",  "vereis",  "verão"},  // fut.
      {"vi",    "veste",  "veu",   "vemos",    "vestes",  "veram"},  // perf.
      {"vera",  "veras",  "vera",  "vêramos",  "vêreis",  "veram"},  // m.-q.-perf.
      {"-",     "-",      "-",     "-",        "-",       "-"},      // subj. pres.
      {"vesse", "vesses", "vesse", "vêssemos", "vêsseis", "vessem"}, // subj. imperf.
      {"ver",   "veres",  "ver",   "vermos",   "verdes",  "verem"},  // subj. fut.
      {"veria", "verias", "veria", "veríamos", "veríeis", "veriam"}, // fut. do pret.
      {"-",     "-",      "-",     "-",        "vei",     "-"},      // imperat.
      {"ver",   "veres",  "ver",   "vermos",   "verdes",  "verem"}}, // inf. pess.
     {"vendo", "vido"}},                                             // gerúnd., partic.
    // 5 distinguir: -guir: gu becomes g before a and o (distingo, distinga)
    {5, "distinguir",
     {{"o",     "ues",    "ue",    "uimos",    "uis",     "uem"},    // pres.
      {"uia",   "uias",   "uia",   "uíamos",   "uíeis",   "uiam"},   // imperf.
      {"uirei", "uirás",  "uirá",  "uiremos",  "uireis",  "uirão"},  // fut.
      {"ui",    "uiste",  "uiu",   "uimos",    "uistes",  "uiram"},  // perf.
      {"uira",  "uiras",  "uira",  "uíramos",  "uíreis",  "uiram"},  // m.-q.-perf.
      {"a",     "as",     "a",     "amos",     "ais",     "am"},     // subj. pres.
      {"uisse", "uisses", "uisse", "uíssemos", "uísseis", "uissem"}, // subj. imperf.
      {"uir",   "uires",  "uir",   "uirmos",   "uirdes",  "uirem"},  // subj. fut.
      {"uiria", "uirias", "uiria", "uiríamos", "uiríeis", "uiriam"}, // fut. do pret.
      {"-",     "ue",     "a",     "amos",     "ui",      "am"},     // imperat.
      {"uir",   "uires",  "uir",   "uirmos",   "uirdes",  "uirem"}}, // inf. pess.
     {"uindo", "uido"}},                                             // gerúnd., partic.
    // 6 aguar: -aguar: the stressed u in Portugal, the stressed a in Brazil (aguo, águo)
    {6, "aguar",
     {{"uo, -águo (Br)", "uas, -águas (Br)", "ua, -água (Br)", "uamos",             "uais",    "uam, -águam (Br)"}, // pres.
      {"uava",           "uavas",            "uava",           "uávamos",           "uáveis",  "uavam"},            // imperf.
      {"uarei",          "uarás",            "uará",           "uaremos",           "uareis",  "uarão"},            // fut.
      {"uei",            "uaste",            "uou",            "uámos, -amos (Br)", "uastes",  "uaram"},            // perf.
      {"uara",           "uaras",            "uara",           "uáramos",           "uáreis",  "uaram"},            // m.-q.-perf.
      {"ue, -águe (Br)", "ues, -águes (Br)", "ue, -águe (Br)", "uemos",             "ueis",    "uem, -águem (Br)"}, // subj. pres.
      {"uasse",          "uasses",           "uasse",          "uássemos",          "uásseis", "uassem"},           // subj. imperf.
      {"uar",            "uares",            "uar",            "uarmos",            "uardes",  "uarem"},            // subj. fut.
      {"uaria",          "uarias",           "uaria",          "uaríamos",          "uaríeis", "uariam"},           // fut. do pret.
      {"-",              "ua, -água (Br)",   "ue, -águe (Br)", "uemos",             "uai",     "uem, -águem (Br)"}, // imperat.
      {"uar",            "uares",            "uar",            "uarmos",            "uardes",  "uarem"}},           // inf. pess.
     {"uando", "uado"}},                                                                                            // gerúnd., partic.
    // 7 adequar: -equar: the stressed u in Portugal, the stressed e in Brazil (adequo, adéquo)
    {7, "adequar",
     {{"uo, -équo (Br)", "uas, -équas (Br)", "ua, -équa (Br)", "uamos",             "uais",    "uam, -équam (Br)"}, // pres.
      {"uava",           "uavas",            "uava",           "uávamos",           "uáveis",  "uavam"},            // imperf.
      {"uarei",          "uarás",            "uará",           "uaremos",           "uareis",  "uarão"},            // fut.
      {"uei",            "uaste",            "uou",            "uámos, -amos (Br)", "uastes",  "uaram"},            // perf.
      {"uara",           "uaras",            "uara",           "uáramos",           "uáreis",  "uaram"},            // m.-q.-perf.
      {"ue, -éque (Br)", "ues, -éques (Br)", "ue, -éque (Br)", "uemos",             "ueis",    "uem, -équem (Br)"}, // subj. pres.
      {"uasse",          "uasses",           "uasse",          "uássemos",          "uásseis", "uassem"},           // subj. imperf.
      {"uar",            "uares",            "uar",            "uarmos",            "uardes",  "uarem"},            // subj. fut.
      {"uaria",          "uarias",           "uaria",          "uaríamos",          "uaríeis", "uariam"},           // fut. do pret.
      {"-",              "ua, -équa (Br)",   "ue, -éque (Br)", "uemos",             "uai",     "uem, -équem (Br)"}, // imperat.
      {"uar",            "uares",            "uar",            "uarmos",            "uardes",  "uarem"}},           // inf. pess.
     {"uando", "uado"}},                                                                                            // gerúnd., partic.
    // 8 vender: the regular -er verbs
    {8, "vender",
     {{"o",    "es",    "e",    "emos",    "eis",    "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"erei", "erás",  "erá",  "eremos",  "ereis",  "erão"},  // fut.
      {"i",    "este",  "eu",   "emos",    "estes",  "eram"},  // perf.
      {"era",  "eras",  "era",  "êramos",  "êreis",  "eram"},  // m.-q.-perf.
      {"a",    "as",    "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"esse", "esses", "esse", "êssemos", "êsseis", "essem"}, // subj. imperf.
      {"er",   "eres",  "er",   "ermos",   "erdes",  "erem"},  // subj. fut.
      {"eria", "erias", "eria", "eríamos", "eríeis", "eriam"}, // fut. do pret.
      {"-",    "e",     "a",    "amos",    "ei",     "am"},    // imperat.
      {"er",   "eres",  "er",   "ermos",   "erdes",  "erem"}}, // inf. pess.
     {"endo", "ido"}},                                         // gerúnd., partic.
    // 9 moer: -oer: móis, mói, moí, moído (moer, roer, doer)
    {9, "moer",
     {{"oo",    "óis",    "ói",    "oemos",    "oeis",    "oem"},    // pres.
      {"oía",   "oías",   "oía",   "oíamos",   "oíeis",   "oíam"},   // imperf.
      {"oerei", "oerás",  "oerá",  "oeremos",  "oereis",  "oerão"},  // fut.
      {"oí",    "oeste",  "oeu",   "oemos",    "oestes",  "oeram"},  // perf.
      {"oera",  "oeras",  "oera",  "oêramos",  "oêreis",  "oeram"},  // m.-q.-perf.
      {"oa",    "oas",    "oa",    "oamos",    "oais",    "oam"},    // subj. pres.
      {"oesse", "oesses", "oesse", "oêssemos", "oêsseis", "oessem"}, // subj. imperf.
      {"oer",   "oeres",  "oer",   "oermos",   "oerdes",  "oerem"},  // subj. fut.
      {"oeria", "oerias", "oeria", "oeríamos", "oeríeis", "oeriam"}, // fut. do pret.
      {"-",     "ói",     "oa",    "oamos",    "oei",     "oam"},    // imperat.
      {"oer",   "oeres",  "oer",   "oermos",   "oerdes",  "oerem"}}, // inf. pess.
     {"oendo", "oído"}},                                             // gerúnd., partic.
    // 10 partir: the regular -ir verbs
    {10, "partir",
     {{"o",    "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"a",    "as",    "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "e",     "a",    "amos",    "i",      "am"},    // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 11 cair: -air: caio, caímos, caído (cair, sair, trair, atrair)
    {11, "cair",
     {{"aio",   "ais",    "ai",    "aímos",    "aís",     "aem"},    // pres.
      {"aía",   "aías",   "aía",   "aíamos",   "aíeis",   "aíam"},   // imperf.
      {"airei", "airás",  "airá",  "airemos",  "aireis",  "airão"},  // fut.
      {"aí",    "aíste",  "aiu",   "aímos",    "aístes",  "aíram"},  // perf.
      {"aíra",  "aíras",  "aíra",  "aíramos",  "aíreis",  "aíram"},  // m.-q.-perf.
      {"aia",   "aias",   "aia",   "aiamos",   "aiais",   "aiam"},   // subj. pres.
      {"aísse", "aísses", "aísse", "aíssemos", "aísseis", "aíssem"}, // subj. imperf.
      {"air",   "aíres",  "air",   "airmos",   "airdes",  "aírem"},  // subj. fut.
      {"airia", "airias", "airia", "airíamos", "airíeis", "airiam"}, // fut. do pret.
      {"-",     "ai",     "aia",   "aiamos",   "aí",      "aiam"},   // imperat.
      {"air",   "aíres",  "air",   "airmos",   "airdes",  "aírem"}}, // inf. pess.
     {"aindo", "aído"}},                                             // gerúnd., partic.
    // 12 arguir: arguir, redarguir: arguis, argui
    {12, "arguir",
     {{"uo",    "uis",    "ui",    "uimos",    "uis",     "uem"},    // pres.
      {"uia",   "uias",   "uia",   "uíamos",   "uíeis",   "uiam"},   // imperf.
      {"uirei", "uirás",  "uirá",  "uiremos",  "uireis",  "uirão"},  // fut.
      {"ui",    "uiste",  "uiu",   "uimos",    "uistes",  "uiram"},  // perf.
      {"uira",  "uiras",  "uira",  "uíramos",  "uíreis",  "uiram"},  // m.-q.-perf.
      {"ua",    "uas",    "ua",    "uamos",    "uais",    "uam"},    // subj. pres.
      {"uisse", "uisses", "uisse", "uíssemos", "uísseis", "uissem"}, // subj. imperf.
      {"uir",   "uires",  "uir",   "uirmos",   "uirdes",  "uirem"},  // subj. fut.
      {"uiria", "uirias", "uiria", "uiríamos", "uiríeis", "uiriam"}, // fut. do pret.
      {"-",     "ui",     "ua",    "uamos",    "ui",      "uam"},    // imperat.
      {"uir",   "uires",  "uir",   "uirmos",   "uirdes",  "uirem"}}, // inf. pess.
     {"uindo", "uido"}},                                             // gerúnd., partic.
    // 13 dar: dar: dou, dei, dê
    {13, "dar",
     {{"ou",   "ás",    "á",    "amos",             "ais",    "ão"},    // pres.
      {"ava",  "avas",  "ava",  "ávamos",           "áveis",  "avam"},  // imperf.
      {"arei", "arás",  "ará",  "aremos",           "areis",  "arão"},  // fut.
      {"ei",   "este",  "eu",   "emos",             "estes",  "eram"},  // perf.
      {"era",  "eras",  "era",  "éramos",           "éreis",  "eram"},  // m.-q.-perf.
      {"ê",    "ês",    "ê",    "êmos, -emos (Br)", "eis",    "eem"},   // subj. pres.
      {"esse", "esses", "esse", "éssemos",          "ésseis", "essem"}, // subj. imperf.
      {"er",   "eres",  "er",   "ermos",            "erdes",  "erem"},  // subj. fut.
      {"aria", "arias", "aria", "aríamos",          "aríeis", "ariam"}, // fut. do pret.
      {"-",    "á",     "ê",    "êmos, -emos (Br)", "ai",     "eem"},   // imperat.
      {"ar",   "ares",  "ar",   "armos",            "ardes",  "arem"}}, // inf. pess.
     {"ando", "ado"}},                                                  // gerúnd., partic.
    // 14 estar: estar
    {14, "estar",
     {{"estou",     "estás",      "está",      "estamos",      "estais",      "estão"},      // pres.
      {"estava",    "estavas",    "estava",    "estávamos",    "estáveis",    "estavam"},    // imperf.
      {"estarei",   "estarás",    "estará",    "estaremos",    "estareis",    "estarão"},    // fut.
      {"estive",    "estiveste",  "esteve",    "estivemos",    "estivestes",  "estiveram"},  // perf.
      {"estivera",  "estiveras",  "estivera",  "estivéramos",  "estivéreis",  "estiveram"},  // m.-q.-perf.
      {"esteja",    "estejas",    "esteja",    "estejamos",    "estejais",    "estejam"},    // subj. pres.
      {"estivesse", "estivesses", "estivesse", "estivéssemos", "estivésseis", "estivessem"}, // subj. imperf.
      {"estiver",   "estiveres",  "estiver",   "estivermos",   "estiverdes",  "estiverem"},  // subj. fut.
      {"estaria",   "estarias",   "estaria",   "estaríamos",   "estaríeis",   "estariam"},   // fut. do pret.
      {"-",         "está",       "esteja",    "estejamos",    "estai",       "estejam"},    // imperat.
      {"estar",     "estares",    "estar",     "estarmos",     "estardes",    "estarem"}},   // inf. pess.
     {"estando", "estado"}},                                                                 // gerúnd., partic.
    // 15 ser: ser
    {15, "ser",
     {{"sou",   "és",     "é",     "somos",    "sois",    "são"},    // pres.
      {"era",   "eras",   "era",   "éramos",   "éreis",   "eram"},   // imperf.
      {"serei", "serás",  "será",  "seremos",  "sereis",  "serão"},  // fut.
      {"fui",   "foste",  "foi",   "fomos",    "fostes",  "foram"},  // perf.
      {"fora",  "foras",  "fora",  "fôramos",  "fôreis",  "foram"},  // m.-q.-perf.
      {"seja",  "sejas",  "seja",  "sejamos",  "sejais",  "sejam"},  // subj. pres.
      {"fosse", "fosses", "fosse", "fôssemos", "fôsseis", "fossem"}, // subj. imperf.
      {"for",   "fores",  "for",   "formos",   "fordes",  "forem"},  // subj. fut.
      {"seria", "serias", "seria", "seríamos", "seríeis", "seriam"}, // fut. do pret.
      {"-",     "sê",     "seja",  "sejamos",  "sede",    "sejam"},  // imperat.
      {"ser",   "seres",  "ser",   "sermos",   "serdes",  "serem"}}, // inf. pess.
     {"sendo", "sido"}},                                             // gerúnd., partic.
    // 16 haver: haver
    {16, "haver",
     {{"hei",      "hás",       "há",       "havemos",     "haveis",     "hão"},       // pres.
      {"havia",    "havias",    "havia",    "havíamos",    "havíeis",    "haviam"},    // imperf.
      {"haverei",  "haverás",   "haverá",   "haveremos",   "havereis",   "haverão"},   // fut.
      {"houve",    "houveste",  "houve",    "houvemos",    "houvestes",  "houveram"},  // perf.
      {"houvera",  "houveras",  "houvera",  "houvéramos",  "houvéreis",  "houveram"},  // m.-q.-perf.
      {"haja",     "hajas",     "haja",     "hajamos",     "hajais",     "hajam"},     // subj. pres.
      {"houvesse", "houvesses", "houvesse", "houvéssemos", "houvésseis", "houvessem"}, // subj. imperf.
      {"houver",   "houveres",  "houver",   "houvermos",   "houverdes",  "houverem"},  // subj. fut.
      {"haveria",  "haverias",  "haveria",  "haveríamos",  "haveríeis",  "haveriam"},  // fut. do pret.
      {"-",        "-",         "haja",     "hajamos",     "havei",      "hajam"},     // imperat.
      {"haver",    "haveres",   "haver",    "havermos",    "haverdes",   "haverem"}},  // inf. pess.
     {"havendo", "havido"}},                                                           // gerúnd., partic.
    // 17 ter: ter
    {17, "ter",
     {{"tenho",   "tens",     "tem",     "temos",      "tendes",    "têm"},      // pres.
      {"tinha",   "tinhas",   "tinha",   "tínhamos",   "tínheis",   "tinham"},   // imperf.
      {"terei",   "terás",    "terá",    "teremos",    "tereis",    "terão"},    // fut.
      {"tive",    "tiveste",  "teve",    "tivemos",    "tivestes",  "tiveram"},  // perf.
      {"tivera",  "tiveras",  "tivera",  "tivéramos",  "tivéreis",  "tiveram"},  // m.-q.-perf.
      {"tenha",   "tenhas",   "tenha",   "tenhamos",   "tenhais",   "tenham"},   // subj. pres.
      {"tivesse", "tivesses", "tivesse", "tivéssemos", "tivésseis", "tivessem"}, // subj. imperf.
      {"tiver",   "tiveres",  "tiver",   "tivermos",   "tiverdes",  "tiverem"},  // subj. fut.
      {"teria",   "terias",   "teria",   "teríamos",   "teríeis",   "teriam"},   // fut. do pret.
      {"-",       "tem",      "tenha",   "tenhamos",   "tende",     "tenham"},   // imperat.
      {"ter",     "teres",    "ter",     "termos",     "terdes",    "terem"}},   // inf. pess.
     {"tendo", "tido"}},                                                         // gerúnd., partic.
    // 18 ver: ver and its compounds (prever, rever, antever)
    {18, "ver",
     {{"vejo",  "vês",    "vê",    "vemos",    "vedes",   "veem"},   // pres.
      {"via",   "vias",   "via",   "víamos",   "víeis",   "viam"},   // imperf.
      {"verei", "verás",  "verá",  "veremos",  "vereis",  "verão"},  // fut.
      {"vi",    "viste",  "viu",   "vimos",    "vistes",  "viram"},  // perf.
      {"vira",  "viras",  "vira",  "víramos",  "víreis",  "viram"},  // m.-q.-perf.
      {"veja",  "vejas",  "veja",  "vejamos",  "vejais",  "vejam"},  // subj. pres.
      {"visse", "visses", "visse", "víssemos", "vísseis", "vissem"}, // subj. imperf.
      {"vir",   "vires",  "vir",   "virmos",   "virdes",  "virem"},  // subj. fut.
      {"veria", "verias", "veria", "veríamos", "veríeis", "veriam"}, // fut. do pret.
      {"-",     "vê",     "veja",  "vejamos",  "vede",    "vejam"},  // imperat.
      {"ver",   "veres",  "ver",   "vermos",   "verdes",  "verem"}}, // inf. pess.
     {"vendo", "visto"}},                                            // gerúnd., partic.
    // 19 vir: vir
    {19, "vir",
     {{"venho",  "vens",    "vem",    "vimos",     "vindes",   "vêm"},     // pres.
      {"vinha",  "vinhas",  "vinha",  "vínhamos",  "vínheis",  "vinham"},  // imperf.
      {"virei",  "virás",   "virá",   "viremos",   "vireis",   "virão"},   // fut.
      {"vim",    "vieste",  "veio",   "viemos",    "viestes",  "vieram"},  // perf.
      {"viera",  "vieras",  "viera",  "viéramos",  "viéreis",  "vieram"},  // m.-q.-perf.
      {"venha",  "venhas",  "venha",  "venhamos",  "venhais",  "venham"},  // subj. pres.
      {"viesse", "viesses", "viesse", "viéssemos", "viésseis", "viessem"}, // subj. imperf.
      {"vier",   "vieres",  "vier",   "viermos",   "vierdes",  "vierem"},  // subj. fut.
      {"viria",  "virias",  "viria",  "viríamos",  "viríeis",  "viriam"},  // fut. do pret.
      {"-",      "vem",     "venha",  "venhamos",  "vinde",    "venham"},  // imperat.
      {"vir",    "vires",   "vir",    "virmos",    "virdes",   "virem"}},  // inf. pess.
     {"vindo", "vindo"}},                                                  // gerúnd., partic.
    // 20 ir: ir
    {20, "ir",
     {{"vou",   "vais",   "vai",   "vamos",    "ides",    "vão"},    // pres.
      {"ia",    "ias",    "ia",    "íamos",    "íeis",    "iam"},    // imperf.
      {"irei",  "irás",   "irá",   "iremos",   "ireis",   "irão"},   // fut.
      {"fui",   "foste",  "foi",   "fomos",    "fostes",  "foram"},  // perf.
      {"fora",  "foras",  "fora",  "fôramos",  "fôreis",  "foram"},  // m.-q.-perf.
      {"vá",    "vás",    "vá",    "vamos",    "vades",   "vão"},    // subj. pres.
      {"fosse", "fosses", "fosse", "fôssemos", "fôsseis", "fossem"}, // subj. imperf.
      {"for",   "fores",  "for",   "formos",   "fordes",  "forem"},  // subj. fut.
      {"iria",  "irias",  "iria",  "iríamos",  "iríeis",  "iriam"},  // fut. do pret.
      {"-",     "vai",    "vá",    "vamos",    "ide",     "vão"},    // imperat.
      {"ir",    "ires",   "ir",    "irmos",    "irdes",   "irem"}},  // inf. pess.
     {"indo", "ido"}},                                               // gerúnd., partic.
    // 21 rir: rir, sorrir: rio, ris, riem
    {21, "rir",
     {{"rio",   "ris",    "ri",    "rimos",    "rides",   "riem"},   // pres.
      {"ria",   "rias",   "ria",   "ríamos",   "ríeis",   "riam"},   // imperf.
      {"rirei", "rirás",  "rirá",  "riremos",  "rireis",  "rirão"},  // fut.
      {"ri",    "riste",  "riu",   "rimos",    "ristes",  "riram"},  // perf.
      {"rira",  "riras",  "rira",  "ríramos",  "ríreis",  "riram"},  // m.-q.-perf.
      {"ria",   "rias",   "ria",   "riamos",   "riais",   "riam"},   // subj. pres.
      {"risse", "risses", "risse", "ríssemos", "rísseis", "rissem"}, // subj. imperf.
      {"rir",   "rires",  "rir",   "rirmos",   "rirdes",  "rirem"},  // subj. fut.
      {"riria", "ririas", "riria", "riríamos", "riríeis", "ririam"}, // fut. do pret.
      {"-",     "ri",     "ria",   "riamos",   "ride",    "riam"},   // imperat.
      {"rir",   "rires",  "rir",   "rirmos",   "rirdes",  "rirem"}}, // inf. pess.
     {"rindo", "rido"}},                                             // gerúnd., partic.
    // 22 pôr: pôr
    {22, "pôr",
     {{"ponho",   "pões",     "põe",     "pomos",      "pondes",    "põem"},     // pres.
      {"punha",   "punhas",   "punha",   "púnhamos",   "púnheis",   "punham"},   // imperf.
      {"porei",   "porás",    "porá",    "poremos",    "poreis",    "porão"},    // fut.
      {"pus",     "puseste",  "pôs",     "pusemos",    "pusestes",  "puseram"},  // perf.
      {"pusera",  "puseras",  "pusera",  "puséramos",  "puséreis",  "puseram"},  // m.-q.-perf.
      {"ponha",   "ponhas",   "ponha",   "ponhamos",   "ponhais",   "ponham"},   // subj. pres.
      {"pusesse", "pusesses", "pusesse", "puséssemos", "pusésseis", "pusessem"}, // subj. imperf.
      {"puser",   "puseres",  "puser",   "pusermos",   "puserdes",  "puserem"},  // subj. fut.
      {"poria",   "porias",   "poria",   "poríamos",   "poríeis",   "poriam"},   // fut. do pret.
      {"-",       "põe",      "ponha",   "ponhamos",   "ponde",     "ponham"},   // imperat.
      {"pôr",     "pores",    "pôr",     "pormos",     "pordes",    "porem"}},   // inf. pess.
     {"pondo", "posto"}},                                                        // gerúnd., partic.
    // 23 crer: crer, ler and their compounds: creio, crê, creem
    {23, "crer",
     {{"eio",  "ês",    "ê",    "emos",    "edes",   "eem"},   // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"erei", "erás",  "erá",  "eremos",  "ereis",  "erão"},  // fut.
      {"i",    "este",  "eu",   "emos",    "estes",  "eram"},  // perf.
      {"era",  "eras",  "era",  "êramos",  "êreis",  "eram"},  // m.-q.-perf.
      {"eia",  "eias",  "eia",  "eiamos",  "eiais",  "eiam"},  // subj. pres.
      {"esse", "esses", "esse", "êssemos", "êsseis", "essem"}, // subj. imperf.
      {"er",   "eres",  "er",   "ermos",   "erdes",  "erem"},  // subj. fut.
      {"eria", "erias", "eria", "eríamos", "eríeis", "eriam"}, // fut. do pret.
      {"-",    "ê",     "eia",  "eiamos",  "ede",    "eiam"},  // imperat.
      {"er",   "eres",  "er",   "ermos",   "erdes",  "erem"}}, // inf. pess.
     {"endo", "ido"}},                                         // gerúnd., partic.
    // 24 saber: saber
    {24, "saber",
     {{"ei",      "abes",     "abe",     "abemos",     "abeis",     "abem"},     // pres.
      {"abia",    "abias",    "abia",    "abíamos",    "abíeis",    "abiam"},    // imperf.
      {"aberei",  "aberás",   "aberá",   "aberemos",   "abereis",   "aberão"},   // fut.
      {"oube",    "oubeste",  "oube",    "oubemos",    "oubestes",  "ouberam"},  // perf.
      {"oubera",  "ouberas",  "oubera",  "oubéramos",  "oubéreis",  "ouberam"},  // m.-q.-perf.
      {"aiba",    "aibas",    "aiba",    "aibamos",    "aibais",    "aibam"},    // subj. pres.
      {"oubesse", "oubesses", "oubesse", "oubéssemos", "oubésseis", "oubessem"}, // subj. imperf.
      {"ouber",   "ouberes",  "ouber",   "oubermos",   "ouberdes",  "ouberem"},  // subj. fut.
      {"aberia",  "aberias",  "aberia",  "aberíamos",  "aberíeis",  "aberiam"},  // fut. do pret.
      {"-",       "abe",      "aiba",    "aibamos",    "abei",      "aibam"},    // imperat.
      {"aber",    "aberes",   "aber",    "abermos",    "aberdes",   "aberem"}},  // inf. pess.
     {"abendo", "abido"}},                                                       // gerúnd., partic.
    // 25 querer: querer
    {25, "querer",
     {{"quero",    "queres",    "quer",     "queremos",    "quereis",    "querem"},    // pres.
      {"queria",   "querias",   "queria",   "queríamos",   "queríeis",   "queriam"},   // imperf.
      {"quererei", "quererás",  "quererá",  "quereremos",  "querereis",  "quererão"},  // fut.
      {"quis",     "quiseste",  "quis",     "quisemos",    "quisestes",  "quiseram"},  // perf.
      {"quisera",  "quiseras",  "quisera",  "quiséramos",  "quiséreis",  "quiseram"},  // m.-q.-perf.
      {"queira",   "queiras",   "queira",   "queiramos",   "queirais",   "queiram"},   // subj. pres.
      {"quisesse", "quisesses", "quisesse", "quiséssemos", "quisésseis", "quisessem"}, // subj. imperf.
      {"quiser",   "quiseres",  "quiser",   "quisermos",   "quiserdes",  "quiserem"},  // subj. fut.
      {"quereria", "quererias", "quereria", "quereríamos", "quereríeis", "quereriam"}, // fut. do pret.
      {"-",        "quer",      "queira",   "queiramos",   "querei",     "queiram"},   // imperat.
      {"querer",   "quereres",  "querer",   "querermos",   "quererdes",  "quererem"}}, // inf. pess.
     {"querendo", "querido"}},                                                         // gerúnd., partic.
    // 26 poder: poder: no imperative
    {26, "poder",
     {{"posso",   "podes",    "pode",    "podemos",    "podeis",    "podem"},    // pres.
      {"podia",   "podias",   "podia",   "podíamos",   "podíeis",   "podiam"},   // imperf.
      {"poderei", "poderás",  "poderá",  "poderemos",  "podereis",  "poderão"},  // fut.
      {"pude",    "pudeste",  "pôde",    "pudemos",    "pudestes",  "puderam"},  // perf.
      {"pudera",  "puderas",  "pudera",  "pudéramos",  "pudéreis",  "puderam"},  // m.-q.-perf.
      {"possa",   "possas",   "possa",   "possamos",   "possais",   "possam"},   // subj. pres.
      {"pudesse", "pudesses", "pudesse", "pudéssemos", "pudésseis", "pudessem"}, // subj. imperf.
      {"puder",   "puderes",  "puder",   "pudermos",   "puderdes",  "puderem"},  // subj. fut.
      {"poderia", "poderias", "poderia", "poderíamos", "poderíeis", "poderiam"}, // fut. do pret.
      {"-",       "-",        "-",       "-",          "-",         "-"},        // imperat.
      {"poder",   "poderes",  "poder",   "podermos",   "poderdes",  "poderem"}}, // inf. pess.
     {"podendo", "podido"}},                                                     // gerúnd., partic.
    // 27 dizer: dizer and its compounds: digo, disse, direi, dito
    {27, "dizer",
     {{"go",     "zes",          "z",      "zemos",     "zeis",     "zem"},     // pres.
      {"zia",    "zias",         "zia",    "zíamos",    "zíeis",    "ziam"},    // imperf.
      {"rei",    "rás",          "rá",     "remos",     "reis",     "rão"},     // fut.
      {"sse",    "sseste",       "sse",    "ssemos",    "ssestes",  "sseram"},  // perf.
      {"ssera",  "sseras",       "ssera",  "sséramos",  "sséreis",  "sseram"},  // m.-q.-perf.
      {"ga",     "gas",          "ga",     "gamos",     "gais",     "gam"},     // subj. pres.
      {"ssesse", "ssesses",      "ssesse", "sséssemos", "ssésseis", "ssessem"}, // subj. imperf.
      {"sser",   "sseres",       "sser",   "ssermos",   "sserdes",  "sserem"},  // subj. fut.
      {"ria",    "rias",         "ria",    "ríamos",    "ríeis",    "riam"},    // fut. do pret.
      {"-",      "z, -ize (Br)", "ga",     "gamos",     "zei",      "gam"},     // imperat.
      {"zer",    "zeres",        "zer",    "zermos",    "zerdes",   "zerem"}},  // inf. pess.
     {"zendo", "to"}},                                                          // gerúnd., partic.
    // 28 escrever: escrever and its compounds (-screver): participle escrito
    {28, "escrever",
     {{"screvo",    "screves",    "screve",    "screvemos",    "screveis",    "screvem"},    // pres.
      {"screvia",   "screvias",   "screvia",   "screvíamos",   "screvíeis",   "screviam"},   // imperf.
      {"screverei", "screverás",  "screverá",  "screveremos",  "screvereis",  "screverão"},  // fut.
      {"screvi",    "screveste",  "screveu",   "screvemos",    "screvestes",  "screveram"},  // perf.
      {"screvera",  "screveras",  "screvera",  "screvêramos",  "screvêreis",  "screveram"},  // m.-q.-perf.
      {"screva",    "screvas",    "screva",    "screvamos",    "screvais",    "screvam"},    // subj. pres.
      {"screvesse", "screvesses", "screvesse", "screvêssemos", "screvêsseis", "screvessem"}, // subj. imperf.
      {"screver",   "screveres",  "screver",   "screvermos",   "screverdes",  "screverem"},  // subj. fut.
      {"screveria", "screverias", "screveria", "screveríamos", "screveríeis", "screveriam"}, // fut. do pret.
      {"-",         "screve",     "screva",    "screvamos",    "screvei",     "screvam"},    // imperat.
      {"screver",   "screveres",  "screver",   "screvermos",   "screverdes",  "screverem"}}, // inf. pess.
     {"screvendo", "scrito"}},                                                               // gerúnd., partic.
    // 29 cobrir: cobrir and its compounds: cubro, coberto
    {29, "cobrir",
     {{"cubro",    "cobres",    "cobre",    "cobrimos",    "cobris",     "cobrem"},    // pres.
      {"cobria",   "cobrias",   "cobria",   "cobríamos",   "cobríeis",   "cobriam"},   // imperf.
      {"cobrirei", "cobrirás",  "cobrirá",  "cobriremos",  "cobrireis",  "cobrirão"},  // fut.
      {"cobri",    "cobriste",  "cobriu",   "cobrimos",    "cobristes",  "cobriram"},  // perf.
      {"cobrira",  "cobriras",  "cobrira",  "cobríramos",  "cobríreis",  "cobriram"},  // m.-q.-perf.
      {"cubra",    "cubras",    "cubra",    "cubramos",    "cubrais",    "cubram"},    // subj. pres.
      {"cobrisse", "cobrisses", "cobrisse", "cobríssemos", "cobrísseis", "cobrissem"}, // subj. imperf.
      {"cobrir",   "cobrires",  "cobrir",   "cobrirmos",   "cobrirdes",  "cobrirem"},  // subj. fut.
      {"cobriria", "cobririas", "cobriria", "cobriríamos", "cobriríeis", "cobririam"}, // fut. do pret.
      {"-",        "cobre",     "cubra",    "cubramos",    "cobri",      "cubram"},    // imperat.
      {"cobrir",   "cobrires",  "cobrir",   "cobrirmos",   "cobrirdes",  "cobrirem"}}, // inf. pess.
     {"cobrindo", "coberto"}},                                                         // gerúnd., partic.
    // 30 requerer: requerer: requeiro, requeri
    {30, "requerer",
     {{"requeiro",   "requeres",    "requer",     "requeremos",    "requereis",    "requerem"},    // pres.
      {"requeria",   "requerias",   "requeria",   "requeríamos",   "requeríeis",   "requeriam"},   // imperf.
      {"requererei", "requererás",  "requererá",  "requereremos",  "requerereis",  "requererão"},  // fut.
      {"requeri",    "requereste",  "requereu",   "requeremos",    "requerestes",  "requereram"},  // perf.
      {"requerera",  "requereras",  "requerera",  "requerêramos",  "requerêreis",  "requereram"},  // m.-q.-perf.
      {"requeira",   "requeiras",   "requeira",   "requeiramos",   "requeirais",   "requeiram"},   // subj. pres.
      {"requeresse", "requeresses", "requeresse", "requerêssemos", "requerêsseis", "requeressem"}, // subj. imperf.
      {"requerer",   "requereres",  "requerer",   "requerermos",   "requererdes",  "requererem"},  // subj. fut.
      {"requereria", "requererias", "requereria", "requereríamos", "requereríeis", "requereriam"}, // fut. do pret.
      {"-",          "requere",     "requeira",   "requeiramos",   "requerei",     "requeiram"},   // imperat.
      {"requerer",   "requereres",  "requerer",   "requerermos",   "requererdes",  "requererem"}}, // inf. pess.
     {"requerendo", "requerido"}},                                                                 // gerúnd., partic.
    // 31 prover: prover: provejo like ver, provi, provido
    {31, "prover",
     {{"provejo",  "provês",    "provê",    "provemos",    "provedes",   "proveem"},   // pres.
      {"provia",   "provias",   "provia",   "províamos",   "províeis",   "proviam"},   // imperf.
      {"proverei", "proverás",  "proverá",  "proveremos",  "provereis",  "proverão"},  // fut.
      {"provi",    "proveste",  "proveu",   "provemos",    "provestes",  "proveram"},  // perf.
      {"provera",  "proveras",  "provera",  "provêramos",  "provêreis",  "proveram"},  // m.-q.-perf.
      {"proveja",  "provejas",  "proveja",  "provejamos",  "provejais",  "provejam"},  // subj. pres.
      {"provesse", "provesses", "provesse", "provêssemos", "provêsseis", "provessem"}, // subj. imperf.
      {"prover",   "proveres",  "prover",   "provermos",   "proverdes",  "proverem"},  // subj. fut.
      {"proveria", "proverias", "proveria", "proveríamos", "proveríeis", "proveriam"}, // fut. do pret.
      {"-",        "provê",     "proveja",  "provejamos",  "provede",    "provejam"},  // imperat.
      {"prover",   "proveres",  "prover",   "provermos",   "proverdes",  "proverem"}}, // inf. pess.
     {"provendo", "provido"}},                                                         // gerúnd., partic.
    // 32 conter: the compounds of ter: conténs, contém
    {32, "conter",
     {{"tenho",   "téns",     "tém",     "temos",      "tendes",    "têm"},      // pres.
      {"tinha",   "tinhas",   "tinha",   "tínhamos",   "tínheis",   "tinham"},   // imperf.
      {"terei",   "terás",    "terá",    "teremos",    "tereis",    "terão"},    // fut.
      {"tive",    "tiveste",  "teve",    "tivemos",    "tivestes",  "tiveram"},  // perf.
      {"tivera",  "tiveras",  "tivera",  "tivéramos",  "tivéreis",  "tiveram"},  // m.-q.-perf.
      {"tenha",   "tenhas",   "tenha",   "tenhamos",   "tenhais",   "tenham"},   // subj. pres.
      {"tivesse", "tivesses", "tivesse", "tivéssemos", "tivésseis", "tivessem"}, // subj. imperf.
      {"tiver",   "tiveres",  "tiver",   "tivermos",   "tiverdes",  "tiverem"},  // subj. fut.
      {"teria",   "terias",   "teria",   "teríamos",   "teríeis",   "teriam"},   // fut. do pret.
      {"-",       "tém",      "tenha",   "tenhamos",   "tende",     "tenham"},   // imperat.
      {"ter",     "teres",    "ter",     "termos",     "terdes",    "terem"}},   // inf. pess.
     {"tendo", "tido"}},                                                         // gerúnd., partic.
    // 33 convir: the compounds of vir: convéns, convém
    {33, "convir",
     {{"venho",  "véns",    "vém",    "vimos",     "vindes",   "vêm"},     // pres.
      {"vinha",  "vinhas",  "vinha",  "vínhamos",  "vínheis",  "vinham"},  // imperf.
      {"virei",  "virás",   "virá",   "viremos",   "vireis",   "virão"},   // fut.
      {"vim",    "vieste",  "veio",   "viemos",    "viestes",  "vieram"},  // perf.
      {"viera",  "vieras",  "viera",  "viéramos",  "viéreis",  "vieram"},  // m.-q.-perf.
      {"venha",  "venhas",  "venha",  "venhamos",  "venhais",  "venham"},  // subj. pres.
      {"viesse", "viesses", "viesse", "viéssemos", "viésseis", "viessem"}, // subj. imperf.
      {"vier",   "vieres",  "vier",   "viermos",   "vierdes",  "vierem"},  // subj. fut.
      {"viria",  "virias",  "viria",  "viríamos",  "viríeis",  "viriam"},  // fut. do pret.
      {"-",      "vém",     "venha",  "venhamos",  "vinde",    "venham"},  // imperat.
      {"vir",    "vires",   "vir",    "virmos",    "virdes",   "virem"}},  // inf. pess.
     {"vindo", "vindo"}},                                                  // gerúnd., partic.
    // 34 compor: the compounds of pôr: compor, dispor, propor
    {34, "compor",
     {{"ponho",   "pões",     "põe",     "pomos",      "pondes",    "põem"},     // pres.
      {"punha",   "punhas",   "punha",   "púnhamos",   "púnheis",   "punham"},   // imperf.
      {"porei",   "porás",    "porá",    "poremos",    "poreis",    "porão"},    // fut.
      {"pus",     "puseste",  "pôs",     "pusemos",    "pusestes",  "puseram"},  // perf.
      {"pusera",  "puseras",  "pusera",  "puséramos",  "puséreis",  "puseram"},  // m.-q.-perf.
      {"ponha",   "ponhas",   "ponha",   "ponhamos",   "ponhais",   "ponham"},   // subj. pres.
      {"pusesse", "pusesses", "pusesse", "puséssemos", "pusésseis", "pusessem"}, // subj. imperf.
      {"puser",   "puseres",  "puser",   "pusermos",   "puserdes",  "puserem"},  // subj. fut.
      {"poria",   "porias",   "poria",   "poríamos",   "poríeis",   "poriam"},   // fut. do pret.
      {"-",       "põe",      "ponha",   "ponhamos",   "ponde",     "ponham"},   // imperat.
      {"por",     "pores",    "por",     "pormos",     "pordes",    "porem"}},   // inf. pess.
     {"pondo", "posto"}},                                                        // gerúnd., partic.
    // 35 abolir: abolir, banir, colorir, explodir: defective, no form whose ending starts with a
    // or o (abolo only as Brazilian colloquial use)
    {35, "abolir",
     {{"o (vulg. in Br.)", "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",               "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei",             "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",                "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",              "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"-",                "-",     "-",    "-",       "-",      "-"},     // subj. pres.
      {"isse",             "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",               "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria",             "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",                "e",     "-",    "-",       "i",      "-"},     // imperat.
      {"ir",               "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                                     // gerúnd., partic.
    // 36 comprazer: comprazer: compraz, comprouve
    {36, "comprazer",
     {{"comprazo",     "comprazes",          "compraz",      "comprazemos",     "comprazeis",     "comprazem"},     // pres.
      {"comprazia",    "comprazias",         "comprazia",    "comprazíamos",    "comprazíeis",    "compraziam"},    // imperf.
      {"comprazerei",  "comprazerás",        "comprazerá",   "comprazeremos",   "comprazereis",   "comprazerão"},   // fut.
      {"comprouve",    "comprouveste",       "comprouve",    "comprouvemos",    "comprouvestes",  "comprouveram"},  // perf.
      {"comprouvera",  "comprouveras",       "comprouvera",  "comprouvéramos",  "comprouvéreis",  "comprouveram"},  // m.-q.-perf.
      {"compraza",     "comprazas",          "compraza",     "comprazamos",     "comprazais",     "comprazam"},     // subj. pres.
      {"comprouvesse", "comprouvesses",      "comprouvesse", "comprouvéssemos", "comprouvésseis", "comprouvessem"}, // subj. imperf.
      {"comprouver",   "comprouveres",       "comprouver",   "comprouvermos",   "comprouverdes",  "comprouverem"},  // subj. fut.
      {"comprazeria",  "comprazerias",       "comprazeria",  "comprazeríamos",  "comprazeríeis",  "comprazeriam"},  // fut. do pret.
      {"-",            "compraz, -aze (Br)", "compraza",     "comprazamos",     "comprazei",      "comprazam"},     // imperat.
      {"comprazer",    "comprazeres",        "comprazer",    "comprazermos",    "comprazerdes",   "comprazerem"}},  // inf. pess.
     {"comprazendo", "comprazido"}},                                                                                // gerúnd., partic.
    // 37 atribuir: -uir: atribuis, atribui, atribuímos, atribuído
    {37, "atribuir",
     {{"uo",    "uis",    "ui",    "uímos",    "uís",     "uem"},    // pres.
      {"uía",   "uías",   "uía",   "uíamos",   "uíeis",   "uíam"},   // imperf.
      {"uirei", "uirás",  "uirá",  "uiremos",  "uireis",  "uirão"},  // fut.
      {"uí",    "uíste",  "uiu",   "uímos",    "uístes",  "uíram"},  // perf.
      {"uíra",  "uíras",  "uíra",  "uíramos",  "uíreis",  "uíram"},  // m.-q.-perf.
      {"ua",    "uas",    "ua",    "uamos",    "uais",    "uam"},    // subj. pres.
      {"uísse", "uísses", "uísse", "uíssemos", "uísseis", "uíssem"}, // subj. imperf.
      {"uir",   "uíres",  "uir",   "uirmos",   "uirdes",  "uírem"},  // subj. fut.
      {"uiria", "uirias", "uiria", "uiríamos", "uiríeis", "uiriam"}, // fut. do pret.
      {"-",     "ui",     "ua",    "uamos",    "uí",      "uam"},    // imperat.
      {"uir",   "uíres",  "uir",   "uirmos",   "uirdes",  "uírem"}}, // inf. pess.
     {"uindo", "uído"}},                                             // gerúnd., partic.
    // 38 erguer: -guer: gu becomes g before a and o (ergo, erga)
    {38, "erguer",
     {{"o",     "ues",    "ue",    "uemos",    "ueis",    "uem"},    // pres.
      {"uia",   "uias",   "uia",   "uíamos",   "uíeis",   "uiam"},   // imperf.
      {"uerei", "uerás",  "uerá",  "ueremos",  "uereis",  "uerão"},  // fut.
      {"ui",    "ueste",  "ueu",   "uemos",    "uestes",  "ueram"},  // perf.
      {"uera",  "ueras",  "uera",  "uêramos",  "uêreis",  "ueram"},  // m.-q.-perf.
      {"a",     "as",     "a",     "amos",     "ais",     "am"},     // subj. pres.
      {"uesse", "uesses", "uesse", "uêssemos", "uêsseis", "uessem"}, // subj. imperf.
      {"uer",   "ueres",  "uer",   "uermos",   "uerdes",  "uerem"},  // subj. fut.
      {"ueria", "uerias", "ueria", "ueríamos", "ueríeis", "ueriam"}, // fut. do pret.
      {"-",     "ue",     "a",     "amos",     "uei",     "am"},     // imperat.
      {"uer",   "ueres",  "uer",   "uermos",   "uerdes",  "uerem"}}, // inf. pess.
     {"uendo", "uido"}},                                             // gerúnd., partic.
    // 39 chegar: -gar: g becomes gu before e (cheguei, chegue)
    {39, "chegar",
     {{"o",    "as",    "a",    "amos",             "ais",    "am"},    // pres.
      {"ava",  "avas",  "ava",  "ávamos",           "áveis",  "avam"},  // imperf.
      {"arei", "arás",  "ará",  "aremos",           "areis",  "arão"},  // fut.
      {"uei",  "aste",  "ou",   "ámos, -amos (Br)", "astes",  "aram"},  // perf.
      {"ara",  "aras",  "ara",  "áramos",           "áreis",  "aram"},  // m.-q.-perf.
      {"ue",   "ues",   "ue",   "uemos",            "ueis",   "uem"},   // subj. pres.
      {"asse", "asses", "asse", "ássemos",          "ásseis", "assem"}, // subj. imperf.
      {"ar",   "ares",  "ar",   "armos",            "ardes",  "arem"},  // subj. fut.
      {"aria", "arias", "aria", "aríamos",          "aríeis", "ariam"}, // fut. do pret.
      {"-",    "a",     "ue",   "uemos",            "ai",     "uem"},   // imperat.
      {"ar",   "ares",  "ar",   "armos",            "ardes",  "arem"}}, // inf. pess.
     {"ando", "ado"}},                                                  // gerúnd., partic.
    // 40 proteger: -ger: g becomes j before a and o (protejo, proteja)
    {40, "proteger",
     {{"jo",    "ges",    "ge",    "gemos",    "geis",    "gem"},    // pres.
      {"gia",   "gias",   "gia",   "gíamos",   "gíeis",   "giam"},   // imperf.
      {"gerei", "gerás",  "gerá",  "geremos",  "gereis",  "gerão"},  // fut.
      {"gi",    "geste",  "geu",   "gemos",    "gestes",  "geram"},  // perf.
      {"gera",  "geras",  "gera",  "gêramos",  "gêreis",  "geram"},  // m.-q.-perf.
      {"ja",    "jas",    "ja",    "jamos",    "jais",    "jam"},    // subj. pres.
      {"gesse", "gesses", "gesse", "gêssemos", "gêsseis", "gessem"}, // subj. imperf.
      {"ger",   "geres",  "ger",   "germos",   "gerdes",  "gerem"},  // subj. fut.
      {"geria", "gerias", "geria", "geríamos", "geríeis", "geriam"}, // fut. do pret.
      {"-",     "ge",     "ja",    "jamos",    "gei",     "jam"},    // imperat.
      {"ger",   "geres",  "ger",   "germos",   "gerdes",  "gerem"}}, // inf. pess.
     {"gendo", "gido"}},                                             // gerúnd., partic.
    // 41 dirigir: -gir: g becomes j before a and o (dirijo, dirija)
    {41, "dirigir",
     {{"jo",    "ges",    "ge",    "gimos",    "gis",     "gem"},    // pres.
      {"gia",   "gias",   "gia",   "gíamos",   "gíeis",   "giam"},   // imperf.
      {"girei", "girás",  "girá",  "giremos",  "gireis",  "girão"},  // fut.
      {"gi",    "giste",  "giu",   "gimos",    "gistes",  "giram"},  // perf.
      {"gira",  "giras",  "gira",  "gíramos",  "gíreis",  "giram"},  // m.-q.-perf.
      {"ja",    "jas",    "ja",    "jamos",    "jais",    "jam"},    // subj. pres.
      {"gisse", "gisses", "gisse", "gíssemos", "gísseis", "gissem"}, // subj. imperf.
      {"gir",   "gires",  "gir",   "girmos",   "girdes",  "girem"},  // subj. fut.
      {"giria", "girias", "giria", "giríamos", "giríeis", "giriam"}, // fut. do pret.
      {"-",     "ge",     "ja",    "jamos",    "gi",      "jam"},    // imperat.
      {"gir",   "gires",  "gir",   "girmos",   "girdes",  "girem"}}, // inf. pess.
     {"gindo", "gido"}},                                             // gerúnd., partic.
    // 42 ficar: -car: c becomes qu before e (fiquei, fique)
    {42, "ficar",
     {{"co",    "cas",    "ca",    "camos",             "cais",    "cam"},    // pres.
      {"cava",  "cavas",  "cava",  "cávamos",           "cáveis",  "cavam"},  // imperf.
      {"carei", "carás",  "cará",  "caremos",           "careis",  "carão"},  // fut.
      {"quei",  "caste",  "cou",   "cámos, -amos (Br)", "castes",  "caram"},  // perf.
      {"cara",  "caras",  "cara",  "cáramos",           "cáreis",  "caram"},  // m.-q.-perf.
      {"que",   "ques",   "que",   "quemos",            "queis",   "quem"},   // subj. pres.
      {"casse", "casses", "casse", "cássemos",          "cásseis", "cassem"}, // subj. imperf.
      {"car",   "cares",  "car",   "carmos",            "cardes",  "carem"},  // subj. fut.
      {"caria", "carias", "caria", "caríamos",          "caríeis", "cariam"}, // fut. do pret.
      {"-",     "ca",     "que",   "quemos",            "cai",     "quem"},   // imperat.
      {"car",   "cares",  "car",   "carmos",            "cardes",  "carem"}}, // inf. pess.
     {"cando", "cado"}},                                                      // gerúnd., partic.
    // 43 começar: -çar: ç becomes c before e (comecei, comece)
    {43, "começar",
     {{"ço",    "ças",    "ça",    "çamos",             "çais",    "çam"},    // pres.
      {"çava",  "çavas",  "çava",  "çávamos",           "çáveis",  "çavam"},  // imperf.
      {"çarei", "çarás",  "çará",  "çaremos",           "çareis",  "çarão"},  // fut.
      {"cei",   "çaste",  "çou",   "çámos, -amos (Br)", "çastes",  "çaram"},  // perf.
      {"çara",  "çaras",  "çara",  "çáramos",           "çáreis",  "çaram"},  // m.-q.-perf.
      {"ce",    "ces",    "ce",    "cemos",             "ceis",    "cem"},    // subj. pres.
      {"çasse", "çasses", "çasse", "çássemos",          "çásseis", "çassem"}, // subj. imperf.
      {"çar",   "çares",  "çar",   "çarmos",            "çardes",  "çarem"},  // subj. fut.
      {"çaria", "çarias", "çaria", "çaríamos",          "çaríeis", "çariam"}, // fut. do pret.
      {"-",     "ça",     "ce",    "cemos",             "çai",     "cem"},    // imperat.
      {"çar",   "çares",  "çar",   "çarmos",            "çardes",  "çarem"}}, // inf. pess.
     {"çando", "çado"}},                                                      // gerúnd., partic.
    // 44 conhecer: -cer: c becomes ç before a and o (conheço, conheça)
    {44, "conhecer",
     {{"ço",    "ces",    "ce",    "cemos",    "ceis",    "cem"},    // pres.
      {"cia",   "cias",   "cia",   "cíamos",   "cíeis",   "ciam"},   // imperf.
      {"cerei", "cerás",  "cerá",  "ceremos",  "cereis",  "cerão"},  // fut.
      {"ci",    "ceste",  "ceu",   "cemos",    "cestes",  "ceram"},  // perf.
      {"cera",  "ceras",  "cera",  "cêramos",  "cêreis",  "ceram"},  // m.-q.-perf.
      {"ça",    "ças",    "ça",    "çamos",    "çais",    "çam"},    // subj. pres.
      {"cesse", "cesses", "cesse", "cêssemos", "cêsseis", "cessem"}, // subj. imperf.
      {"cer",   "ceres",  "cer",   "cermos",   "cerdes",  "cerem"},  // subj. fut.
      {"ceria", "cerias", "ceria", "ceríamos", "ceríeis", "ceriam"}, // fut. do pret.
      {"-",     "ce",     "ça",    "çamos",    "cei",     "çam"},    // imperat.
      {"cer",   "ceres",  "cer",   "cermos",   "cerdes",  "cerem"}}, // inf. pess.
     {"cendo", "cido"}},                                             // gerúnd., partic.
    // 45 falir: falir, adir, remir: defective, only the forms whose ending starts with i
    {45, "falir",
     {{"-",    "-",     "-",    "imos",    "is",     "-"},     // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"-",    "-",     "-",    "-",       "-",      "-"},     // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "-",     "-",    "-",       "i",      "-"},     // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 70 convergir: codes 2 and 3: convirjo, convirja (convergir, divergir, aspergir)
    {70, "convergir",
     {{"o",    "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"a",    "as",    "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "e",     "a",    "amos",    "i",      "am"},    // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 71 emergir: defective as abolir, for stems whose first person would change (emergir, ungir,
    // discernir): codes 2 and 3 touch none of the forms that exist, and no colloquial form is
    // given
    {71, "emergir",
     {{"-",    "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"-",    "-",     "-",    "-",       "-",      "-"},     // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "e",     "-",    "-",       "i",      "-"},     // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 72 sentir: code 2: e becomes i in sinto and the present subjunctive (sentir, ferir, servir,
    // vestir)
    {72, "sentir",
     {{"o",    "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"a",    "as",    "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "e",     "a",    "amos",    "i",      "am"},    // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 73 jazer: jazer: jaz (code 2 finds no e in its stem)
    {73, "jazer",
     {{"zo",    "zes",          "z",     "zemos",    "zeis",    "zem"},    // pres.
      {"zia",   "zias",         "zia",   "zíamos",   "zíeis",   "ziam"},   // imperf.
      {"zerei", "zerás",        "zerá",  "zeremos",  "zereis",  "zerão"},  // fut.
      {"zi",    "zeste",        "zeu",   "zemos",    "zestes",  "zeram"},  // perf.
      {"zera",  "zeras",        "zera",  "zêramos",  "zêreis",  "zeram"},  // m.-q.-perf.
      {"za",    "zas",          "za",    "zamos",    "zais",    "zam"},    // subj. pres.
      {"zesse", "zesses",       "zesse", "zêssemos", "zêsseis", "zessem"}, // subj. imperf.
      {"zer",   "zeres",        "zer",   "zermos",   "zerdes",  "zerem"},  // subj. fut.
      {"zeria", "zerias",       "zeria", "zeríamos", "zeríeis", "zeriam"}, // fut. do pret.
      {"-",     "z, -aze (Br)", "za",    "zamos",    "zei",     "zam"},    // imperat.
      {"zer",   "zeres",        "zer",   "zermos",   "zerdes",  "zerem"}}, // inf. pess.
     {"zendo", "zido"}},                                                   // gerúnd., partic.
    // 74 seguir: seguir and its compounds: sigo, siga
    {74, "seguir",
     {{"sigo",     "segues",    "segue",    "seguimos",    "seguis",     "seguem"},    // pres.
      {"seguia",   "seguias",   "seguia",   "seguíamos",   "seguíeis",   "seguiam"},   // imperf.
      {"seguirei", "seguirás",  "seguirá",  "seguiremos",  "seguireis",  "seguirão"},  // fut.
      {"segui",    "seguiste",  "seguiu",   "seguimos",    "seguistes",  "seguiram"},  // perf.
      {"seguira",  "seguiras",  "seguira",  "seguíramos",  "seguíreis",  "seguiram"},  // m.-q.-perf.
      {"siga",     "sigas",     "siga",     "sigamos",     "sigais",     "sigam"},     // subj. pres.
      {"seguisse", "seguisses", "seguisse", "seguíssemos", "seguísseis", "seguissem"}, // subj. imperf.
      {"seguir",   "seguires",  "seguir",   "seguirmos",   "seguirdes",  "seguirem"},  // subj. fut.
      {"seguiria", "seguirias", "seguiria", "seguiríamos", "seguiríeis", "seguiriam"}, // fut. do pret.
      {"-",        "segue",     "siga",     "sigamos",     "segui",      "sigam"},     // imperat.
      {"seguir",   "seguires",  "seguir",   "seguirmos",   "seguirdes",  "seguirem"}}, // inf. pess.
     {"seguindo", "seguido"}},                                                         // gerúnd., partic.
    // 75 traduzir: -uzir: traduz, without the final e
    {75, "traduzir",
     {{"o",    "es",          "",     "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",         "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",        "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",        "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",        "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"a",    "as",          "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"isse", "isses",       "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",        "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias",       "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    ", -uze (Br)", "a",    "amos",    "i",      "am"},    // imperat.
      {"ir",   "ires",        "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                               // gerúnd., partic.
    // 47 agredir: -gredir: e becomes i where the stem is stressed (agrido, agrides, agrida)
    {47, "agredir",
     {{"grido",    "grides",    "gride",    "gredimos",    "gredis",     "gridem"},    // pres.
      {"gredia",   "gredias",   "gredia",   "gredíamos",   "gredíeis",   "grediam"},   // imperf.
      {"gredirei", "gredirás",  "gredirá",  "grediremos",  "gredireis",  "gredirão"},  // fut.
      {"gredi",    "grediste",  "grediu",   "gredimos",    "gredistes",  "grediram"},  // perf.
      {"gredira",  "grediras",  "gredira",  "gredíramos",  "gredíreis",  "grediram"},  // m.-q.-perf.
      {"grida",    "gridas",    "grida",    "gridamos",    "gridais",    "gridam"},    // subj. pres.
      {"gredisse", "gredisses", "gredisse", "gredíssemos", "gredísseis", "gredissem"}, // subj. imperf.
      {"gredir",   "gredires",  "gredir",   "gredirmos",   "gredirdes",  "gredirem"},  // subj. fut.
      {"grediria", "gredirias", "grediria", "grediríamos", "grediríeis", "grediriam"}, // fut. do pret.
      {"-",        "gride",     "grida",    "gridamos",    "gredi",      "gridam"},    // imperat.
      {"gredir",   "gredires",  "gredir",   "gredirmos",   "gredirdes",  "gredirem"}}, // inf. pess.
     {"gredindo", "gredido"}},                                                         // gerúnd., partic.
    // 48 frigir: frigir: frijo, freges, frito
    {48, "frigir",
     {{"frijo",    "freges",    "frege",    "frigimos",    "frigis",     "fregem"},    // pres.
      {"frigia",   "frigias",   "frigia",   "frigíamos",   "frigíeis",   "frigiam"},   // imperf.
      {"frigirei", "frigirás",  "frigirá",  "frigiremos",  "frigireis",  "frigirão"},  // fut.
      {"frigi",    "frigiste",  "frigiu",   "frigimos",    "frigistes",  "frigiram"},  // perf.
      {"frigira",  "frigiras",  "frigira",  "frigíramos",  "frigíreis",  "frigiram"},  // m.-q.-perf.
      {"frija",    "frijas",    "frija",    "frijamos",    "frijais",    "frijam"},    // subj. pres.
      {"frigisse", "frigisses", "frigisse", "frigíssemos", "frigísseis", "frigissem"}, // subj. imperf.
      {"frigir",   "frigires",  "frigir",   "frigirmos",   "frigirdes",  "frigirem"},  // subj. fut.
      {"frigiria", "frigirias", "frigiria", "frigiríamos", "frigiríeis", "frigiriam"}, // fut. do pret.
      {"-",        "frege",     "frija",    "frijamos",    "frigi",      "frijam"},    // imperat.
      {"frigir",   "frigires",  "frigir",   "frigirmos",   "frigirdes",  "frigirem"}}, // inf. pess.
     {"frigindo", "frigido, frito"}},                                                  // gerúnd., partic.
    // 49 dormir: codes 5 and 3: o becomes u in durmo and the present subjunctive (dormir, tossir,
    // engolir)
    {49, "dormir",
     {{"o",    "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"a",    "as",    "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "e",     "a",    "amos",    "i",      "am"},    // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 50 subir: code 6: u becomes o in sobes, sobe, sobem (subir, sumir, cuspir, acudir)
    {50, "subir",
     {{"o",    "es",    "e",    "imos",    "is",     "em"},    // pres.
      {"ia",   "ias",   "ia",   "íamos",   "íeis",   "iam"},   // imperf.
      {"irei", "irás",  "irá",  "iremos",  "ireis",  "irão"},  // fut.
      {"i",    "iste",  "iu",   "imos",    "istes",  "iram"},  // perf.
      {"ira",  "iras",  "ira",  "íramos",  "íreis",  "iram"},  // m.-q.-perf.
      {"a",    "as",    "a",    "amos",    "ais",    "am"},    // subj. pres.
      {"isse", "isses", "isse", "íssemos", "ísseis", "issem"}, // subj. imperf.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"},  // subj. fut.
      {"iria", "irias", "iria", "iríamos", "iríeis", "iriam"}, // fut. do pret.
      {"-",    "e",     "a",    "amos",    "i",      "am"},    // imperat.
      {"ir",   "ires",  "ir",   "irmos",   "irdes",  "irem"}}, // inf. pess.
     {"indo", "ido"}},                                         // gerúnd., partic.
    // 52 proibir: proibir: proíbo
    {52, "proibir",
     {{"proíbo",    "proíbes",    "proíbe",    "proibimos",    "proibis",     "proíbem"},    // pres.
      {"proibia",   "proibias",   "proibia",   "proibíamos",   "proibíeis",   "proibiam"},   // imperf.
      {"proibirei", "proibirás",  "proibirá",  "proibiremos",  "proibireis",  "proibirão"},  // fut.
      {"proibi",    "proibiste",  "proibiu",   "proibimos",    "proibistes",  "proibiram"},  // perf.
      {"proibira",  "proibiras",  "proibira",  "proibíramos",  "proibíreis",  "proibiram"},  // m.-q.-perf.
      {"proíba",    "proíbas",    "proíba",    "proibamos",    "proibais",    "proíbam"},    // subj. pres.
      {"proibisse", "proibisses", "proibisse", "proibíssemos", "proibísseis", "proibissem"}, // subj. imperf.
      {"proibir",   "proibires",  "proibir",   "proibirmos",   "proibirdes",  "proibirem"},  // subj. fut.
      {"proibiria", "proibirias", "proibiria", "proibiríamos", "proibiríeis", "proibiriam"}, // fut. do pret.
      {"-",         "proíbe",     "proíba",    "proibamos",    "proibi",      "proíbam"},    // imperat.
      {"proibir",   "proibires",  "proibir",   "proibirmos",   "proibirdes",  "proibirem"}}, // inf. pess.
     {"proibindo", "proibido"}},                                                             // gerúnd., partic.
    // 53 fazer: fazer and its compounds: faço, fiz, farei, feito
    {53, "fazer",
     {{"aço",    "azes",          "az",     "azemos",    "azeis",    "azem"},    // pres.
      {"azia",   "azias",         "azia",   "azíamos",   "azíeis",   "aziam"},   // imperf.
      {"arei",   "arás",          "ará",    "aremos",    "areis",    "arão"},    // fut.
      {"iz",     "izeste",        "ez",     "izemos",    "izestes",  "izeram"},  // perf.
      {"izera",  "izeras",        "izera",  "izéramos",  "izéreis",  "izeram"},  // m.-q.-perf.
      {"aça",    "aças",          "aça",    "açamos",    "açais",    "açam"},    // subj. pres.
      {"izesse", "izesses",       "izesse", "izéssemos", "izésseis", "izessem"}, // subj. imperf.
      {"izer",   "izeres",        "izer",   "izermos",   "izerdes",  "izerem"},  // subj. fut.
      {"aria",   "arias",         "aria",   "aríamos",   "aríeis",   "ariam"},   // fut. do pret.
      {"-",      "az, -aze (Br)", "aça",    "açamos",    "azei",     "açam"},    // imperat.
      {"azer",   "azeres",        "azer",   "azermos",   "azerdes",  "azerem"}}, // inf. pess.
     {"azendo", "eito"}},                                                        // gerúnd., partic.
    // 54 reunir: reunir: reúno
    {54, "reunir",
     {{"úno",    "únes",    "úne",    "unimos",    "unis",     "únem"},    // pres.
      {"unia",   "unias",   "unia",   "uníamos",   "uníeis",   "uniam"},   // imperf.
      {"unirei", "unirás",  "unirá",  "uniremos",  "unireis",  "unirão"},  // fut.
      {"uni",    "uniste",  "uniu",   "unimos",    "unistes",  "uniram"},  // perf.
      {"unira",  "uniras",  "unira",  "uníramos",  "uníreis",  "uniram"},  // m.-q.-perf.
      {"úna",    "únas",    "úna",    "unamos",    "unais",    "únam"},    // subj. pres.
      {"unisse", "unisses", "unisse", "uníssemos", "unísseis", "unissem"}, // subj. imperf.
      {"unir",   "unires",  "unir",   "unirmos",   "unirdes",  "unirem"},  // subj. fut.
      {"uniria", "unirias", "uniria", "uniríamos", "uniríeis", "uniriam"}, // fut. do pret.
      {"-",      "úne",     "úna",    "unamos",    "uni",      "únam"},    // imperat.
      {"unir",   "unires",  "unir",   "unirmos",   "unirdes",  "unirem"}}, // inf. pess.
     {"unindo", "unido"}},                                                 // gerúnd., partic.
    // 55 caber: caber: caibo, coube
    {55, "caber",
     {{"caibo",    "cabes",     "cabe",     "cabemos",     "cabeis",     "cabem"},     // pres.
      {"cabia",    "cabias",    "cabia",    "cabíamos",    "cabíeis",    "cabiam"},    // imperf.
      {"caberei",  "caberás",   "caberá",   "caberemos",   "cabereis",   "caberão"},   // fut.
      {"coube",    "coubeste",  "coube",    "coubemos",    "coubestes",  "couberam"},  // perf.
      {"coubera",  "couberas",  "coubera",  "coubéramos",  "coubéreis",  "couberam"},  // m.-q.-perf.
      {"caiba",    "caibas",    "caiba",    "caibamos",    "caibais",    "caibam"},    // subj. pres.
      {"coubesse", "coubesses", "coubesse", "coubéssemos", "coubésseis", "coubessem"}, // subj. imperf.
      {"couber",   "couberes",  "couber",   "coubermos",   "couberdes",  "couberem"},  // subj. fut.
      {"caberia",  "caberias",  "caberia",  "caberíamos",  "caberíeis",  "caberiam"},  // fut. do pret.
      {"-",        "cabe",      "caiba",    "caibamos",    "cabei",      "caibam"},    // imperat.
      {"caber",    "caberes",   "caber",    "cabermos",    "caberdes",   "caberem"}},  // inf. pess.
     {"cabendo", "cabido"}},                                                           // gerúnd., partic.
    // 56 fugir: fugir and its compounds: fujo, foges
    {56, "fugir",
     {{"fujo",    "foges",    "foge",    "fugimos",    "fugis",     "fogem"},    // pres.
      {"fugia",   "fugias",   "fugia",   "fugíamos",   "fugíeis",   "fugiam"},   // imperf.
      {"fugirei", "fugirás",  "fugirá",  "fugiremos",  "fugireis",  "fugirão"},  // fut.
      {"fugi",    "fugiste",  "fugiu",   "fugimos",    "fugistes",  "fugiram"},  // perf.
      {"fugira",  "fugiras",  "fugira",  "fugíramos",  "fugíreis",  "fugiram"},  // m.-q.-perf.
      {"fuja",    "fujas",    "fuja",    "fujamos",    "fujais",    "fujam"},    // subj. pres.
      {"fugisse", "fugisses", "fugisse", "fugíssemos", "fugísseis", "fugissem"}, // subj. imperf.
      {"fugir",   "fugires",  "fugir",   "fugirmos",   "fugirdes",  "fugirem"},  // subj. fut.
      {"fugiria", "fugirias", "fugiria", "fugiríamos", "fugiríeis", "fugiriam"}, // fut. do pret.
      {"-",       "foge",     "fuja",    "fujamos",    "fugi",      "fujam"},    // imperat.
      {"fugir",   "fugires",  "fugir",   "fugirmos",   "fugirdes",  "fugirem"}}, // inf. pess.
     {"fugindo", "fugido"}},                                                     // gerúnd., partic.
    // 57 trazer: trazer: trago, trouxe, trarei
    {57, "trazer",
     {{"ago",     "azes",          "az",      "azemos",     "azeis",     "azem"},     // pres.
      {"azia",    "azias",         "azia",    "azíamos",    "azíeis",    "aziam"},    // imperf.
      {"arei",    "arás",          "ará",     "aremos",     "areis",     "arão"},     // fut.
      {"ouxe",    "ouxeste",       "ouxe",    "ouxemos",    "ouxestes",  "ouxeram"},  // perf.
      {"ouxera",  "ouxeras",       "ouxera",  "ouxéramos",  "ouxéreis",  "ouxeram"},  // m.-q.-perf.
      {"aga",     "agas",          "aga",     "agamos",     "agais",     "agam"},     // subj. pres.
      {"ouxesse", "ouxesses",      "ouxesse", "ouxéssemos", "ouxésseis", "ouxessem"}, // subj. imperf.
      {"ouxer",   "ouxeres",       "ouxer",   "ouxermos",   "ouxerdes",  "ouxerem"},  // subj. fut.
      {"aria",    "arias",         "aria",    "aríamos",    "aríeis",    "ariam"},    // fut. do pret.
      {"-",       "az, -aze (Br)", "aga",     "agamos",     "azei",      "agam"},     // imperat.
      {"azer",    "azeres",        "azer",    "azermos",    "azerdes",   "azerem"}},  // inf. pess.
     {"azendo", "azido"}},                                                            // gerúnd., partic.
    // 58 construir: construir, destruir: constróis, constrói, constroem
    {58, "construir",
     {{"struo",    "stróis",    "strói",    "struímos",    "struís",     "stroem"},    // pres.
      {"struía",   "struías",   "struía",   "struíamos",   "struíeis",   "struíam"},   // imperf.
      {"struirei", "struirás",  "struirá",  "struiremos",  "struireis",  "struirão"},  // fut.
      {"struí",    "struíste",  "struiu",   "struímos",    "struístes",  "struíram"},  // perf.
      {"struíra",  "struíras",  "struíra",  "struíramos",  "struíreis",  "struíram"},  // m.-q.-perf.
      {"strua",    "struas",    "strua",    "struamos",    "struais",    "struam"},    // subj. pres.
      {"struísse", "struísses", "struísse", "struíssemos", "struísseis", "struíssem"}, // subj. imperf.
      {"struir",   "struíres",  "struir",   "struirmos",   "struirdes",  "struírem"},  // subj. fut.
      {"struiria", "struirias", "struiria", "struiríamos", "struiríeis", "struiriam"}, // fut. do pret.
      {"-",        "strói",     "strua",    "struamos",    "struí",      "struam"},    // imperat.
      {"struir",   "struíres",  "struir",   "struirmos",   "struirdes",  "struírem"}}, // inf. pess.
     {"struindo", "struído"}},                                                         // gerúnd., partic.
    // 59 pedir: pedir, medir and their compounds: peço, peça
    {59, "pedir",
     {{"ço",    "des",    "de",    "dimos",    "dis",     "dem"},    // pres.
      {"dia",   "dias",   "dia",   "díamos",   "díeis",   "diam"},   // imperf.
      {"direi", "dirás",  "dirá",  "diremos",  "direis",  "dirão"},  // fut.
      {"di",    "diste",  "diu",   "dimos",    "distes",  "diram"},  // perf.
      {"dira",  "diras",  "dira",  "díramos",  "díreis",  "diram"},  // m.-q.-perf.
      {"ça",    "ças",    "ça",    "çamos",    "çais",    "çam"},    // subj. pres.
      {"disse", "disses", "disse", "díssemos", "dísseis", "dissem"}, // subj. imperf.
      {"dir",   "dires",  "dir",   "dirmos",   "dirdes",  "direm"},  // subj. fut.
      {"diria", "dirias", "diria", "diríamos", "diríeis", "diriam"}, // fut. do pret.
      {"-",     "de",     "ça",    "çamos",    "di",      "çam"},    // imperat.
      {"dir",   "dires",  "dir",   "dirmos",   "dirdes",  "direm"}}, // inf. pess.
     {"dindo", "dido"}},                                             // gerúnd., partic.
    // 60 ouvir: ouvir: ouço, ouça
    {60, "ouvir",
     {{"ouço",    "ouves",    "ouve",    "ouvimos",    "ouvis",     "ouvem"},    // pres.
      {"ouvia",   "ouvias",   "ouvia",   "ouvíamos",   "ouvíeis",   "ouviam"},   // imperf.
      {"ouvirei", "ouvirás",  "ouvirá",  "ouviremos",  "ouvireis",  "ouvirão"},  // fut.
      {"ouvi",    "ouviste",  "ouviu",   "ouvimos",    "ouvistes",  "ouviram"},  // perf.
      {"ouvira",  "ouviras",  "ouvira",  "ouvíramos",  "ouvíreis",  "ouviram"},  // m.-q.-perf.
      {"ouça",    "ouças",    "ouça",    "ouçamos",    "ouçais",    "ouçam"},    // subj. pres.
      {"ouvisse", "ouvisses", "ouvisse", "ouvíssemos", "ouvísseis", "ouvissem"}, // subj. imperf.
      {"ouvir",   "ouvires",  "ouvir",   "ouvirmos",   "ouvirdes",  "ouvirem"},  // subj. fut.
      {"ouviria", "ouvirias", "ouviria", "ouviríamos", "ouviríeis", "ouviriam"}, // fut. do pret.
      {"-",       "ouve",     "ouça",    "ouçamos",    "ouvi",      "ouçam"},    // imperat.
      {"ouvir",   "ouvires",  "ouvir",   "ouvirmos",   "ouvirdes",  "ouvirem"}}, // inf. pess.
     {"ouvindo", "ouvido"}},                                                     // gerúnd., partic.
    // 61 perder: perder: perco, perca
    {61, "perder",
     {{"perco",    "perdes",    "perde",    "perdemos",    "perdeis",    "perdem"},    // pres.
      {"perdia",   "perdias",   "perdia",   "perdíamos",   "perdíeis",   "perdiam"},   // imperf.
      {"perderei", "perderás",  "perderá",  "perderemos",  "perdereis",  "perderão"},  // fut.
      {"perdi",    "perdeste",  "perdeu",   "perdemos",    "perdestes",  "perderam"},  // perf.
      {"perdera",  "perderas",  "perdera",  "perdêramos",  "perdêreis",  "perderam"},  // m.-q.-perf.
      {"perca",    "percas",    "perca",    "percamos",    "percais",    "percam"},    // subj. pres.
      {"perdesse", "perdesses", "perdesse", "perdêssemos", "perdêsseis", "perdessem"}, // subj. imperf.
      {"perder",   "perderes",  "perder",   "perdermos",   "perderdes",  "perderem"},  // subj. fut.
      {"perderia", "perderias", "perderia", "perderíamos", "perderíeis", "perderiam"}, // fut. do pret.
      {"-",        "perde",     "perca",    "percamos",    "perdei",     "percam"},    // imperat.
      {"perder",   "perderes",  "perder",   "perdermos",   "perderdes",  "perderem"}}, // inf. pess.
     {"perdendo", "perdido"}},                                                         // gerúnd., partic.
    // 62 valer: valer and its compounds: valho, valha
    {62, "valer",
     {{"valho",   "vales",    "vale",    "valemos",    "valeis",    "valem"},    // pres.
      {"valia",   "valias",   "valia",   "valíamos",   "valíeis",   "valiam"},   // imperf.
      {"valerei", "valerás",  "valerá",  "valeremos",  "valereis",  "valerão"},  // fut.
      {"vali",    "valeste",  "valeu",   "valemos",    "valestes",  "valeram"},  // perf.
      {"valera",  "valeras",  "valera",  "valêramos",  "valêreis",  "valeram"},  // m.-q.-perf.
      {"valha",   "valhas",   "valha",   "valhamos",   "valhais",   "valham"},   // subj. pres.
      {"valesse", "valesses", "valesse", "valêssemos", "valêsseis", "valessem"}, // subj. imperf.
      {"valer",   "valeres",  "valer",   "valermos",   "valerdes",  "valerem"},  // subj. fut.
      {"valeria", "valerias", "valeria", "valeríamos", "valeríeis", "valeriam"}, // fut. do pret.
      {"-",       "vale",     "valha",   "valhamos",   "valei",     "valham"},   // imperat.
      {"valer",   "valeres",  "valer",   "valermos",   "valerdes",  "valerem"}}, // inf. pess.
     {"valendo", "valido"}},                                                     // gerúnd., partic.
    // 63 odiar: odiar, ansiar, incendiar, mediar, remediar: odeio, odeie
    {63, "odiar",
     {{"eio",   "eias",   "eia",   "iamos",             "iais",    "eiam"},   // pres.
      {"iava",  "iavas",  "iava",  "iávamos",           "iáveis",  "iavam"},  // imperf.
      {"iarei", "iarás",  "iará",  "iaremos",           "iareis",  "iarão"},  // fut.
      {"iei",   "iaste",  "iou",   "iámos, -amos (Br)", "iastes",  "iaram"},  // perf.
      {"iara",  "iaras",  "iara",  "iáramos",           "iáreis",  "iaram"},  // m.-q.-perf.
      {"eie",   "eies",   "eie",   "iemos",             "ieis",    "eiem"},   // subj. pres.
      {"iasse", "iasses", "iasse", "iássemos",          "iásseis", "iassem"}, // subj. imperf.
      {"iar",   "iares",  "iar",   "iarmos",            "iardes",  "iarem"},  // subj. fut.
      {"iaria", "iarias", "iaria", "iaríamos",          "iaríeis", "iariam"}, // fut. do pret.
      {"-",     "eia",    "eie",   "iemos",             "iai",     "eiem"},   // imperat.
      {"iar",   "iares",  "iar",   "iarmos",            "iardes",  "iarem"}}, // inf. pess.
     {"iando", "iado"}},                                                      // gerúnd., partic.
    // 76 prevenir: prevenir: previno, prevines
    {76, "prevenir",
     {{"previno",    "prevines",    "previne",    "prevenimos",    "prevenis",     "previnem"},    // pres.
      {"prevenia",   "prevenias",   "prevenia",   "preveníamos",   "preveníeis",   "preveniam"},   // imperf.
      {"prevenirei", "prevenirás",  "prevenirá",  "preveniremos",  "prevenireis",  "prevenirão"},  // fut.
      {"preveni",    "preveniste",  "preveniu",   "prevenimos",    "prevenistes",  "preveniram"},  // perf.
      {"prevenira",  "preveniras",  "prevenira",  "preveníramos",  "preveníreis",  "preveniram"},  // m.-q.-perf.
      {"previna",    "previnas",    "previna",    "previnamos",    "previnais",    "previnam"},    // subj. pres.
      {"prevenisse", "prevenisses", "prevenisse", "preveníssemos", "prevenísseis", "prevenissem"}, // subj. imperf.
      {"prevenir",   "prevenires",  "prevenir",   "prevenirmos",   "prevenirdes",  "prevenirem"},  // subj. fut.
      {"preveniria", "prevenirias", "preveniria", "preveniríamos", "preveniríeis", "preveniriam"}, // fut. do pret.
      {"-",          "previne",     "previna",    "previnamos",    "preveni",      "previnam"},    // imperat.
      {"prevenir",   "prevenires",  "prevenir",   "prevenirmos",   "prevenirdes",  "prevenirem"}}, // inf. pess.
     {"prevenindo", "prevenido"}},                                                                 // gerúnd., partic.
    // 77 denegrir: denegrir: denigro, denigres
    {77, "denegrir",
     {{"denigro",    "denigres",    "denigre",    "denegrimos",    "denegris",     "denigrem"},    // pres.
      {"denegria",   "denegrias",   "denegria",   "denegríamos",   "denegríeis",   "denegriam"},   // imperf.
      {"denegrirei", "denegrirás",  "denegrirá",  "denegriremos",  "denegrireis",  "denegrirão"},  // fut.
      {"denegri",    "denegriste",  "denegriu",   "denegrimos",    "denegristes",  "denegriram"},  // perf.
      {"denegrira",  "denegriras",  "denegrira",  "denegríramos",  "denegríreis",  "denegriram"},  // m.-q.-perf.
      {"denigra",    "denigras",    "denigra",    "denigramos",    "denigrais",    "denigram"},    // subj. pres.
      {"denegrisse", "denegrisses", "denegrisse", "denegríssemos", "denegrísseis", "denegrissem"}, // subj. imperf.
      {"denegrir",   "denegrires",  "denegrir",   "denegrirmos",   "denegrirdes",  "denegrirem"},  // subj. fut.
      {"denegriria", "denegririas", "denegriria", "denegriríamos", "denegriríeis", "denegririam"}, // fut. do pret.
      {"-",          "denigre",     "denigra",    "denigramos",    "denegri",      "denigram"},    // imperat.
      {"denegrir",   "denegrires",  "denegrir",   "denegrirmos",   "denegrirdes",  "denegrirem"}}, // inf. pess.
     {"denegrindo", "denegrido"}},                                                                 // gerúnd., partic.
};

// clang-format on

constexpr const auto& kEndings = kEndingTable<kBlocks>;
static_assert(kEndings.kRows == kPortugueseEndingRows + 1);

// Every model row has exactly one block, and every block a model row whose ending leaves
// its example verb a stem (possibly empty).
consteval bool BlocksMatchModels() {
    for (const PortugueseModel& model : kModels) {
        if (model.model == 0) break;
        int blocks = 0;
        for (const PortugueseBlock& block : kBlocks) {
            if (block.model != model.model) continue;
            ++blocks;
            if (InternalLength(block.example) < model.ending.View().size()) return false;
        }
        if (blocks != 1) return false;
    }
    return std::size(kBlocks) == kPortugueseModelCount;
}
static_assert(BlocksMatchModels());

} // namespace

std::span<const PortugueseModel> PortugueseModels() {
    return kModels;
}

const PortugueseEndingTable& PortugueseEndings() {
    return kEndings;
}

std::string_view PortugueseExampleVerb(int model) {
    for (const PortugueseBlock& block : kBlocks)
        if (block.model == model) return block.example;
    return {};
}

} // namespace ov
