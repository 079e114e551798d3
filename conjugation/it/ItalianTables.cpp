#include "conjugation/it/ItalianTables.h"

namespace ov::italian {

namespace {

// clang-format off

// Model number, the three stem-change codes, the infinitive ending. The first row of a
// number wins; the row of zeros ends the table.
constexpr ModelRow<3> kModels[] = {
    { 1, {3, 0, 0}, "are"},           // parlare
    {75, {4, 0, 0}, "are"},           // inviare
    {77, {0, 0, 0}, "are"},           // giocare
    { 2, {0, 0, 0}, "andare"},        // andare
    { 3, {0, 0, 0}, "dare"},          // dare
    { 4, {0, 0, 0}, "stare"},         // stare
    { 5, {0, 0, 0}, "fare"},          // fare
    { 6, {0, 0, 0}, "dire"},          // dire
    { 7, {0, 0, 0}, "potere"},        // potere
    { 8, {0, 0, 0}, "ere"},           // credere
    {76, {0, 0, 0}, "ere"},           // battere
    { 9, {0, 0, 0}, "perdere"},       // perdere
    {10, {0, 0, 0}, "ire"},           // dormire
    {11, {0, 0, 0}, "porre"},         // porre
    {12, {0, 0, 0}, "essere"},        // essere
    {13, {0, 0, 0}, "sapere"},        // sapere
    {78, {0, 0, 0}, "savere"},        // risapere
    {14, {0, 0, 0}, "vedere"},        // vedere
    {15, {0, 0, 0}, "ere"},           // cadere
    {16, {0, 0, 0}, "tenere"},        // tenere
    {17, {0, 0, 0}, "volere"},        // volere
    {18, {0, 0, 0}, "ere"},           // bere
    {70, {0, 0, 0}, "bebere"},        // bevere
    {71, {0, 0, 0}, "evere"},         // ricevere
    {19, {0, 0, 0}, "noscere"},       // conoscere
    {20, {0, 0, 0}, "rompere"},       // rompere
    {21, {0, 0, 0}, "vivere"},        // vivere
    {22, {0, 0, 0}, "trarre"},        // trarre
    {72, {0, 0, 0}, "traggere"},      // traggere
    {23, {0, 0, 0}, "avere"},         // avere
    {24, {0, 0, 0}, "durre"},         // condurre
    {25, {0, 0, 0}, "morire"},        // morire
    {26, {0, 0, 0}, "salire"},        // salire
    {27, {1, 0, 0}, "scire"},         // uscire
    {28, {0, 0, 0}, "udire"},         // udire
    {29, {0, 0, 0}, "venire"},        // venire
    {30, {0, 0, 0}, "parire"},        // apparire
    {31, {0, 0, 0}, "iacere"},        // piacere
    {32, {0, 0, 0}, "concepire"},     // concepire
    {33, {0, 0, 0}, "ogliere"},       // togliere
    {34, {0, 0, 0}, "cogliere"},      // cogliere
    {37, {0, 0, 0}, "valere"},        // valere
    {38, {0, 0, 0}, "rire"},          // aprire
    {39, {0, 0, 0}, "bollire"},       // bollire
    {40, {0, 0, 0}, "correre"},       // correre
    {41, {0, 0, 0}, "sistere"},       // esistere
    {42, {0, 0, 0}, "dere"},          // chiudere
    {43, {0, 0, 0}, "cuocere"},       // cuocere
    {47, {0, 0, 0}, "nascere"},       // nascere
    {48, {0, 0, 0}, "struggere"},     // distruggere
    {49, {0, 0, 0}, "manere"},        // rimanere
    {50, {0, 0, 0}, "vellere"},       // svellere
    {51, {0, 0, 0}, "dolere"},        // dolere
    {52, {0, 0, 0}, "dovere"},        // dovere
    {53, {0, 0, 0}, "godere"},        // godere
    {54, {0, 0, 0}, "ferire"},        // ferire
    {55, {0, 0, 0}, "mescere"},       // mescere
    {56, {0, 0, 0}, "parere"},        // parere
    {57, {0, 0, 0}, "edere"},         // chiedere
    {73, {2, 0, 0}, "ere"},           // sedere
    {58, {0, 0, 0}, "scegliere"},     // scegliere
    {59, {0, 0, 0}, "cuotere"},       // scuotere
    {60, {0, 0, 0}, "scolpire"},      // scolpire
    {62, {0, 0, 0}, "ire"},           // finire
    {63, {0, 0, 0}, "tacere"},        // tacere
    {64, {0, 0, 0}, "transigere"},    // transigere
    {65, {0, 0, 0}, "ire"},           // cucire
    {74, {0, 0, 0}, "seguire"},       // seguire
    {0,  {0, 0, 0}, ""},
};

// One block per model, in the order of the model table: model number and the verb the
// block is written for; the persons io, tu, lui/lei, noi, voi, loro of each tense; the
// participles and the gerund. Endings follow the stem, the infinitive less the model's
// ending; a model whose ending is a whole verb holds whole words. "" is a form that does
// not exist ("-"); a second form follows ", " as "-" and what follows the stem
// ("etti, -ei": credetti or credei).
constexpr EndingBlock<Shape> kBlocks[] = {
    // 1 -are [3]: regular -are; a stem in unstressed -i (studiare, mangiare) loses it by code 3
    {1, "parlare",
     {{"o",    "i",      "a",      "iamo",   "ate",    "ano"},       // presente
      {"avo",  "avi",    "ava",    "avamo",  "avate",  "avano"},     // imperfetto
      {"erò",  "erai",   "erà",    "eremo",  "erete",  "eranno"},    // futuro
      {"ai",   "asti",   "ò",      "ammo",   "aste",   "arono"},     // passato remoto
      {"i",    "i",      "i",      "iamo",   "iate",   "ino"},       // cong. presente
      {"assi", "assi",   "asse",   "assimo", "aste",   "assero"},    // cong. imperfetto
      {"erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero"},  // condizionale
      {"",     "a",      "i",      "iamo",   "ate",    "ino"}},      // imperativo
     {"ato", "ante", "ando"}}, // part. passato, presente; gerundio
    // 75 -are [4]: -iare with a stressed i (inviare, sciare): invii, inviino; inviamo
    {75, "inviare",
     {{"o",    "i",      "a",      "amo",    "ate",    "ano"},       // presente
      {"avo",  "avi",    "ava",    "avamo",  "avate",  "avano"},     // imperfetto
      {"erò",  "erai",   "erà",    "eremo",  "erete",  "eranno"},    // futuro
      {"ai",   "asti",   "ò",      "ammo",   "aste",   "arono"},     // passato remoto
      {"i",    "i",      "i",      "amo",    "ate",    "ino"},       // cong. presente
      {"assi", "assi",   "asse",   "assimo", "aste",   "assero"},    // cong. imperfetto
      {"erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero"},  // condizionale
      {"",     "a",      "i",      "amo",    "ate",    "ino"}},      // imperativo
     {"ato", "ante", "ando"}}, // part. passato, presente; gerundio
    // 77 -are: -care, -gare: h before e and i (giochi, pagherò)
    {77, "giocare",
     {{"o",     "hi",      "a",       "hiamo",   "ate",     "ano"},        // presente
      {"avo",   "avi",     "ava",     "avamo",   "avate",   "avano"},      // imperfetto
      {"herò",  "herai",   "herà",    "heremo",  "herete",  "heranno"},    // futuro
      {"ai",    "asti",    "ò",       "ammo",    "aste",    "arono"},      // passato remoto
      {"hi",    "hi",      "hi",      "hiamo",   "hiate",   "hino"},       // cong. presente
      {"assi",  "assi",    "asse",    "assimo",  "aste",    "assero"},     // cong. imperfetto
      {"herei", "heresti", "herebbe", "heremmo", "hereste", "herebbero"},  // condizionale
      {"",      "a",       "hi",      "hiamo",   "ate",     "hino"}},      // imperativo
     {"ato", "ante", "ando"}}, // part. passato, presente; gerundio
    // 2 -andare: andare: vado, andrò, va'
    {2, "andare",
     {{"vado",    "vai",       "va",       "andiamo",   "andate",   "vanno"},       // presente
      {"andavo",  "andavi",    "andava",   "andavamo",  "andavate", "andavano"},    // imperfetto
      {"andrò",   "andrai",    "andrà",    "andremo",   "andrete",  "andranno"},    // futuro
      {"andai",   "andasti",   "andò",     "andammo",   "andaste",  "andarono"},    // passato remoto
      {"vada",    "vada",      "vada",     "andiamo",   "andiate",  "vadano"},      // cong. presente
      {"andassi", "andassi",   "andasse",  "andassimo", "andaste",  "andassero"},   // cong. imperfetto
      {"andrei",  "andresti",  "andrebbe", "andremmo",  "andreste", "andrebbero"},  // condizionale
      {"",        "va', -vai", "vada",     "andiamo",   "andate",   "vadano"}},     // imperativo
     {"andato", "andante", "andando"}}, // part. passato, presente; gerundio
    // 3 -dare: dare: do, dà, diedi/detti, dia, dessi
    {3, "dare",
     {{"do",            "dai",       "dà",            "diamo",   "date",    "danno"},              // presente
      {"davo",          "davi",      "dava",          "davamo",  "davate",  "davano"},             // imperfetto
      {"darò",          "darai",     "darà",          "daremo",  "darete",  "daranno"},            // futuro
      {"diedi, -detti", "desti",     "diede, -dette", "demmo",   "deste",   "diedero, -dettero"},  // passato remoto
      {"dia",           "dia",       "dia",           "diamo",   "diate",   "diano"},              // cong. presente
      {"dessi",         "dessi",     "desse",         "dessimo", "deste",   "dessero"},            // cong. imperfetto
      {"darei",         "daresti",   "darebbe",       "daremmo", "dareste", "darebbero"},          // condizionale
      {"",              "da', -dai", "dia",           "diamo",   "date",    "diano"}},             // imperativo
     {"dato", "dante", "dando"}}, // part. passato, presente; gerundio
    // 4 -stare: stare: sto, stetti, stia, stessi
    {4, "stare",
     {{"sto",    "stai",        "sta",      "stiamo",   "state",    "stanno"},      // presente
      {"stavo",  "stavi",       "stava",    "stavamo",  "stavate",  "stavano"},     // imperfetto
      {"starò",  "starai",      "starà",    "staremo",  "starete",  "staranno"},    // futuro
      {"stetti", "stesti",      "stette",   "stemmo",   "steste",   "stettero"},    // passato remoto
      {"stia",   "stia",        "stia",     "stiamo",   "stiate",   "stiano"},      // cong. presente
      {"stessi", "stessi",      "stesse",   "stessimo", "steste",   "stessero"},    // cong. imperfetto
      {"starei", "staresti",    "starebbe", "staremmo", "stareste", "starebbero"},  // condizionale
      {"",       "sta', -stai", "stia",     "stiamo",   "state",    "stiano"}},     // imperativo
     {"stato", "stante", "stando"}}, // part. passato, presente; gerundio
    // 5 -fare: fare: faccio, feci, farò, fatto
    {5, "fare",
     {{"faccio",  "fai",       "fa",      "facciamo",  "fate",     "fanno"},      // presente
      {"facevo",  "facevi",    "faceva",  "facevamo",  "facevate", "facevano"},   // imperfetto
      {"farò",    "farai",     "farà",    "faremo",    "farete",   "faranno"},    // futuro
      {"feci",    "facesti",   "fece",    "facemmo",   "faceste",  "fecero"},     // passato remoto
      {"faccia",  "faccia",    "faccia",  "facciamo",  "facciate", "facciano"},   // cong. presente
      {"facessi", "facessi",   "facesse", "facessimo", "faceste",  "facessero"},  // cong. imperfetto
      {"farei",   "faresti",   "farebbe", "faremmo",   "fareste",  "farebbero"},  // condizionale
      {"",        "fa', -fai", "faccia",  "facciamo",  "fate",     "facciano"}},  // imperativo
     {"fatto", "facente", "facendo"}}, // part. passato, presente; gerundio
    // 6 -dire: dire: dico, dissi, dirò, detto; di'
    {6, "dire",
     {{"dico",    "dici",    "dice",    "diciamo",   "dite",     "dicono"},     // presente
      {"dicevo",  "dicevi",  "diceva",  "dicevamo",  "dicevate", "dicevano"},   // imperfetto
      {"dirò",    "dirai",   "dirà",    "diremo",    "direte",   "diranno"},    // futuro
      {"dissi",   "dicesti", "disse",   "dicemmo",   "diceste",  "dissero"},    // passato remoto
      {"dica",    "dica",    "dica",    "diciamo",   "diciate",  "dicano"},     // cong. presente
      {"dicessi", "dicessi", "dicesse", "dicessimo", "diceste",  "dicessero"},  // cong. imperfetto
      {"direi",   "diresti", "direbbe", "diremmo",   "direste",  "direbbero"},  // condizionale
      {"",        "di'",     "dica",    "diciamo",   "dite",     "dicano"}},    // imperativo
     {"detto", "dicente", "dicendo"}}, // part. passato, presente; gerundio
    // 7 -potere: potere: posso, puoi, può, potrò; no imperative
    {7, "potere",
     {{"posso",           "puoi",     "può",            "possiamo",  "potete",   "possono"},               // presente
      {"potevo",          "potevi",   "poteva",         "potevamo",  "potevate", "potevano"},              // imperfetto
      {"potrò",           "potrai",   "potrà",          "potremo",   "potrete",  "potranno"},              // futuro
      {"potei, -potetti", "potesti",  "poté, -potette", "potemmo",   "poteste",  "poterono, -potettero"},  // passato remoto
      {"possa",           "possa",    "possa",          "possiamo",  "possiate", "possano"},               // cong. presente
      {"potessi",         "potessi",  "potesse",        "potessimo", "poteste",  "potessero"},             // cong. imperfetto
      {"potrei",          "potresti", "potrebbe",       "potremmo",  "potreste", "potrebbero"},            // condizionale
      {"",                "",         "",               "",          "",         ""}},                     // imperativo
     {"potuto", "potente", "potendo"}}, // part. passato, presente; gerundio
    // 8 -ere: regular -ere, passato remoto in -etti or -ei; with fields 201-206 and 208 the -ere verbs with a strong passato remoto (mettere: misi, messo)
    {8, "credere",
     {{"o",         "i",      "e",        "iamo",   "ete",    "ono"},             // presente
      {"evo",       "evi",    "eva",      "evamo",  "evate",  "evano"},           // imperfetto
      {"erò",       "erai",   "erà",      "eremo",  "erete",  "eranno"},          // futuro
      {"etti, -ei", "esti",   "ette, -é", "emmo",   "este",   "ettero, -erono"},  // passato remoto
      {"a",         "a",      "a",        "iamo",   "iate",   "ano"},             // cong. presente
      {"essi",      "essi",   "esse",     "essimo", "este",   "essero"},          // cong. imperfetto
      {"erei",      "eresti", "erebbe",   "eremmo", "ereste", "erebbero"},        // condizionale
      {"",          "i",      "a",        "iamo",   "ete",    "ano"}},            // imperativo
     {"uto", "ente", "endo"}}, // part. passato, presente; gerundio
    // 76 -ere: regular -ere with a passato remoto in -ei only (battei, ripetei)
    {76, "battere",
     {{"o",    "i",      "e",      "iamo",   "ete",    "ono"},       // presente
      {"evo",  "evi",    "eva",    "evamo",  "evate",  "evano"},     // imperfetto
      {"erò",  "erai",   "erà",    "eremo",  "erete",  "eranno"},    // futuro
      {"ei",   "esti",   "é",      "emmo",   "este",   "erono"},     // passato remoto
      {"a",    "a",      "a",      "iamo",   "iate",   "ano"},       // cong. presente
      {"essi", "essi",   "esse",   "essimo", "este",   "essero"},    // cong. imperfetto
      {"erei", "eresti", "erebbe", "eremmo", "ereste", "erebbero"},  // condizionale
      {"",     "i",      "a",      "iamo",   "ete",    "ano"}},      // imperativo
     {"uto", "ente", "endo"}}, // part. passato, presente; gerundio
    // 9 -perdere: perdere: persi, perso/perduto
    {9, "perdere",
     {{"perdo",    "perdi",      "perde",      "perdiamo",   "perdete",    "perdono"},       // presente
      {"perdevo",  "perdevi",    "perdeva",    "perdevamo",  "perdevate",  "perdevano"},     // imperfetto
      {"perderò",  "perderai",   "perderà",    "perderemo",  "perderete",  "perderanno"},    // futuro
      {"persi",    "perdesti",   "perse",      "perdemmo",   "perdeste",   "persero"},       // passato remoto
      {"perda",    "perda",      "perda",      "perdiamo",   "perdiate",   "perdano"},       // cong. presente
      {"perdessi", "perdessi",   "perdesse",   "perdessimo", "perdeste",   "perdessero"},    // cong. imperfetto
      {"perderei", "perderesti", "perderebbe", "perderemmo", "perdereste", "perderebbero"},  // condizionale
      {"",         "perdi",      "perda",      "perdiamo",   "perdete",    "perdano"}},      // imperativo
     {"perso, -perduto", "perdente", "perdendo"}}, // part. passato, presente; gerundio
    // 10 -ire: -ire without -isc- (dormo, parto)
    {10, "dormire",
     {{"o",    "i",      "e",      "iamo",   "ite",    "ono"},       // presente
      {"ivo",  "ivi",    "iva",    "ivamo",  "ivate",  "ivano"},     // imperfetto
      {"irò",  "irai",   "irà",    "iremo",  "irete",  "iranno"},    // futuro
      {"ii",   "isti",   "ì",      "immo",   "iste",   "irono"},     // passato remoto
      {"a",    "a",      "a",      "iamo",   "iate",   "ano"},       // cong. presente
      {"issi", "issi",   "isse",   "issimo", "iste",   "issero"},    // cong. imperfetto
      {"irei", "iresti", "irebbe", "iremmo", "ireste", "irebbero"},  // condizionale
      {"",     "i",      "a",      "iamo",   "ite",    "ano"}},      // imperativo
     {"ito", "ente", "endo"}}, // part. passato, presente; gerundio
    // 11 -porre: porre and its compounds: pongo, posi, porrò, posto
    {11, "porre",
     {{"pongo",   "poni",     "pone",     "poniamo",   "ponete",   "pongono"},     // presente
      {"ponevo",  "ponevi",   "poneva",   "ponevamo",  "ponevate", "ponevano"},    // imperfetto
      {"porrò",   "porrai",   "porrà",    "porremo",   "porrete",  "porranno"},    // futuro
      {"posi",    "ponesti",  "pose",     "ponemmo",   "poneste",  "posero"},      // passato remoto
      {"ponga",   "ponga",    "ponga",    "poniamo",   "poniate",  "pongano"},     // cong. presente
      {"ponessi", "ponessi",  "ponesse",  "ponessimo", "poneste",  "ponessero"},   // cong. imperfetto
      {"porrei",  "porresti", "porrebbe", "porremmo",  "porreste", "porrebbero"},  // condizionale
      {"",        "poni",     "ponga",    "poniamo",   "ponete",   "pongano"}},    // imperativo
     {"posto", "ponente", "ponendo"}}, // part. passato, presente; gerundio
    // 12 -essere: essere
    {12, "essere",
     {{"sono",  "sei",     "è",       "siamo",   "siete",   "sono"},       // presente
      {"ero",   "eri",     "era",     "eravamo", "eravate", "erano"},      // imperfetto
      {"sarò",  "sarai",   "sarà",    "saremo",  "sarete",  "saranno"},    // futuro
      {"fui",   "fosti",   "fu",      "fummo",   "foste",   "furono"},     // passato remoto
      {"sia",   "sia",     "sia",     "siamo",   "siate",   "siano"},      // cong. presente
      {"fossi", "fossi",   "fosse",   "fossimo", "foste",   "fossero"},    // cong. imperfetto
      {"sarei", "saresti", "sarebbe", "saremmo", "sareste", "sarebbero"},  // condizionale
      {"",      "sii",     "sia",     "siamo",   "siate",   "siano"}},     // imperativo
     {"stato", "ente", "essendo"}}, // part. passato, presente; gerundio
    // 13 -sapere: sapere: so, seppi, saprò, sappia
    {13, "sapere",
     {{"so",      "sai",      "sa",       "sappiamo",  "sapete",   "sanno"},       // presente
      {"sapevo",  "sapevi",   "sapeva",   "sapevamo",  "sapevate", "sapevano"},    // imperfetto
      {"saprò",   "saprai",   "saprà",    "sapremo",   "saprete",  "sapranno"},    // futuro
      {"seppi",   "sapesti",  "seppe",    "sapemmo",   "sapeste",  "seppero"},     // passato remoto
      {"sappia",  "sappia",   "sappia",   "sappiamo",  "sappiate", "sappiano"},    // cong. presente
      {"sapessi", "sapessi",  "sapesse",  "sapessimo", "sapeste",  "sapessero"},   // cong. imperfetto
      {"saprei",  "sapresti", "saprebbe", "sapremmo",  "sapreste", "saprebbero"},  // condizionale
      {"",        "sappi",    "sappia",   "sappiamo",  "sappiate", "sappiano"}},   // imperativo
     {"saputo", "sapiente", "sapendo"}}, // part. passato, presente; gerundio
    // 78 -savere: compounds of sapere, which write the accent: risò, risà
    {78, "risapere",
     {{"sò",      "sai",      "sà",       "sappiamo",  "sapete",   "sanno"},       // presente
      {"sapevo",  "sapevi",   "sapeva",   "sapevamo",  "sapevate", "sapevano"},    // imperfetto
      {"saprò",   "saprai",   "saprà",    "sapremo",   "saprete",  "sapranno"},    // futuro
      {"seppi",   "sapesti",  "seppe",    "sapemmo",   "sapeste",  "seppero"},     // passato remoto
      {"sappia",  "sappia",   "sappia",   "sappiamo",  "sappiate", "sappiano"},    // cong. presente
      {"sapessi", "sapessi",  "sapesse",  "sapessimo", "sapeste",  "sapessero"},   // cong. imperfetto
      {"saprei",  "sapresti", "saprebbe", "sapremmo",  "sapreste", "saprebbero"},  // condizionale
      {"",        "sappi",    "sappia",   "sappiamo",  "sappiate", "sappiano"}},   // imperativo
     {"saputo", "sapiente", "sapendo"}}, // part. passato, presente; gerundio
    // 14 -vedere: vedere and its compounds: vidi, vedrò, visto/veduto
    {14, "vedere",
     {{"vedo",    "vedi",     "vede",     "vediamo",   "vedete",   "vedono"},      // presente
      {"vedevo",  "vedevi",   "vedeva",   "vedevamo",  "vedevate", "vedevano"},    // imperfetto
      {"vedrò",   "vedrai",   "vedrà",    "vedremo",   "vedrete",  "vedranno"},    // futuro
      {"vidi",    "vedesti",  "vide",     "vedemmo",   "vedeste",  "videro"},      // passato remoto
      {"veda",    "veda",     "veda",     "vediamo",   "vediate",  "vedano"},      // cong. presente
      {"vedessi", "vedessi",  "vedesse",  "vedessimo", "vedeste",  "vedessero"},   // cong. imperfetto
      {"vedrei",  "vedresti", "vedrebbe", "vedremmo",  "vedreste", "vedrebbero"},  // condizionale
      {"",        "vedi",     "veda",     "vediamo",   "vedete",   "vedano"}},     // imperativo
     {"visto, -veduto", "vedente", "vedendo"}}, // part. passato, presente; gerundio
    // 15 -ere: cadere: caddi, cadrò
    {15, "cadere",
     {{"o",    "i",     "e",     "iamo",   "ete",   "ono"},      // presente
      {"evo",  "evi",   "eva",   "evamo",  "evate", "evano"},    // imperfetto
      {"rò",   "rai",   "rà",    "remo",   "rete",  "ranno"},    // futuro
      {"di",   "esti",  "de",    "emmo",   "este",  "dero"},     // passato remoto
      {"a",    "a",     "a",     "iamo",   "iate",  "ano"},      // cong. presente
      {"essi", "essi",  "esse",  "essimo", "este",  "essero"},   // cong. imperfetto
      {"rei",  "resti", "rebbe", "remmo",  "reste", "rebbero"},  // condizionale
      {"",     "i",     "a",     "iamo",   "ete",   "ano"}},     // imperativo
     {"uto", "ente", "endo"}}, // part. passato, presente; gerundio
    // 16 -tenere: tenere and its compounds: tengo, tieni, tenni, terrò
    {16, "tenere",
     {{"tengo",   "tieni",    "tiene",    "teniamo",   "tenete",   "tengono"},     // presente
      {"tenevo",  "tenevi",   "teneva",   "tenevamo",  "tenevate", "tenevano"},    // imperfetto
      {"terrò",   "terrai",   "terrà",    "terremo",   "terrete",  "terranno"},    // futuro
      {"tenni",   "tenesti",  "tenne",    "tenemmo",   "teneste",  "tennero"},     // passato remoto
      {"tenga",   "tenga",    "tenga",    "teniamo",   "teniate",  "tengano"},     // cong. presente
      {"tenessi", "tenessi",  "tenesse",  "tenessimo", "teneste",  "tenessero"},   // cong. imperfetto
      {"terrei",  "terresti", "terrebbe", "terremmo",  "terreste", "terrebbero"},  // condizionale
      {"",        "tieni",    "tenga",    "teniamo",   "tenete",   "tengano"}},    // imperativo
     {"tenuto", "tenente", "tenendo"}}, // part. passato, presente; gerundio
    // 17 -volere: volere: voglio, vuoi, volli, vorrò; imperative vogli, vogliate
    {17, "volere",
     {{"voglio",  "vuoi",     "vuole",    "vogliamo",  "volete",   "vogliono"},    // presente
      {"volevo",  "volevi",   "voleva",   "volevamo",  "volevate", "volevano"},    // imperfetto
      {"vorrò",   "vorrai",   "vorrà",    "vorremo",   "vorrete",  "vorranno"},    // futuro
      {"volli",   "volesti",  "volle",    "volemmo",   "voleste",  "vollero"},     // passato remoto
      {"voglia",  "voglia",   "voglia",   "vogliamo",  "vogliate", "vogliano"},    // cong. presente
      {"volessi", "volessi",  "volesse",  "volessimo", "voleste",  "volessero"},   // cong. imperfetto
      {"vorrei",  "vorresti", "vorrebbe", "vorremmo",  "vorreste", "vorrebbero"},  // condizionale
      {"",        "vogli",    "voglia",   "vogliamo",  "vogliate", "vogliano"}},   // imperativo
     {"voluto", "volente", "volendo"}}, // part. passato, presente; gerundio
    // 18 -ere: bere (stem b-): bevo, bevvi, berrò, bevuto
    {18, "bere",
     {{"evo",    "evi",     "eve",     "eviamo",   "evete",   "evono"},      // presente
      {"evevo",  "evevi",   "eveva",   "evevamo",  "evevate", "evevano"},    // imperfetto
      {"errò",   "errai",   "errà",    "erremo",   "errete",  "erranno"},    // futuro
      {"evvi",   "evesti",  "evve",    "evemmo",   "eveste",  "evvero"},     // passato remoto
      {"eva",    "eva",     "eva",     "eviamo",   "eviate",  "evano"},      // cong. presente
      {"evessi", "evessi",  "evesse",  "evessimo", "eveste",  "evessero"},   // cong. imperfetto
      {"errei",  "erresti", "errebbe", "erremmo",  "erreste", "errebbero"},  // condizionale
      {"",       "evi",     "eva",     "eviamo",   "evete",   "evano"}},     // imperativo
     {"evuto", "evente", "evendo"}}, // part. passato, presente; gerundio
    // 70 -bebere: bevere, the old infinitive of bere, with its old future beverò (berrò)
    {70, "bevere",
     {{"bevo",             "bevi",                 "beve",                 "beviamo",              "bevete",               "bevono"},                    // presente
      {"bevevo",           "bevevi",               "beveva",               "bevevamo",             "bevevate",             "bevevano"},                  // imperfetto
      {"beverò, -berrò",   "beverai, -berrai",     "beverà, -berrà",       "beveremo, -berremo",   "beverete, -berrete",   "beveranno, -berranno"},      // futuro
      {"bevvi, -bevetti",  "bevesti",              "bevve, -bevette",      "bevemmo",              "beveste",              "bevvero, -bevettero"},       // passato remoto
      {"beva",             "beva",                 "beva",                 "beviamo",              "beviate",              "bevano"},                    // cong. presente
      {"bevessi",          "bevessi",              "bevesse",              "bevessimo",            "beveste",              "bevessero"},                 // cong. imperfetto
      {"beverei, -berrei", "beveresti, -berresti", "beverebbe, -berrebbe", "beveremmo, -berremmo", "bevereste, -berreste", "beverebbero, -berrebbero"},  // condizionale
      {"",                 "bevi",                 "beva",                 "beviamo",              "bevete",               "bevano"}},                   // imperativo
     {"bevuto", "bevente", "bevendo"}}, // part. passato, presente; gerundio
    // 71 -evere: -evere conjugated regularly (ricevere; bevere as the source gives it)
    {71, "ricevere",
     {{"evo",           "evi",      "eve",          "eviamo",   "evete",    "evono"},               // presente
      {"evevo",         "evevi",    "eveva",        "evevamo",  "evevate",  "evevano"},             // imperfetto
      {"everò",         "everai",   "everà",        "everemo",  "everete",  "everanno"},            // futuro
      {"evetti, -evei", "evesti",   "evette, -evé", "evemmo",   "eveste",   "evettero, -everono"},  // passato remoto
      {"eva",           "eva",      "eva",          "eviamo",   "eviate",   "evano"},               // cong. presente
      {"evessi",        "evessi",   "evesse",       "evessimo", "eveste",   "evessero"},            // cong. imperfetto
      {"everei",        "everesti", "everebbe",     "everemmo", "evereste", "everebbero"},          // condizionale
      {"",              "evi",      "eva",          "eviamo",   "evete",    "evano"}},              // imperativo
     {"evuto", "evente", "evendo"}}, // part. passato, presente; gerundio
    // 19 -noscere: conoscere, riconoscere: conobbi, conosciuto
    {19, "conoscere",
     {{"nosco",    "nosci",      "nosce",      "nosciamo",   "noscete",    "noscono"},       // presente
      {"noscevo",  "noscevi",    "nosceva",    "noscevamo",  "noscevate",  "noscevano"},     // imperfetto
      {"noscerò",  "noscerai",   "noscerà",    "nosceremo",  "noscerete",  "nosceranno"},    // futuro
      {"nobbi",    "noscesti",   "nobbe",      "noscemmo",   "nosceste",   "nobbero"},       // passato remoto
      {"nosca",    "nosca",      "nosca",      "nosciamo",   "nosciate",   "noscano"},       // cong. presente
      {"noscessi", "noscessi",   "noscesse",   "noscessimo", "nosceste",   "noscessero"},    // cong. imperfetto
      {"noscerei", "nosceresti", "noscerebbe", "nosceremmo", "noscereste", "noscerebbero"},  // condizionale
      {"",         "nosci",      "nosca",      "nosciamo",   "noscete",    "noscano"}},      // imperativo
     {"nosciuto", "noscente", "noscendo"}}, // part. passato, presente; gerundio
    // 20 -rompere: rompere and its compounds: ruppi, rotto
    {20, "rompere",
     {{"rompo",    "rompi",      "rompe",      "rompiamo",   "rompete",    "rompono"},       // presente
      {"rompevo",  "rompevi",    "rompeva",    "rompevamo",  "rompevate",  "rompevano"},     // imperfetto
      {"romperò",  "romperai",   "romperà",    "romperemo",  "romperete",  "romperanno"},    // futuro
      {"ruppi",    "rompesti",   "ruppe",      "rompemmo",   "rompeste",   "ruppero"},       // passato remoto
      {"rompa",    "rompa",      "rompa",      "rompiamo",   "rompiate",   "rompano"},       // cong. presente
      {"rompessi", "rompessi",   "rompesse",   "rompessimo", "rompeste",   "rompessero"},    // cong. imperfetto
      {"romperei", "romperesti", "romperebbe", "romperemmo", "rompereste", "romperebbero"},  // condizionale
      {"",         "rompi",      "rompa",      "rompiamo",   "rompete",    "rompano"}},      // imperativo
     {"rotto", "rompente", "rompendo"}}, // part. passato, presente; gerundio
    // 21 -vivere: vivere and its compounds: vissi, vivrò, vissuto
    {21, "vivere",
     {{"vivo",    "vivi",     "vive",     "viviamo",   "vivete",   "vivono"},      // presente
      {"vivevo",  "vivevi",   "viveva",   "vivevamo",  "vivevate", "vivevano"},    // imperfetto
      {"vivrò",   "vivrai",   "vivrà",    "vivremo",   "vivrete",  "vivranno"},    // futuro
      {"vissi",   "vivesti",  "visse",    "vivemmo",   "viveste",  "vissero"},     // passato remoto
      {"viva",    "viva",     "viva",     "viviamo",   "viviate",  "vivano"},      // cong. presente
      {"vivessi", "vivessi",  "vivesse",  "vivessimo", "viveste",  "vivessero"},   // cong. imperfetto
      {"vivrei",  "vivresti", "vivrebbe", "vivremmo",  "vivreste", "vivrebbero"},  // condizionale
      {"",        "vivi",     "viva",     "viviamo",   "vivete",   "vivano"}},     // imperativo
     {"vissuto", "vivente", "vivendo"}}, // part. passato, presente; gerundio
    // 22 -trarre: trarre and its compounds: traggo, trai, trassi, tratto
    {22, "trarre",
     {{"traggo",  "trai",      "trae",      "traiamo",   "traete",    "traggono"},     // presente
      {"traevo",  "traevi",    "traeva",    "traevamo",  "traevate",  "traevano"},     // imperfetto
      {"trarrò",  "trarrai",   "trarrà",    "trarremo",  "trarrete",  "trarranno"},    // futuro
      {"trassi",  "traesti",   "trasse",    "traemmo",   "traeste",   "trassero"},     // passato remoto
      {"tragga",  "tragga",    "tragga",    "traiamo",   "traiate",   "traggano"},     // cong. presente
      {"traessi", "traessi",   "traesse",   "traessimo", "traeste",   "traessero"},    // cong. imperfetto
      {"trarrei", "trarresti", "trarrebbe", "trarremmo", "trarreste", "trarrebbero"},  // condizionale
      {"",        "trai",      "tragga",    "traiamo",   "traete",    "traggano"}},    // imperativo
     {"tratto", "traente", "traendo"}}, // part. passato, presente; gerundio
    // 72 -traggere: traggere, the old infinitive of trarre: traggo, trassi, tratto
    {72, "traggere",
     {{"traggo",    "traggi",      "tragge",      "traggiamo",   "traggete",    "traggono"},       // presente
      {"traggevo",  "traggevi",    "traggeva",    "traggevamo",  "traggevate",  "traggevano"},     // imperfetto
      {"traggerò",  "traggerai",   "traggerà",    "traggeremo",  "traggerete",  "traggeranno"},    // futuro
      {"trassi",    "traggesti",   "trasse",      "traggemmo",   "traggeste",   "trassero"},       // passato remoto
      {"tragga",    "tragga",      "tragga",      "traggiamo",   "traggiate",   "traggano"},       // cong. presente
      {"traggessi", "traggessi",   "traggesse",   "traggessimo", "traggeste",   "traggessero"},    // cong. imperfetto
      {"traggerei", "traggeresti", "traggerebbe", "traggeremmo", "traggereste", "traggerebbero"},  // condizionale
      {"",          "traggi",      "tragga",      "traggiamo",   "traggete",    "traggano"}},      // imperativo
     {"tratto", "traggente", "traggendo"}}, // part. passato, presente; gerundio
    // 23 -avere: avere
    {23, "avere",
     {{"ho",     "hai",     "ha",      "abbiamo",  "avete",   "hanno"},      // presente
      {"avevo",  "avevi",   "aveva",   "avevamo",  "avevate", "avevano"},    // imperfetto
      {"avrò",   "avrai",   "avrà",    "avremo",   "avrete",  "avranno"},    // futuro
      {"ebbi",   "avesti",  "ebbe",    "avemmo",   "aveste",  "ebbero"},     // passato remoto
      {"abbia",  "abbia",   "abbia",   "abbiamo",  "abbiate", "abbiano"},    // cong. presente
      {"avessi", "avessi",  "avesse",  "avessimo", "aveste",  "avessero"},   // cong. imperfetto
      {"avrei",  "avresti", "avrebbe", "avremmo",  "avreste", "avrebbero"},  // condizionale
      {"",       "abbi",    "abbia",   "abbiamo",  "abbiate", "abbiano"}},   // imperativo
     {"avuto", "avente", "avendo"}}, // part. passato, presente; gerundio
    // 24 -durre: -durre: conduco, condussi, condurrò, condotto
    {24, "condurre",
     {{"duco",    "duci",     "duce",     "duciamo",   "ducete",   "ducono"},      // presente
      {"ducevo",  "ducevi",   "duceva",   "ducevamo",  "ducevate", "ducevano"},    // imperfetto
      {"durrò",   "durrai",   "durrà",    "durremo",   "durrete",  "durranno"},    // futuro
      {"dussi",   "ducesti",  "dusse",    "ducemmo",   "duceste",  "dussero"},     // passato remoto
      {"duca",    "duca",     "duca",     "duciamo",   "duciate",  "ducano"},      // cong. presente
      {"ducessi", "ducessi",  "ducesse",  "ducessimo", "duceste",  "ducessero"},   // cong. imperfetto
      {"durrei",  "durresti", "durrebbe", "durremmo",  "durreste", "durrebbero"},  // condizionale
      {"",        "duci",     "duca",     "duciamo",   "ducete",   "ducano"}},     // imperativo
     {"dotto", "ducente", "ducendo"}}, // part. passato, presente; gerundio
    // 25 -morire: morire: muoio, morto
    {25, "morire",
     {{"muoio",   "muori",     "muore",     "moriamo",   "morite",    "muoiono"},      // presente
      {"morivo",  "morivi",    "moriva",    "morivamo",  "morivate",  "morivano"},     // imperfetto
      {"morirò",  "morirai",   "morirà",    "moriremo",  "morirete",  "moriranno"},    // futuro
      {"morii",   "moristi",   "morì",      "morimmo",   "moriste",   "morirono"},     // passato remoto
      {"muoia",   "muoia",     "muoia",     "moriamo",   "moriate",   "muoiano"},      // cong. presente
      {"morissi", "morissi",   "morisse",   "morissimo", "moriste",   "morissero"},    // cong. imperfetto
      {"morirei", "moriresti", "morirebbe", "moriremmo", "morireste", "morirebbero"},  // condizionale
      {"",        "muori",     "muoia",     "moriamo",   "morite",    "muoiano"}},     // imperativo
     {"morto", "morente", "morendo"}}, // part. passato, presente; gerundio
    // 26 -salire: salire and its compounds: salgo, salito
    {26, "salire",
     {{"salgo",   "sali",      "sale",      "saliamo",   "salite",    "salgono"},      // presente
      {"salivo",  "salivi",    "saliva",    "salivamo",  "salivate",  "salivano"},     // imperfetto
      {"salirò",  "salirai",   "salirà",    "saliremo",  "salirete",  "saliranno"},    // futuro
      {"salii",   "salisti",   "salì",      "salimmo",   "saliste",   "salirono"},     // passato remoto
      {"salga",   "salga",     "salga",     "saliamo",   "saliate",   "salgano"},      // cong. presente
      {"salissi", "salissi",   "salisse",   "salissimo", "saliste",   "salissero"},    // cong. imperfetto
      {"salirei", "saliresti", "salirebbe", "saliremmo", "salireste", "salirebbero"},  // condizionale
      {"",        "sali",      "salga",     "saliamo",   "salite",    "salgano"}},     // imperativo
     {"salito", "saliente", "salendo"}}, // part. passato, presente; gerundio
    // 27 -scire [1]: uscire, riuscire (code 1): esco, usciamo
    {27, "uscire",
     {{"sco",    "sci",      "sce",      "sciamo",   "scite",    "scono"},       // presente
      {"scivo",  "scivi",    "sciva",    "scivamo",  "scivate",  "scivano"},     // imperfetto
      {"scirò",  "scirai",   "scirà",    "sciremo",  "scirete",  "sciranno"},    // futuro
      {"scii",   "scisti",   "scì",      "scimmo",   "sciste",   "scirono"},     // passato remoto
      {"sca",    "sca",      "sca",      "sciamo",   "sciate",   "scano"},       // cong. presente
      {"scissi", "scissi",   "scisse",   "scissimo", "sciste",   "scissero"},    // cong. imperfetto
      {"scirei", "sciresti", "scirebbe", "sciremmo", "scireste", "scirebbero"},  // condizionale
      {"",       "sci",      "sca",      "sciamo",   "scite",    "scano"}},      // imperativo
     {"scito", "scente", "scendo"}}, // part. passato, presente; gerundio
    // 28 -udire: udire: odo, udiamo; udirò/udrò
    {28, "udire",
     {{"odo",            "odi",                "ode",                "udiamo",             "udite",              "odono"},                   // presente
      {"udivo",          "udivi",              "udiva",              "udivamo",            "udivate",            "udivano"},                 // imperfetto
      {"udirò, -udrò",   "udirai, -udrai",     "udirà, -udrà",       "udiremo, -udremo",   "udirete, -udrete",   "udiranno, -udranno"},      // futuro
      {"udii",           "udisti",             "udì",                "udimmo",             "udiste",             "udirono"},                 // passato remoto
      {"oda",            "oda",                "oda",                "udiamo",             "udiate",             "odano"},                   // cong. presente
      {"udissi",         "udissi",             "udisse",             "udissimo",           "udiste",             "udissero"},                // cong. imperfetto
      {"udirei, -udrei", "udiresti, -udresti", "udirebbe, -udrebbe", "udiremmo, -udremmo", "udireste, -udreste", "udirebbero, -udrebbero"},  // condizionale
      {"",               "odi",                "oda",                "udiamo",             "udite",              "odano"}},                  // imperativo
     {"udito", "udente", "udendo"}}, // part. passato, presente; gerundio
    // 29 -venire: venire and its compounds: vengo, vieni, venni, verrò, venuto
    {29, "venire",
     {{"vengo",   "vieni",    "viene",    "veniamo",   "venite",   "vengono"},     // presente
      {"venivo",  "venivi",   "veniva",   "venivamo",  "venivate", "venivano"},    // imperfetto
      {"verrò",   "verrai",   "verrà",    "verremo",   "verrete",  "verranno"},    // futuro
      {"venni",   "venisti",  "venne",    "venimmo",   "veniste",  "vennero"},     // passato remoto
      {"venga",   "venga",    "venga",    "veniamo",   "veniate",  "vengano"},     // cong. presente
      {"venissi", "venissi",  "venisse",  "venissimo", "veniste",  "venissero"},   // cong. imperfetto
      {"verrei",  "verresti", "verrebbe", "verremmo",  "verreste", "verrebbero"},  // condizionale
      {"",        "vieni",    "venga",    "veniamo",   "venite",   "vengano"}},    // imperativo
     {"venuto", "veniente", "venendo"}}, // part. passato, presente; gerundio
    // 30 -parire: apparire, comparire: appaio, apparvi, apparso
    {30, "apparire",
     {{"paio",    "pari",      "pare",      "pariamo",   "parite",    "paiono"},       // presente
      {"parivo",  "parivi",    "pariva",    "parivamo",  "parivate",  "parivano"},     // imperfetto
      {"parirò",  "parirai",   "parirà",    "pariremo",  "parirete",  "pariranno"},    // futuro
      {"parvi",   "paristi",   "parve",     "parimmo",   "pariste",   "parvero"},      // passato remoto
      {"paia",    "paia",      "paia",      "pariamo",   "pariate",   "paiano"},       // cong. presente
      {"parissi", "parissi",   "parisse",   "parissimo", "pariste",   "parissero"},    // cong. imperfetto
      {"parirei", "pariresti", "parirebbe", "pariremmo", "parireste", "parirebbero"},  // condizionale
      {"",        "pari",      "paia",      "pariamo",   "parite",    "paiano"}},      // imperativo
     {"parso", "parente", "parendo"}}, // part. passato, presente; gerundio
    // 31 -iacere: piacere, giacere (stem p-, g-): piaccio, piacqui, piaciuto
    {31, "piacere",
     {{"iaccio",  "iaci",      "iace",      "iacciamo",  "iacete",    "iacciono"},     // presente
      {"iacevo",  "iacevi",    "iaceva",    "iacevamo",  "iacevate",  "iacevano"},     // imperfetto
      {"iacerò",  "iacerai",   "iacerà",    "iaceremo",  "iacerete",  "iaceranno"},    // futuro
      {"iacqui",  "iacesti",   "iacque",    "iacemmo",   "iaceste",   "iacquero"},     // passato remoto
      {"iaccia",  "iaccia",    "iaccia",    "iacciamo",  "iacciate",  "iacciano"},     // cong. presente
      {"iacessi", "iacessi",   "iacesse",   "iacessimo", "iaceste",   "iacessero"},    // cong. imperfetto
      {"iacerei", "iaceresti", "iacerebbe", "iaceremmo", "iacereste", "iacerebbero"},  // condizionale
      {"",        "iaci",      "iaccia",    "iacciamo",  "iacete",    "iacciano"}},    // imperativo
     {"iaciuto", "iacente", "iacendo"}}, // part. passato, presente; gerundio
    // 32 -concepire: concepire: -isc-
    {32, "concepire",
     {{"concepisco", "concepisci",   "concepisce",   "concepiamo",   "concepite",    "concepiscono"},    // presente
      {"concepivo",  "concepivi",    "concepiva",    "concepivamo",  "concepivate",  "concepivano"},     // imperfetto
      {"concepirò",  "concepirai",   "concepirà",    "concepiremo",  "concepirete",  "concepiranno"},    // futuro
      {"concepii",   "concepisti",   "concepì",      "concepimmo",   "concepiste",   "concepirono"},     // passato remoto
      {"concepisca", "concepisca",   "concepisca",   "concepiamo",   "concepiate",   "concepiscano"},    // cong. presente
      {"concepissi", "concepissi",   "concepisse",   "concepissimo", "concepiste",   "concepissero"},    // cong. imperfetto
      {"concepirei", "concepiresti", "concepirebbe", "concepiremmo", "concepireste", "concepirebbero"},  // condizionale
      {"",           "concepisci",   "concepisca",   "concepiamo",   "concepite",    "concepiscano"}},   // imperativo
     {"concepito", "concepente", "concependo"}}, // part. passato, presente; gerundio
    // 33 -ogliere: togliere, sciogliere (stem t-, sci-): tolgo, tolsi, tolto
    {33, "togliere",
     {{"olgo",     "ogli",       "oglie",      "ogliamo",    "ogliete",    "olgono"},        // presente
      {"oglievo",  "oglievi",    "oglieva",    "oglievamo",  "oglievate",  "oglievano"},     // imperfetto
      {"oglierò",  "oglierai",   "oglierà",    "oglieremo",  "oglierete",  "oglieranno"},    // futuro
      {"olsi",     "ogliesti",   "olse",       "ogliemmo",   "oglieste",   "olsero"},        // passato remoto
      {"olga",     "olga",       "olga",       "ogliamo",    "ogliate",    "olgano"},        // cong. presente
      {"ogliessi", "ogliessi",   "ogliesse",   "ogliessimo", "oglieste",   "ogliessero"},    // cong. imperfetto
      {"oglierei", "oglieresti", "oglierebbe", "oglieremmo", "ogliereste", "oglierebbero"},  // condizionale
      {"",         "ogli",       "olga",       "ogliamo",    "ogliete",    "olgano"}},       // imperativo
     {"olto", "ogliente", "ogliendo"}}, // part. passato, presente; gerundio
    // 34 -cogliere: cogliere and its compounds: colgo, colsi, colto
    {34, "cogliere",
     {{"colgo",     "cogli",       "coglie",      "cogliamo",    "cogliete",    "colgono"},        // presente
      {"coglievo",  "coglievi",    "coglieva",    "coglievamo",  "coglievate",  "coglievano"},     // imperfetto
      {"coglierò",  "coglierai",   "coglierà",    "coglieremo",  "coglierete",  "coglieranno"},    // futuro
      {"colsi",     "cogliesti",   "colse",       "cogliemmo",   "coglieste",   "colsero"},        // passato remoto
      {"colga",     "colga",       "colga",       "cogliamo",    "cogliate",    "colgano"},        // cong. presente
      {"cogliessi", "cogliessi",   "cogliesse",   "cogliessimo", "coglieste",   "cogliessero"},    // cong. imperfetto
      {"coglierei", "coglieresti", "coglierebbe", "coglieremmo", "cogliereste", "coglierebbero"},  // condizionale
      {"",          "cogli",       "colga",       "cogliamo",    "cogliete",    "colgano"}},       // imperativo
     {"colto", "cogliente", "cogliendo"}}, // part. passato, presente; gerundio
    // 37 -valere: valere and its compounds: valgo, valsi, varrò, valso
    {37, "valere",
     {{"valgo",   "vali",     "vale",     "valiamo",   "valete",   "valgono"},     // presente
      {"valevo",  "valevi",   "valeva",   "valevamo",  "valevate", "valevano"},    // imperfetto
      {"varrò",   "varrai",   "varrà",    "varremo",   "varrete",  "varranno"},    // futuro
      {"valsi",   "valesti",  "valse",    "valemmo",   "valeste",  "valsero"},     // passato remoto
      {"valga",   "valga",    "valga",    "valiamo",   "valiate",  "valgano"},     // cong. presente
      {"valessi", "valessi",  "valesse",  "valessimo", "valeste",  "valessero"},   // cong. imperfetto
      {"varrei",  "varresti", "varrebbe", "varremmo",  "varreste", "varrebbero"},  // condizionale
      {"",        "vali",     "valga",    "valiamo",   "valete",   "valgano"}},    // imperativo
     {"valso", "valente", "valendo"}}, // part. passato, presente; gerundio
    // 38 -rire: aprire, coprire, offrire, soffrire: apro, aperto
    {38, "aprire",
     {{"ro",    "ri",      "re",      "riamo",   "rite",    "rono"},       // presente
      {"rivo",  "rivi",    "riva",    "rivamo",  "rivate",  "rivano"},     // imperfetto
      {"rirò",  "rirai",   "rirà",    "riremo",  "rirete",  "riranno"},    // futuro
      {"rii",   "risti",   "rì",      "rimmo",   "riste",   "rirono"},     // passato remoto
      {"ra",    "ra",      "ra",      "riamo",   "riate",   "rano"},       // cong. presente
      {"rissi", "rissi",   "risse",   "rissimo", "riste",   "rissero"},    // cong. imperfetto
      {"rirei", "riresti", "rirebbe", "riremmo", "rireste", "rirebbero"},  // condizionale
      {"",      "ri",      "ra",      "riamo",   "rite",    "rano"}},      // imperativo
     {"erto", "rente", "rendo"}}, // part. passato, presente; gerundio
    // 39 -bollire: bollire: bollo, without -isc-
    {39, "bollire",
     {{"bollo",    "bolli",      "bolle",      "bolliamo",   "bollite",    "bollono"},       // presente
      {"bollivo",  "bollivi",    "bolliva",    "bollivamo",  "bollivate",  "bollivano"},     // imperfetto
      {"bollirò",  "bollirai",   "bollirà",    "bolliremo",  "bollirete",  "bolliranno"},    // futuro
      {"bollii",   "bollisti",   "bollì",      "bollimmo",   "bolliste",   "bollirono"},     // passato remoto
      {"bolla",    "bolla",      "bolla",      "bolliamo",   "bolliate",   "bollano"},       // cong. presente
      {"bollissi", "bollissi",   "bollisse",   "bollissimo", "bolliste",   "bollissero"},    // cong. imperfetto
      {"bollirei", "bolliresti", "bollirebbe", "bolliremmo", "bollireste", "bollirebbero"},  // condizionale
      {"",         "bolli",      "bolla",      "bolliamo",   "bollite",    "bollano"}},      // imperativo
     {"bollito", "bollente", "bollendo"}}, // part. passato, presente; gerundio
    // 40 -correre: correre and its compounds: corsi, corso
    {40, "correre",
     {{"corro",    "corri",      "corre",      "corriamo",   "correte",    "corrono"},       // presente
      {"correvo",  "correvi",    "correva",    "correvamo",  "correvate",  "correvano"},     // imperfetto
      {"correrò",  "correrai",   "correrà",    "correremo",  "correrete",  "correranno"},    // futuro
      {"corsi",    "corresti",   "corse",      "corremmo",   "correste",   "corsero"},       // passato remoto
      {"corra",    "corra",      "corra",      "corriamo",   "corriate",   "corrano"},       // cong. presente
      {"corressi", "corressi",   "corresse",   "corressimo", "correste",   "corressero"},    // cong. imperfetto
      {"correrei", "correresti", "correrebbe", "correremmo", "correreste", "correrebbero"},  // condizionale
      {"",         "corri",      "corra",      "corriamo",   "correte",    "corrano"}},      // imperativo
     {"corso", "corrente", "correndo"}}, // part. passato, presente; gerundio
    // 41 -sistere: -sistere (esistere, insistere): esistei/esistetti, esistito
    {41, "esistere",
     {{"sisto",             "sisti",      "siste",            "sistiamo",   "sistete",    "sistono"},                 // presente
      {"sistevo",           "sistevi",    "sisteva",          "sistevamo",  "sistevate",  "sistevano"},               // imperfetto
      {"sisterò",           "sisterai",   "sisterà",          "sisteremo",  "sisterete",  "sisteranno"},              // futuro
      {"sistei, -sistetti", "sistesti",   "sisté, -sistette", "sistemmo",   "sisteste",   "sisterono, -sistettero"},  // passato remoto
      {"sista",             "sista",      "sista",            "sistiamo",   "sistiate",   "sistano"},                 // cong. presente
      {"sistessi",          "sistessi",   "sistesse",         "sistessimo", "sisteste",   "sistessero"},              // cong. imperfetto
      {"sisterei",          "sisteresti", "sisterebbe",       "sisteremmo", "sistereste", "sisterebbero"},            // condizionale
      {"",                  "sisti",      "sista",            "sistiamo",   "sistete",    "sistano"}},                // imperativo
     {"sistito", "sistente", "sistendo"}}, // part. passato, presente; gerundio
    // 42 -dere: -dere with a passato remoto in -si and a participle in -so (chiudere: chiusi, chiuso)
    {42, "chiudere",
     {{"do",    "di",      "de",      "diamo",   "dete",    "dono"},       // presente
      {"devo",  "devi",    "deva",    "devamo",  "devate",  "devano"},     // imperfetto
      {"derò",  "derai",   "derà",    "deremo",  "derete",  "deranno"},    // futuro
      {"si",    "desti",   "se",      "demmo",   "deste",   "sero"},       // passato remoto
      {"da",    "da",      "da",      "diamo",   "diate",   "dano"},       // cong. presente
      {"dessi", "dessi",   "desse",   "dessimo", "deste",   "dessero"},    // cong. imperfetto
      {"derei", "deresti", "derebbe", "deremmo", "dereste", "derebbero"},  // condizionale
      {"",      "di",      "da",      "diamo",   "dete",    "dano"}},      // imperativo
     {"so", "dente", "dendo"}}, // part. passato, presente; gerundio
    // 43 -cuocere: cuocere: cuocio, cociamo, cossi, cotto
    {43, "cuocere",
     {{"cuocio",  "cuoci",     "cuoce",     "cociamo",   "cocete",    "cuociono"},     // presente
      {"cocevo",  "cocevi",    "coceva",    "cocevamo",  "cocevate",  "cocevano"},     // imperfetto
      {"cocerò",  "cocerai",   "cocerà",    "coceremo",  "cocerete",  "coceranno"},    // futuro
      {"cossi",   "cocesti",   "cosse",     "cocemmo",   "coceste",   "cossero"},      // passato remoto
      {"cuocia",  "cuocia",    "cuocia",    "cociamo",   "cociate",   "cuociano"},     // cong. presente
      {"cocessi", "cocessi",   "cocesse",   "cocessimo", "coceste",   "cocessero"},    // cong. imperfetto
      {"cocerei", "coceresti", "cocerebbe", "coceremmo", "cocereste", "cocerebbero"},  // condizionale
      {"",        "cuoci",     "cuocia",    "cociamo",   "cocete",    "cuociano"}},    // imperativo
     {"cotto", "cocente", "cocendo"}}, // part. passato, presente; gerundio
    // 47 -nascere: nascere: nacqui, nato
    {47, "nascere",
     {{"nasco",    "nasci",      "nasce",      "nasciamo",   "nascete",    "nascono"},       // presente
      {"nascevo",  "nascevi",    "nasceva",    "nascevamo",  "nascevate",  "nascevano"},     // imperfetto
      {"nascerò",  "nascerai",   "nascerà",    "nasceremo",  "nascerete",  "nasceranno"},    // futuro
      {"nacqui",   "nascesti",   "nacque",     "nascemmo",   "nasceste",   "nacquero"},      // passato remoto
      {"nasca",    "nasca",      "nasca",      "nasciamo",   "nasciate",   "nascano"},       // cong. presente
      {"nascessi", "nascessi",   "nascesse",   "nascessimo", "nasceste",   "nascessero"},    // cong. imperfetto
      {"nascerei", "nasceresti", "nascerebbe", "nasceremmo", "nascereste", "nascerebbero"},  // condizionale
      {"",         "nasci",      "nasca",      "nasciamo",   "nascete",    "nascano"}},      // imperativo
     {"nato", "nascente", "nascendo"}}, // part. passato, presente; gerundio
    // 48 -struggere: struggere, distruggere: strussi, strutto
    {48, "distruggere",
     {{"struggo",    "struggi",      "strugge",      "struggiamo",   "struggete",    "struggono"},       // presente
      {"struggevo",  "struggevi",    "struggeva",    "struggevamo",  "struggevate",  "struggevano"},     // imperfetto
      {"struggerò",  "struggerai",   "struggerà",    "struggeremo",  "struggerete",  "struggeranno"},    // futuro
      {"strussi",    "struggesti",   "strusse",      "struggemmo",   "struggeste",   "strussero"},       // passato remoto
      {"strugga",    "strugga",      "strugga",      "struggiamo",   "struggiate",   "struggano"},       // cong. presente
      {"struggessi", "struggessi",   "struggesse",   "struggessimo", "struggeste",   "struggessero"},    // cong. imperfetto
      {"struggerei", "struggeresti", "struggerebbe", "struggeremmo", "struggereste", "struggerebbero"},  // condizionale
      {"",           "struggi",      "strugga",      "struggiamo",   "struggete",    "struggano"}},      // imperativo
     {"strutto", "struggente", "struggendo"}}, // part. passato, presente; gerundio
    // 49 -manere: rimanere, permanere (stem ri-, per-): rimango, rimasi, rimarrò, rimasto
    {49, "rimanere",
     {{"mango",   "mani",     "mane",     "maniamo",   "manete",   "mangono"},     // presente
      {"manevo",  "manevi",   "maneva",   "manevamo",  "manevate", "manevano"},    // imperfetto
      {"marrò",   "marrai",   "marrà",    "marremo",   "marrete",  "marranno"},    // futuro
      {"masi",    "manesti",  "mase",     "manemmo",   "maneste",  "masero"},      // passato remoto
      {"manga",   "manga",    "manga",    "maniamo",   "maniate",  "mangano"},     // cong. presente
      {"manessi", "manessi",  "manesse",  "manessimo", "maneste",  "manessero"},   // cong. imperfetto
      {"marrei",  "marresti", "marrebbe", "marremmo",  "marreste", "marrebbero"},  // condizionale
      {"",        "mani",     "manga",    "maniamo",   "manete",   "mangano"}},    // imperativo
     {"masto", "manente", "manendo"}}, // part. passato, presente; gerundio
    // 50 -vellere: svellere, divellere: svelsi, svelto
    {50, "svellere",
     {{"vello",    "velli",      "velle",      "velliamo",   "vellete",    "vellono"},       // presente
      {"vellevo",  "vellevi",    "velleva",    "vellevamo",  "vellevate",  "vellevano"},     // imperfetto
      {"vellerò",  "vellerai",   "vellerà",    "velleremo",  "vellerete",  "velleranno"},    // futuro
      {"velsi",    "vellesti",   "velse",      "vellemmo",   "velleste",   "velsero"},       // passato remoto
      {"vella",    "vella",      "vella",      "velliamo",   "velliate",   "vellano"},       // cong. presente
      {"vellessi", "vellessi",   "vellesse",   "vellessimo", "velleste",   "vellessero"},    // cong. imperfetto
      {"vellerei", "velleresti", "vellerebbe", "velleremmo", "vellereste", "vellerebbero"},  // condizionale
      {"",         "velli",      "vella",      "velliamo",   "vellete",    "vellano"}},      // imperativo
     {"velto", "vellente", "vellendo"}}, // part. passato, presente; gerundio
    // 51 -dolere: dolere: dolgo, duoli, dolsi, dorrò
    {51, "dolere",
     {{"dolgo",   "duoli",    "duole",    "doliamo",   "dolete",   "dolgono"},     // presente
      {"dolevo",  "dolevi",   "doleva",   "dolevamo",  "dolevate", "dolevano"},    // imperfetto
      {"dorrò",   "dorrai",   "dorrà",    "dorremo",   "dorrete",  "dorranno"},    // futuro
      {"dolsi",   "dolesti",  "dolse",    "dolemmo",   "doleste",  "dolsero"},     // passato remoto
      {"dolga",   "dolga",    "dolga",    "doliamo",   "doliate",  "dolgano"},     // cong. presente
      {"dolessi", "dolessi",  "dolesse",  "dolessimo", "doleste",  "dolessero"},   // cong. imperfetto
      {"dorrei",  "dorresti", "dorrebbe", "dorremmo",  "dorreste", "dorrebbero"},  // condizionale
      {"",        "duoli",    "dolga",    "doliamo",   "dolete",   "dolgano"}},    // imperativo
     {"doluto", "dolente", "dolendo"}}, // part. passato, presente; gerundio
    // 52 -dovere: dovere: devo, dobbiamo, dovrò, debba; no imperative
    {52, "dovere",
     {{"devo",            "devi",         "deve",           "dobbiamo",  "dovete",   "devono, -debbono"},      // presente
      {"dovevo",          "dovevi",       "doveva",         "dovevamo",  "dovevate", "dovevano"},              // imperfetto
      {"dovrò",           "dovrai",       "dovrà",          "dovremo",   "dovrete",  "dovranno"},              // futuro
      {"dovetti, -dovei", "dovesti",      "dovette, -dové", "dovemmo",   "doveste",  "dovettero, -doverono"},  // passato remoto
      {"debba, -deva",    "debba, -deva", "debba, -deva",   "dobbiamo",  "dobbiate", "debbano, -devano"},      // cong. presente
      {"dovessi",         "dovessi",      "dovesse",        "dovessimo", "doveste",  "dovessero"},             // cong. imperfetto
      {"dovrei",          "dovresti",     "dovrebbe",       "dovremmo",  "dovreste", "dovrebbero"},            // condizionale
      {"",                "",             "",               "",          "",         ""}},                     // imperativo
     {"dovuto", "", "dovendo"}}, // part. passato, presente; gerundio
    // 53 -godere: godere: godrò
    {53, "godere",
     {{"godo",            "godi",     "gode",           "godiamo",   "godete",   "godono"},                // presente
      {"godevo",          "godevi",   "godeva",         "godevamo",  "godevate", "godevano"},              // imperfetto
      {"godrò",           "godrai",   "godrà",          "godremo",   "godrete",  "godranno"},              // futuro
      {"godei, -godetti", "godesti",  "godé, -godette", "godemmo",   "godeste",  "goderono, -godettero"},  // passato remoto
      {"goda",            "goda",     "goda",           "godiamo",   "godiate",  "godano"},                // cong. presente
      {"godessi",         "godessi",  "godesse",        "godessimo", "godeste",  "godessero"},             // cong. imperfetto
      {"godrei",          "godresti", "godrebbe",       "godremmo",  "godreste", "godrebbero"},            // condizionale
      {"",                "godi",     "goda",           "godiamo",   "godete",   "godano"}},               // imperativo
     {"goduto", "godente", "godendo"}}, // part. passato, presente; gerundio
    // 54 -ferire: ferire and -ferire (preferire): -isc-
    {54, "ferire",
     {{"ferisco", "ferisci",   "ferisce",   "feriamo",   "ferite",    "feriscono"},    // presente
      {"ferivo",  "ferivi",    "feriva",    "ferivamo",  "ferivate",  "ferivano"},     // imperfetto
      {"ferirò",  "ferirai",   "ferirà",    "feriremo",  "ferirete",  "feriranno"},    // futuro
      {"ferii",   "feristi",   "ferì",      "ferimmo",   "feriste",   "ferirono"},     // passato remoto
      {"ferisca", "ferisca",   "ferisca",   "feriamo",   "feriate",   "feriscano"},    // cong. presente
      {"ferissi", "ferissi",   "ferisse",   "ferissimo", "feriste",   "ferissero"},    // cong. imperfetto
      {"ferirei", "feriresti", "ferirebbe", "feriremmo", "ferireste", "ferirebbero"},  // condizionale
      {"",        "ferisci",   "ferisca",   "feriamo",   "ferite",    "feriscano"}},   // imperativo
     {"ferito", "ferente", "ferendo"}}, // part. passato, presente; gerundio
    // 55 -mescere: mescere: mesciuto
    {55, "mescere",
     {{"mesco",    "mesci",      "mesce",      "mesciamo",   "mescete",    "mescono"},       // presente
      {"mescevo",  "mescevi",    "mesceva",    "mescevamo",  "mescevate",  "mescevano"},     // imperfetto
      {"mescerò",  "mescerai",   "mescerà",    "mesceremo",  "mescerete",  "mesceranno"},    // futuro
      {"mescei",   "mescesti",   "mescé",      "mescemmo",   "mesceste",   "mescerono"},     // passato remoto
      {"mesca",    "mesca",      "mesca",      "mesciamo",   "mesciate",   "mescano"},       // cong. presente
      {"mescessi", "mescessi",   "mescesse",   "mescessimo", "mesceste",   "mescessero"},    // cong. imperfetto
      {"mescerei", "mesceresti", "mescerebbe", "mesceremmo", "mescereste", "mescerebbero"},  // condizionale
      {"",         "mesci",      "mesca",      "mesciamo",   "mescete",    "mescano"}},      // imperativo
     {"mesciuto", "mescente", "mescendo"}}, // part. passato, presente; gerundio
    // 56 -parere: parere: paio, parvi, parrò, parso; no imperative
    {56, "parere",
     {{"paio",    "pari",     "pare",     "paiamo",    "parete",   "paiono"},      // presente
      {"parevo",  "parevi",   "pareva",   "parevamo",  "parevate", "parevano"},    // imperfetto
      {"parrò",   "parrai",   "parrà",    "parremo",   "parrete",  "parranno"},    // futuro
      {"parvi",   "paresti",  "parve",    "paremmo",   "pareste",  "parvero"},     // passato remoto
      {"paia",    "paia",     "paia",     "paiamo",    "paiate",   "paiano"},      // cong. presente
      {"paressi", "paressi",  "paresse",  "paressimo", "pareste",  "paressero"},   // cong. imperfetto
      {"parrei",  "parresti", "parrebbe", "parremmo",  "parreste", "parrebbero"},  // condizionale
      {"",        "",         "",         "",          "",         ""}},           // imperativo
     {"parso", "parvente", "parendo"}}, // part. passato, presente; gerundio
    // 57 -edere: chiedere, richiedere: chiesi, chiesto
    {57, "chiedere",
     {{"edo",    "edi",      "ede",      "ediamo",   "edete",    "edono"},       // presente
      {"edevo",  "edevi",    "edeva",    "edevamo",  "edevate",  "edevano"},     // imperfetto
      {"ederò",  "ederai",   "ederà",    "ederemo",  "ederete",  "ederanno"},    // futuro
      {"esi",    "edesti",   "ese",      "edemmo",   "edeste",   "esero"},       // passato remoto
      {"eda",    "eda",      "eda",      "ediamo",   "ediate",   "edano"},       // cong. presente
      {"edessi", "edessi",   "edesse",   "edessimo", "edeste",   "edessero"},    // cong. imperfetto
      {"ederei", "ederesti", "ederebbe", "ederemmo", "edereste", "ederebbero"},  // condizionale
      {"",       "edi",      "eda",      "ediamo",   "edete",    "edano"}},      // imperativo
     {"esto", "edente", "edendo"}}, // part. passato, presente; gerundio
    // 73 -ere [2]: sedere, possedere (code 2): siedo, sediamo
    {73, "sedere",
     {{"o",         "i",      "e",        "iamo",   "ete",    "ono"},             // presente
      {"evo",       "evi",    "eva",      "evamo",  "evate",  "evano"},           // imperfetto
      {"erò",       "erai",   "erà",      "eremo",  "erete",  "eranno"},          // futuro
      {"etti, -ei", "esti",   "ette, -é", "emmo",   "este",   "ettero, -erono"},  // passato remoto
      {"a",         "a",      "a",        "iamo",   "iate",   "ano"},             // cong. presente
      {"essi",      "essi",   "esse",     "essimo", "este",   "essero"},          // cong. imperfetto
      {"erei",      "eresti", "erebbe",   "eremmo", "ereste", "erebbero"},        // condizionale
      {"",          "i",      "a",        "iamo",   "ete",    "ano"}},            // imperativo
     {"uto", "ente", "endo"}}, // part. passato, presente; gerundio
    // 58 -scegliere: scegliere: scelgo, scelsi, scelto
    {58, "scegliere",
     {{"scelgo",     "scegli",       "sceglie",      "scegliamo",    "scegliete",    "scelgono"},        // presente
      {"sceglievo",  "sceglievi",    "sceglieva",    "sceglievamo",  "sceglievate",  "sceglievano"},     // imperfetto
      {"sceglierò",  "sceglierai",   "sceglierà",    "sceglieremo",  "sceglierete",  "sceglieranno"},    // futuro
      {"scelsi",     "scegliesti",   "scelse",       "scegliemmo",   "sceglieste",   "scelsero"},        // passato remoto
      {"scelga",     "scelga",       "scelga",       "scegliamo",    "scegliate",    "scelgano"},        // cong. presente
      {"scegliessi", "scegliessi",   "scegliesse",   "scegliessimo", "sceglieste",   "scegliessero"},    // cong. imperfetto
      {"sceglierei", "sceglieresti", "sceglierebbe", "sceglieremmo", "scegliereste", "sceglierebbero"},  // condizionale
      {"",           "scegli",       "scelga",       "scegliamo",    "scegliete",    "scelgano"}},       // imperativo
     {"scelto", "scegliente", "scegliendo"}}, // part. passato, presente; gerundio
    // 59 -cuotere: scuotere, percuotere: scuoto, scotiamo, scossi, scosso
    {59, "scuotere",
     {{"cuoto",   "cuoti",     "cuote",     "cotiamo",   "cotete",    "cuotono"},      // presente
      {"cotevo",  "cotevi",    "coteva",    "cotevamo",  "cotevate",  "cotevano"},     // imperfetto
      {"coterò",  "coterai",   "coterà",    "coteremo",  "coterete",  "coteranno"},    // futuro
      {"cossi",   "cotesti",   "cosse",     "cotemmo",   "coteste",   "cossero"},      // passato remoto
      {"cuota",   "cuota",     "cuota",     "cotiamo",   "cotiate",   "cuotano"},      // cong. presente
      {"cotessi", "cotessi",   "cotesse",   "cotessimo", "coteste",   "cotessero"},    // cong. imperfetto
      {"coterei", "coteresti", "coterebbe", "coteremmo", "cotereste", "coterebbero"},  // condizionale
      {"",        "cuoti",     "cuota",     "cotiamo",   "cotete",    "cuotano"}},     // imperativo
     {"cosso", "cotente", "cotendo"}}, // part. passato, presente; gerundio
    // 60 -scolpire: scolpire: -isc-
    {60, "scolpire",
     {{"scolpisco", "scolpisci",   "scolpisce",   "scolpiamo",   "scolpite",    "scolpiscono"},    // presente
      {"scolpivo",  "scolpivi",    "scolpiva",    "scolpivamo",  "scolpivate",  "scolpivano"},     // imperfetto
      {"scolpirò",  "scolpirai",   "scolpirà",    "scolpiremo",  "scolpirete",  "scolpiranno"},    // futuro
      {"scolpii",   "scolpisti",   "scolpì",      "scolpimmo",   "scolpiste",   "scolpirono"},     // passato remoto
      {"scolpisca", "scolpisca",   "scolpisca",   "scolpiamo",   "scolpiate",   "scolpiscano"},    // cong. presente
      {"scolpissi", "scolpissi",   "scolpisse",   "scolpissimo", "scolpiste",   "scolpissero"},    // cong. imperfetto
      {"scolpirei", "scolpiresti", "scolpirebbe", "scolpiremmo", "scolpireste", "scolpirebbero"},  // condizionale
      {"",          "scolpisci",   "scolpisca",   "scolpiamo",   "scolpite",    "scolpiscano"}},   // imperativo
     {"scolpito", "scolpente", "scolpendo"}}, // part. passato, presente; gerundio
    // 62 -ire: -ire with -isc- (finisco)
    {62, "finire",
     {{"isco", "isci",   "isce",   "iamo",   "ite",    "iscono"},    // presente
      {"ivo",  "ivi",    "iva",    "ivamo",  "ivate",  "ivano"},     // imperfetto
      {"irò",  "irai",   "irà",    "iremo",  "irete",  "iranno"},    // futuro
      {"ii",   "isti",   "ì",      "immo",   "iste",   "irono"},     // passato remoto
      {"isca", "isca",   "isca",   "iamo",   "iate",   "iscano"},    // cong. presente
      {"issi", "issi",   "isse",   "issimo", "iste",   "issero"},    // cong. imperfetto
      {"irei", "iresti", "irebbe", "iremmo", "ireste", "irebbero"},  // condizionale
      {"",     "isci",   "isca",   "iamo",   "ite",    "iscano"}},   // imperativo
     {"ito", "ente", "endo"}}, // part. passato, presente; gerundio
    // 63 -tacere: tacere: taccio, tacqui, taciuto
    {63, "tacere",
     {{"taccio",  "taci",      "tace",      "tacciamo",  "tacete",    "tacciono"},     // presente
      {"tacevo",  "tacevi",    "taceva",    "tacevamo",  "tacevate",  "tacevano"},     // imperfetto
      {"tacerò",  "tacerai",   "tacerà",    "taceremo",  "tacerete",  "taceranno"},    // futuro
      {"tacqui",  "tacesti",   "tacque",    "tacemmo",   "taceste",   "tacquero"},     // passato remoto
      {"taccia",  "taccia",    "taccia",    "tacciamo",  "tacciate",  "tacciano"},     // cong. presente
      {"tacessi", "tacessi",   "tacesse",   "tacessimo", "taceste",   "tacessero"},    // cong. imperfetto
      {"tacerei", "taceresti", "tacerebbe", "taceremmo", "tacereste", "tacerebbero"},  // condizionale
      {"",        "taci",      "taccia",    "tacciamo",  "tacete",    "tacciano"}},    // imperativo
     {"taciuto", "tacente", "tacendo"}}, // part. passato, presente; gerundio
    // 64 -transigere: transigere: transigei, transatto
    {64, "transigere",
     {{"transigo",    "transigi",      "transige",      "transigiamo",   "transigete",    "transigono"},       // presente
      {"transigevo",  "transigevi",    "transigeva",    "transigevamo",  "transigevate",  "transigevano"},     // imperfetto
      {"transigerò",  "transigerai",   "transigerà",    "transigeremo",  "transigerete",  "transigeranno"},    // futuro
      {"transigei",   "transigesti",   "transigé",      "transigemmo",   "transigeste",   "transigerono"},     // passato remoto
      {"transiga",    "transiga",      "transiga",      "transigiamo",   "transigiate",   "transigano"},       // cong. presente
      {"transigessi", "transigessi",   "transigesse",   "transigessimo", "transigeste",   "transigessero"},    // cong. imperfetto
      {"transigerei", "transigeresti", "transigerebbe", "transigeremmo", "transigereste", "transigerebbero"},  // condizionale
      {"",            "transigi",      "transiga",      "transigiamo",   "transigete",    "transigano"}},      // imperativo
     {"transatto", "transigente", "transigendo"}}, // part. passato, presente; gerundio
    // 65 -ire: cucire, ricucire: cucio, cuciono, cucia (the i keeps the c soft)
    {65, "cucire",
     {{"io",   "i",      "e",      "iamo",   "ite",    "iono"},      // presente
      {"ivo",  "ivi",    "iva",    "ivamo",  "ivate",  "ivano"},     // imperfetto
      {"irò",  "irai",   "irà",    "iremo",  "irete",  "iranno"},    // futuro
      {"ii",   "isti",   "ì",      "immo",   "iste",   "irono"},     // passato remoto
      {"ia",   "ia",     "ia",     "iamo",   "iate",   "iano"},      // cong. presente
      {"issi", "issi",   "isse",   "issimo", "iste",   "issero"},    // cong. imperfetto
      {"irei", "iresti", "irebbe", "iremmo", "ireste", "irebbero"},  // condizionale
      {"",     "i",      "ia",     "iamo",   "ite",    "iano"}},     // imperativo
     {"ito", "ente", "endo"}}, // part. passato, presente; gerundio
    // 74 -seguire: seguire and its compounds: seguo, without -isc-
    {74, "seguire",
     {{"seguo",    "segui",      "segue",      "seguiamo",   "seguite",    "seguono"},       // presente
      {"seguivo",  "seguivi",    "seguiva",    "seguivamo",  "seguivate",  "seguivano"},     // imperfetto
      {"seguirò",  "seguirai",   "seguirà",    "seguiremo",  "seguirete",  "seguiranno"},    // futuro
      {"seguii",   "seguisti",   "seguì",      "seguimmo",   "seguiste",   "seguirono"},     // passato remoto
      {"segua",    "segua",      "segua",      "seguiamo",   "seguiate",   "seguano"},       // cong. presente
      {"seguissi", "seguissi",   "seguisse",   "seguissimo", "seguiste",   "seguissero"},    // cong. imperfetto
      {"seguirei", "seguiresti", "seguirebbe", "seguiremmo", "seguireste", "seguirebbero"},  // condizionale
      {"",         "segui",      "segua",      "seguiamo",   "seguite",    "seguano"}},      // imperativo
     {"seguito", "seguente", "seguendo"}}, // part. passato, presente; gerundio
};

// clang-format on

struct TenseLabels {
    TableText<24> english;
    TableText<24> italian;
};

// clang-format off
constexpr TenseLabels kTenseLabels[] = {
    {"Infinitive",            "Infinito"},               // 1, never shown
    {"Present",               "Presente"},               // 2
    {"Imperfect",             "Imperfetto"},             // 3
    {"Future",                "Futuro"},                 // 4
    {"Preterite",             "Passato remoto"},         // 5
    {"Present Subjunctive",   "Congiuntivo Presente"},   // 6
    {"Imperfect Subjunctive", "Congiuntivo Imperfetto"}, // 7
    {"Conditional",           "Condizionale"},           // 8
    {"Imperative",            "Imperativo"},             // 9
    {"Past Participle",       "Participio passato"},     // 10
    {"Present Participle",    "Participio presente"},    // 11
    {"Gerund",                "Gerundio"},               // 12
};
// clang-format on

constexpr TableText<12> kPronouns[] = {"io", "tu", "lui, lei", "noi", "voi", "loro"};
constexpr TableText<12> kImperativePronouns[] = {"(io)",  "(tu)",  "(lui, lei)",
                                                 "(noi)", "(voi)", "(loro)"};

static_assert(CountModelRows(kModels) == kModelCount);
static_assert(std::size(kBlocks) == kModelCount);

constexpr const auto& kEndings = kEndingTable<kBlocks>;
static_assert(kEndings.kRows == kEndingRows + 1);

// Every model of the model table has its block.
consteval bool EveryModelHasItsBlock() {
    for (std::size_t i = 0; i < kModelCount; ++i)
        if (kEndings.CountModelRows(kModels[i].model) != Shape::kRowsPerBlock) return false;
    return true;
}
static_assert(EveryModelHasItsBlock());

} // namespace

std::span<const ModelRow<3>> Models() {
    return kModels;
}

const EndingTable<kEndingRows + 1>& Endings() {
    return kEndings;
}

std::string_view EnglishTenseLabel(int tense) {
    return tense >= 1 && tense <= 12 ? kTenseLabels[tense - 1].english.View() : "";
}

std::string_view ItalianTenseLabel(int tense) {
    return tense >= 1 && tense <= 12 ? kTenseLabels[tense - 1].italian.View() : "";
}

std::string_view PersonPronoun(int person, bool imperative) {
    if (person < 1 || person > 6) return "";
    return (imperative ? kImperativePronouns : kPronouns)[person - 1].View();
}

} // namespace ov::italian
