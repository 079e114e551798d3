// The Spanish models and their endings, as a linguist reads them. Each block lists, for
// one model, what follows the stem (the verb minus the model's infinitive ending) in
// every tense and person; the stem-change codes of the model table adjust the stem.

#include "conjugation/es/SpanishTables.h"

#include <array>

namespace ov {

namespace {

// clang-format off

// Number, rule codes (0: none), infinitive ending; the example verb in the comment.
constexpr SpanishModel kModels[] = {
    { 1, { 3,  0, 0}, "ar"},          // contar
    { 2, { 1,  0, 0}, "ar"},          // pensar
    { 3, { 0,  0, 0}, "ar"},          // hablar
    {73, { 0,  0, 0}, "ar"},          // andar
    { 4, { 3, 25, 0}, "ar"},          // volcar
    { 5, {25,  0, 0}, "ar"},          // buscar
    { 6, { 0,  0, 0}, "dar"},         // dar
    { 7, {31,  0, 0}, "ar"},          // degollar
    { 8, {21,  0, 0}, "ar"},          // pagar
    { 9, { 1,  0, 0}, "ar"},          // negar
    {10, { 3,  0, 0}, "ar"},          // rogar
    {11, { 4,  0, 0}, "ar"},          // jugar
    {12, { 0,  0, 0}, "ar"},          // lloviznar
    {13, {32,  0, 0}, "ar"},          // enviar
    {14, {32,  0, 0}, "ar"},          // criar
    {15, {33,  0, 0}, "ar"},          // errar
    {16, {34,  0, 0}, "ar"},          // desosar
    {17, { 0,  0, 0}, "estar"},       // estar
    {18, {27,  0, 0}, "ar"},          // averiguar
    {19, { 1, 28, 0}, "ar"},          // empezar
    {20, {31, 28, 0}, "ar"},          // avergonzar
    {74, {32, 28, 0}, "ar"},          // enraizar
    {21, { 3, 28, 0}, "ar"},          // almorzar
    {22, {28,  0, 0}, "ar"},          // cazar
    {23, { 0,  0, 0}, "er"},          // comer
    {24, { 0,  0, 0}, "er"},          // leer
    {25, { 0,  0, 0}, "caber"},       // caber
    {26, { 0,  0, 0}, "haber"},       // haber
    {27, { 0,  0, 0}, "saber"},       // saber
    {28, { 0,  0, 0}, "er"},          // tañer
    {29, { 0,  0, 0}, "acer"},        // hacer
    {30, {29,  0, 0}, "er"},          // vencer
    {31, { 3, 29, 0}, "er"},          // torcer
    {32, { 9,  0, 0}, "er"},          // conocer
    {33, { 1,  0, 0}, "er"},          // entender
    {34, { 0,  0, 0}, "poder"},       // poder
    {35, { 3,  0, 0}, "er"},          // mover
    {36, { 0,  0, 0}, "er"},          // traer
    {37, {30,  0, 0}, "er"},          // coger
    {38, { 0,  0, 0}, "er"},          // caer
    {39, { 0,  0, 0}, "er"},          // valer
    {40, {34,  0, 0}, "er"},          // oler
    {41, { 0,  0, 0}, "tener"},       // tener
    {42, { 0,  0, 0}, "poner"},       // poner
    {43, { 0,  0, 0}, "querer"},      // querer
    {44, { 0,  0, 0}, "ser"},         // ser
    {45, { 0,  0, 0}, "ver"},         // ver
    {46, { 0,  0, 0}, "ir"},          // ir
    {47, { 7,  0, 0}, "ir"},          // pedir
    {48, { 0,  0, 0}, "ir"},          // vivir
    {49, {29,  0, 0}, "ir"},          // esparcir
    {50, { 0,  0, 0}, "ecir"},        // predecir
    {51, { 0,  0, 0}, "ducir"},       // conducir
    {52, { 9,  0, 0}, "ir"},          // lucir
    {53, { 0,  0, 0}, "decir"},       // decir
    {54, { 1, 35, 0}, "ir"},          // sentir
    {55, { 0,  0, 0}, "eír"},         // reír
    {56, { 0,  0, 0}, "egir"},        // elegir
    {57, {30,  0, 0}, "ir"},          // dirigir
    {58, { 0,  0, 0}, "salir"},       // salir
    {59, { 0,  0, 0}, "ir"},          // asir
    {60, { 3, 36, 0}, "ir"},          // dormir
    {61, { 0,  0, 0}, "venir"},       // venir
    {62, { 1,  0, 0}, "ir"},          // discernir
    {63, {32,  0, 0}, "ir"},          // reunir
    {64, { 0,  0, 0}, "ír"},          // oír
    {75, { 0,  0, 0}, "eñir"},        // teñir
    {65, { 0,  0, 0}, "quirir"},      // adquirir
    {66, { 0,  0, 0}, "ir"},          // gruñir
    {67, { 0,  0, 0}, "seguir"},      // seguir
    {68, { 0,  0, 0}, "tinguir"},     // distinguir
    {69, { 0,  0, 0}, "güir"},        // argüir
    {70, { 0,  0, 0}, "erguir"},      // erguir
    {71, { 0,  0, 0}, "quir"},        // delinquir
    {72, { 0,  0, 0}, "uir"},         // construir
    {80, { 9,  0, 0}, "er"},          // yacer
    {81, { 9,  0, 0}, "er"},          // placer
    {82, {28,  0, 0}, "ar"},          // granizar
    {83, { 3,  0, 0}, "er"},          // soler
    {84, { 1,  0, 0}, "ar"},          // nevar
    {85, { 0,  0, 0}, "ar"},          // constar
    {86, { 3,  0, 0}, "ar"},          // tronar
    { 0, { 0,  0, 0}, ""},
};

// One block per model: tenses 2 to 11 with their six persons, then the participle and
// the gerund. An empty ending is a form that does not exist; ", " separates alternatives.
constexpr SpanishBlock kBlocks[] = {
    // 1 contar (-ar; codes 3): o of the stem → ue when stressed
    {1, "contar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 2 pensar (-ar; codes 1): e of the stem → ie when stressed
    {2, "pensar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 3 hablar (-ar): regular -ar
    {3, "hablar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 73 andar (-ar): preterite and its subjunctives in -uv-
    {73, "andar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"uve", "uviste", "uvo", "uvimos", "uvisteis", "uvieron"},              // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"uviera", "uvieras", "uviera", "uviéramos", "uvierais", "uvieran"},    // 7 subj. -ra
      {"uviese", "uvieses", "uviese", "uviésemos", "uvieseis", "uviesen"},    // 8 subj. -se
      {"uviere", "uvieres", "uviere", "uviéremos", "uviereis", "uvieren"},    // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 4 volcar (-ar; codes 3, 25): o → ue, c → qu before e
    {4, "volcar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 5 buscar (-ar; codes 25): c → qu before e
    {5, "buscar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 6 dar (-dar): whole verb
    {6, "dar",
     {{"doy", "das", "da", "damos", "dais", "dan"},                           // 2 pres.
      {"daba", "dabas", "daba", "dábamos", "dabais", "daban"},                // 3 imperf.
      {"daré", "darás", "dará", "daremos", "daréis", "darán"},                // 4 fut.
      {"di", "diste", "dio", "dimos", "disteis", "dieron"},                   // 5 pret.
      {"dé", "des", "dé", "demos", "deis", "den"},                            // 6 subj. pres.
      {"diera", "dieras", "diera", "diéramos", "dierais", "dieran"},          // 7 subj. -ra
      {"diese", "dieses", "diese", "diésemos", "dieseis", "diesen"},          // 8 subj. -se
      {"diere", "dieres", "diere", "diéremos", "diereis", "dieren"},          // 9 subj. fut.
      {"daría", "darías", "daría", "daríamos", "daríais", "darían"},          // 10 cond.
      {"", "da", "dé", "demos", "dad", "den"}},                               // 11 imper.
     {"dado", "dando"}},                                                      // 12, 13
    // 7 degollar (-ar; codes 31): o → üe when stressed
    {7, "degollar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 8 pagar (-ar; codes 21): g → gu before e (in the endings)
    {8, "pagar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"ué", "aste", "ó", "amos", "asteis", "aron"},                          // 5 pret.
      {"ue", "ues", "ue", "uemos", "uéis", "uen"},                            // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "ue", "uemos", "ad", "uen"}},                                 // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 9 negar (-ar; codes 1): e → ie; g → gu before e
    {9, "negar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"ué", "aste", "ó", "amos", "asteis", "aron"},                          // 5 pret.
      {"ue", "ues", "ue", "uemos", "uéis", "uen"},                            // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "ue", "uemos", "ad", "uen"}},                                 // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 10 rogar (-ar; codes 3): o → ue; g → gu before e
    {10, "rogar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"ué", "aste", "ó", "amos", "asteis", "aron"},                          // 5 pret.
      {"ue", "ues", "ue", "uemos", "uéis", "uen"},                            // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "ue", "uemos", "ad", "uen"}},                                 // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 11 jugar (-ar; codes 4): u → ue; g → gu before e
    {11, "jugar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"ué", "aste", "ó", "amos", "asteis", "aron"},                          // 5 pret.
      {"ue", "ues", "ue", "uemos", "uéis", "uen"},                            // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "ue", "uemos", "ad", "uen"}},                                 // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 12 lloviznar (-ar): impersonal: third person singular only
    {12, "lloviznar",
     {{"", "", "a", "", "", ""},                                              // 2 pres.
      {"", "", "aba", "", "", ""},                                            // 3 imperf.
      {"", "", "ará", "", "", ""},                                            // 4 fut.
      {"", "", "ó", "", "", ""},                                              // 5 pret.
      {"", "", "e", "", "", ""},                                              // 6 subj. pres.
      {"", "", "ara", "", "", ""},                                            // 7 subj. -ra
      {"", "", "ase", "", "", ""},                                            // 8 subj. -se
      {"", "", "are", "", "", ""},                                            // 9 subj. fut.
      {"", "", "aría", "", "", ""},                                           // 10 cond.
      {"", "", "", "", "", ""}},                                              // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 13 enviar (-ar; codes 32): stressed i or u of the stem takes the accent
    {13, "enviar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 14 criar (-ar; codes 32): as 13, one-syllable forms without accent
    {14, "criar",
     {{"o", "as", "a", "amos", "ais", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"e", "aste", "o", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "eis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 15 errar (-ar; codes 33): e → ye when stressed
    {15, "errar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 16 desosar (-ar; codes 34): o → hue when stressed
    {16, "desosar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 17 estar (-estar): whole verb
    {17, "estar",
     {{"estoy", "estás", "está", "estamos", "estáis", "están"},               // 2 pres.
      {"estaba", "estabas", "estaba", "estábamos", "estabais", "estaban"},    // 3 imperf.
      {"estaré", "estarás", "estará", "estaremos", "estaréis", "estarán"},    // 4 fut.
      {"estuve", "estuviste", "estuvo", "estuvimos", "estuvisteis", "estuvieron"},  // 5 pret.
      {"esté", "estés", "esté", "estemos", "estéis", "estén"},                // 6 subj. pres.
      {"estuviera", "estuvieras", "estuviera", "estuviéramos", "estuvierais", "estuvieran"},  // 7 subj. -ra
      {"estuviese", "estuvieses", "estuviese", "estuviésemos", "estuvieseis", "estuviesen"},  // 8 subj. -se
      {"estuviere", "estuvieres", "estuviere", "estuviéremos", "estuviereis", "estuvieren"},  // 9 subj. fut.
      {"estaría", "estarías", "estaría", "estaríamos", "estaríais", "estarían"},  // 10 cond.
      {"", "está", "esté", "estemos", "estad", "estén"}},                     // 11 imper.
     {"estado", "estando"}},                                                  // 12, 13
    // 18 averiguar (-ar; codes 27): gu → gü before e
    {18, "averiguar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 19 empezar (-ar; codes 1, 28): e → ie; z → c before e
    {19, "empezar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 20 avergonzar (-ar; codes 31, 28): o → üe; z → c before e
    {20, "avergonzar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 74 enraizar (-ar; codes 32, 28): stressed i takes the accent; z → c before e
    {74, "enraizar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 21 almorzar (-ar; codes 3, 28): o → ue; z → c before e
    {21, "almorzar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 22 cazar (-ar; codes 28): z → c before e
    {22, "cazar",
     {{"o", "as", "a", "amos", "áis", "an"},                                  // 2 pres.
      {"aba", "abas", "aba", "ábamos", "abais", "aban"},                      // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"é", "aste", "ó", "amos", "asteis", "aron"},                           // 5 pret.
      {"e", "es", "e", "emos", "éis", "en"},                                  // 6 subj. pres.
      {"ara", "aras", "ara", "áramos", "arais", "aran"},                      // 7 subj. -ra
      {"ase", "ases", "ase", "ásemos", "aseis", "asen"},                      // 8 subj. -se
      {"are", "ares", "are", "áremos", "areis", "aren"},                      // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "a", "e", "emos", "ad", "en"}},                                    // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 23 comer (-er): regular -er
    {23, "comer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 24 leer (-er): unstressed i between vowels → y
    {24, "leer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "íste", "yó", "ímos", "ísteis", "yeron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"yera", "yeras", "yera", "yéramos", "yerais", "yeran"},                // 7 subj. -ra
      {"yese", "yeses", "yese", "yésemos", "yeseis", "yesen"},                // 8 subj. -se
      {"yere", "yeres", "yere", "yéremos", "yereis", "yeren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ído", "yendo"}},                                                       // 12, 13
    // 25 caber (-caber): whole verb
    {25, "caber",
     {{"quepo", "cabes", "cabe", "cabemos", "cabéis", "caben"},               // 2 pres.
      {"cabía", "cabías", "cabía", "cabíamos", "cabíais", "cabían"},          // 3 imperf.
      {"cabré", "cabrás", "cabrá", "cabremos", "cabréis", "cabrán"},          // 4 fut.
      {"cupe", "cupiste", "cupo", "cupimos", "cupisteis", "cupieron"},        // 5 pret.
      {"quepa", "quepas", "quepa", "quepamos", "quepáis", "quepan"},          // 6 subj. pres.
      {"cupiera", "cupieras", "cupiera", "cupiéramos", "cupierais", "cupieran"},  // 7 subj. -ra
      {"cupiese", "cupieses", "cupiese", "cupiésemos", "cupieseis", "cupiesen"},  // 8 subj. -se
      {"cupiere", "cupieres", "cupiere", "cupiéremos", "cupiereis", "cupieren"},  // 9 subj. fut.
      {"cabría", "cabrías", "cabría", "cabríamos", "cabríais", "cabrían"},    // 10 cond.
      {"", "cabe", "quepa", "quepamos", "cabed", "quepan"}},                  // 11 imper.
     {"cabido", "cabiendo"}},                                                 // 12, 13
    // 26 haber (-haber): whole verb
    {26, "haber",
     {{"he", "has", "ha, hay", "hemos", "habéis", "han"},                     // 2 pres.
      {"había", "habías", "había", "habíamos", "habíais", "habían"},          // 3 imperf.
      {"habré", "habrás", "habrá", "habremos", "habréis", "habrán"},          // 4 fut.
      {"hube", "hubiste", "hubo", "hubimos", "hubisteis", "hubieron"},        // 5 pret.
      {"haya", "hayas", "haya", "hayamos", "hayáis", "hayan"},                // 6 subj. pres.
      {"hubiera", "hubieras", "hubiera", "hubiéramos", "hubierais", "hubieran"},  // 7 subj. -ra
      {"hubiese", "hubieses", "hubiese", "hubiésemos", "hubieseis", "hubiesen"},  // 8 subj. -se
      {"hubiere", "hubieres", "hubiere", "hubiéremos", "hubiereis", "hubieren"},  // 9 subj. fut.
      {"habría", "habrías", "habría", "habríamos", "habríais", "habrían"},    // 10 cond.
      {"", "he", "haya", "hayamos", "habed", "hayan"}},                       // 11 imper.
     {"habido", "habiendo"}},                                                 // 12, 13
    // 27 saber (-saber): whole verb
    {27, "saber",
     {{"sé", "sabes", "sabe", "sabemos", "sabéis", "saben"},                  // 2 pres.
      {"sabía", "sabías", "sabía", "sabíamos", "sabíais", "sabían"},          // 3 imperf.
      {"sabré", "sabrás", "sabrá", "sabremos", "sabréis", "sabrán"},          // 4 fut.
      {"supe", "supiste", "supo", "supimos", "supisteis", "supieron"},        // 5 pret.
      {"sepa", "sepas", "sepa", "sepamos", "sepáis", "sepan"},                // 6 subj. pres.
      {"supiera", "supieras", "supiera", "supiéramos", "supierais", "supieran"},  // 7 subj. -ra
      {"supiese", "supieses", "supiese", "supiésemos", "supieseis", "supiesen"},  // 8 subj. -se
      {"supiere", "supieres", "supiere", "supiéremos", "supiereis", "supieren"},  // 9 subj. fut.
      {"sabría", "sabrías", "sabría", "sabríamos", "sabríais", "sabrían"},    // 10 cond.
      {"", "sabe", "sepa", "sepamos", "sabed", "sepan"}},                     // 11 imper.
     {"sabido", "sabiendo"}},                                                 // 12, 13
    // 28 tañer (-er): unstressed i after ñ or ll is absorbed
    {28, "tañer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ó", "imos", "isteis", "eron"},                           // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"era", "eras", "era", "éramos", "erais", "eran"},                      // 7 subj. -ra
      {"ese", "eses", "ese", "ésemos", "eseis", "esen"},                      // 8 subj. -se
      {"ere", "eres", "ere", "éremos", "ereis", "eren"},                      // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "endo"}},                                                        // 12, 13
    // 29 hacer (-acer): hacer and its compounds, satisfacer
    {29, "hacer",
     {{"ago", "aces", "ace", "acemos", "acéis", "acen"},                      // 2 pres.
      {"acía", "acías", "acía", "acíamos", "acíais", "acían"},                // 3 imperf.
      {"aré", "arás", "ará", "aremos", "aréis", "arán"},                      // 4 fut.
      {"ice", "iciste", "izo", "icimos", "icisteis", "icieron"},              // 5 pret.
      {"aga", "agas", "aga", "agamos", "agáis", "agan"},                      // 6 subj. pres.
      {"iciera", "icieras", "iciera", "iciéramos", "icierais", "icieran"},    // 7 subj. -ra
      {"iciese", "icieses", "iciese", "iciésemos", "icieseis", "iciesen"},    // 8 subj. -se
      {"iciere", "icieres", "iciere", "iciéremos", "iciereis", "icieren"},    // 9 subj. fut.
      {"aría", "arías", "aría", "aríamos", "aríais", "arían"},                // 10 cond.
      {"", "az", "aga", "agamos", "aced", "agan"}},                           // 11 imper.
     {"echo", "aciendo"}},                                                    // 12, 13
    // 30 vencer (-er; codes 29): c → z before a, o
    {30, "vencer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 31 torcer (-er; codes 3, 29): o → ue; c → z before a, o
    {31, "torcer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 32 conocer (-er; codes 9): c → zc before a, o
    {32, "conocer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 33 entender (-er; codes 1): e → ie when stressed
    {33, "entender",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 34 poder (-poder): whole verb
    {34, "poder",
     {{"puedo", "puedes", "puede", "podemos", "podéis", "pueden"},            // 2 pres.
      {"podía", "podías", "podía", "podíamos", "podíais", "podían"},          // 3 imperf.
      {"podré", "podrás", "podrá", "podremos", "podréis", "podrán"},          // 4 fut.
      {"pude", "pudiste", "pudo", "pudimos", "pudisteis", "pudieron"},        // 5 pret.
      {"pueda", "puedas", "pueda", "podamos", "podáis", "puedan"},            // 6 subj. pres.
      {"pudiera", "pudieras", "pudiera", "pudiéramos", "pudierais", "pudieran"},  // 7 subj. -ra
      {"pudiese", "pudieses", "pudiese", "pudiésemos", "pudieseis", "pudiesen"},  // 8 subj. -se
      {"pudiere", "pudieres", "pudiere", "pudiéremos", "pudiereis", "pudieren"},  // 9 subj. fut.
      {"podría", "podrías", "podría", "podríamos", "podríais", "podrían"},    // 10 cond.
      {"", "puede", "pueda", "podamos", "poded", "puedan"}},                  // 11 imper.
     {"podido", "pudiendo"}},                                                 // 12, 13
    // 35 mover (-er; codes 3): o → ue when stressed
    {35, "mover",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 36 traer (-er): traigo, traje
    {36, "traer",
     {{"igo", "es", "e", "emos", "éis", "en"},                                // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"je", "jiste", "jo", "jimos", "jisteis", "jeron"},                     // 5 pret.
      {"iga", "igas", "iga", "igamos", "igáis", "igan"},                      // 6 subj. pres.
      {"jera", "jeras", "jera", "jéramos", "jerais", "jeran"},                // 7 subj. -ra
      {"jese", "jeses", "jese", "jésemos", "jeseis", "jesen"},                // 8 subj. -se
      {"jere", "jeres", "jere", "jéremos", "jereis", "jeren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "iga", "igamos", "ed", "igan"}},                              // 11 imper.
     {"ído", "yendo"}},                                                       // 12, 13
    // 37 coger (-er; codes 30): g → j before a, o
    {37, "coger",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 38 caer (-er): caigo, cayó
    {38, "caer",
     {{"igo", "es", "e", "emos", "éis", "en"},                                // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "íste", "yó", "ímos", "ísteis", "yeron"},                         // 5 pret.
      {"iga", "igas", "iga", "igamos", "igáis", "igan"},                      // 6 subj. pres.
      {"yera", "yeras", "yera", "yéramos", "yerais", "yeran"},                // 7 subj. -ra
      {"yese", "yeses", "yese", "yésemos", "yeseis", "yesen"},                // 8 subj. -se
      {"yere", "yeres", "yere", "yéremos", "yereis", "yeren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "iga", "igamos", "ed", "igan"}},                              // 11 imper.
     {"ído", "yendo"}},                                                       // 12, 13
    // 39 valer (-er): valgo, valdré
    {39, "valer",
     {{"go", "es", "e", "emos", "éis", "en"},                                 // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"dré", "drás", "drá", "dremos", "dréis", "drán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"ga", "gas", "ga", "gamos", "gáis", "gan"},                            // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"dría", "drías", "dría", "dríamos", "dríais", "drían"},                // 10 cond.
      {"", "e", "ga", "gamos", "ed", "gan"}},                                 // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 40 oler (-er; codes 34): o → hue when stressed
    {40, "oler",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 41 tener (-tener): whole verb
    {41, "tener",
     {{"tengo", "tienes", "tiene", "tenemos", "tenéis", "tienen"},            // 2 pres.
      {"tenía", "tenías", "tenía", "teníamos", "teníais", "tenían"},          // 3 imperf.
      {"tendré", "tendrás", "tendrá", "tendremos", "tendréis", "tendrán"},    // 4 fut.
      {"tuve", "tuviste", "tuvo", "tuvimos", "tuvisteis", "tuvieron"},        // 5 pret.
      {"tenga", "tengas", "tenga", "tengamos", "tengáis", "tengan"},          // 6 subj. pres.
      {"tuviera", "tuvieras", "tuviera", "tuviéramos", "tuvierais", "tuvieran"},  // 7 subj. -ra
      {"tuviese", "tuvieses", "tuviese", "tuviésemos", "tuvieseis", "tuviesen"},  // 8 subj. -se
      {"tuviere", "tuvieres", "tuviere", "tuviéremos", "tuviereis", "tuvieren"},  // 9 subj. fut.
      {"tendría", "tendrías", "tendría", "tendríamos", "tendríais", "tendrían"},  // 10 cond.
      {"", "ten", "tenga", "tengamos", "tened", "tengan"}},                   // 11 imper.
     {"tenido", "teniendo"}},                                                 // 12, 13
    // 42 poner (-poner): whole verb
    {42, "poner",
     {{"pongo", "pones", "pone", "ponemos", "ponéis", "ponen"},               // 2 pres.
      {"ponía", "ponías", "ponía", "poníamos", "poníais", "ponían"},          // 3 imperf.
      {"pondré", "pondrás", "pondrá", "pondremos", "pondréis", "pondrán"},    // 4 fut.
      {"puse", "pusiste", "puso", "pusimos", "pusisteis", "pusieron"},        // 5 pret.
      {"ponga", "pongas", "ponga", "pongamos", "pongáis", "pongan"},          // 6 subj. pres.
      {"pusiera", "pusieras", "pusiera", "pusiéramos", "pusierais", "pusieran"},  // 7 subj. -ra
      {"pusiese", "pusieses", "pusiese", "pusiésemos", "pusieseis", "pusiesen"},  // 8 subj. -se
      {"pusiere", "pusieres", "pusiere", "pusiéremos", "pusiereis", "pusieren"},  // 9 subj. fut.
      {"pondría", "pondrías", "pondría", "pondríamos", "pondríais", "pondrían"},  // 10 cond.
      {"", "pon", "ponga", "pongamos", "poned", "pongan"}},                   // 11 imper.
     {"puesto", "poniendo"}},                                                 // 12, 13
    // 43 querer (-querer): whole verb
    {43, "querer",
     {{"quiero", "quieres", "quiere", "queremos", "queréis", "quieren"},      // 2 pres.
      {"quería", "querías", "quería", "queríamos", "queríais", "querían"},    // 3 imperf.
      {"querré", "querrás", "querrá", "querremos", "querréis", "querrán"},    // 4 fut.
      {"quise", "quisiste", "quiso", "quisimos", "quisisteis", "quisieron"},  // 5 pret.
      {"quiera", "quieras", "quiera", "queramos", "queráis", "quieran"},      // 6 subj. pres.
      {"quisiera", "quisieras", "quisiera", "quisiéramos", "quisierais", "quisieran"},  // 7 subj. -ra
      {"quisiese", "quisieses", "quisiese", "quisiésemos", "quisieseis", "quisiesen"},  // 8 subj. -se
      {"quisiere", "quisieres", "quisiere", "quisiéremos", "quisiereis", "quisieren"},  // 9 subj. fut.
      {"querría", "querrías", "querría", "querríamos", "querríais", "querrían"},  // 10 cond.
      {"", "quiere", "quiera", "queramos", "quered", "quieran"}},             // 11 imper.
     {"querido", "queriendo"}},                                               // 12, 13
    // 44 ser (-ser): whole verb
    {44, "ser",
     {{"soy", "eres", "es", "somos", "sois", "son"},                          // 2 pres.
      {"era", "eras", "era", "éramos", "erais", "eran"},                      // 3 imperf.
      {"seré", "serás", "será", "seremos", "seréis", "serán"},                // 4 fut.
      {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"},               // 5 pret.
      {"sea", "seas", "sea", "seamos", "seáis", "sean"},                      // 6 subj. pres.
      {"fuera", "fueras", "fuera", "fuéramos", "fuerais", "fueran"},          // 7 subj. -ra
      {"fuese", "fueses", "fuese", "fuésemos", "fueseis", "fuesen"},          // 8 subj. -se
      {"fuere", "fueres", "fuere", "fuéremos", "fuereis", "fueren"},          // 9 subj. fut.
      {"sería", "serías", "sería", "seríamos", "seríais", "serían"},          // 10 cond.
      {"", "sé", "sea", "seamos", "sed", "sean"}},                            // 11 imper.
     {"sido", "siendo"}},                                                     // 12, 13
    // 45 ver (-ver): whole verb
    {45, "ver",
     {{"veo", "ves", "ve", "vemos", "veis", "ven"},                           // 2 pres.
      {"veía", "veías", "veía", "veíamos", "veíais", "veían"},                // 3 imperf.
      {"veré", "verás", "verá", "veremos", "veréis", "verán"},                // 4 fut.
      {"vi", "viste", "vio", "vimos", "visteis", "vieron"},                   // 5 pret.
      {"vea", "veas", "vea", "veamos", "veáis", "vean"},                      // 6 subj. pres.
      {"viera", "vieras", "viera", "viéramos", "vierais", "vieran"},          // 7 subj. -ra
      {"viese", "vieses", "viese", "viésemos", "vieseis", "viesen"},          // 8 subj. -se
      {"viere", "vieres", "viere", "viéremos", "viereis", "vieren"},          // 9 subj. fut.
      {"vería", "verías", "vería", "veríamos", "veríais", "verían"},          // 10 cond.
      {"", "ve", "vea", "veamos", "ved", "vean"}},                            // 11 imper.
     {"visto", "viendo"}},                                                    // 12, 13
    // 46 ir (-ir): whole verb
    {46, "ir",
     {{"voy", "vas", "va", "vamos", "vais", "van"},                           // 2 pres.
      {"iba", "ibas", "iba", "íbamos", "ibais", "iban"},                      // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"},               // 5 pret.
      {"vaya", "vayas", "vaya", "vayamos", "vayáis", "vayan"},                // 6 subj. pres.
      {"fuera", "fueras", "fuera", "fuéramos", "fuerais", "fueran"},          // 7 subj. -ra
      {"fuese", "fueses", "fuese", "fuésemos", "fueseis", "fuesen"},          // 8 subj. -se
      {"fuere", "fueres", "fuere", "fuéremos", "fuereis", "fueren"},          // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "ve", "vaya", "vamos, vayamos", "id", "vayan"}},                   // 11 imper.
     {"ido", "yendo"}},                                                       // 12, 13
    // 47 pedir (-ir; codes 7): e → i
    {47, "pedir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 48 vivir (-ir): regular -ir
    {48, "vivir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 49 esparcir (-ir; codes 29): c → z before a, o
    {49, "esparcir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 50 predecir (-ecir): compounds of decir: predigo, prediré, predice
    {50, "predecir",
     {{"igo", "ices", "ice", "ecimos", "ecís", "icen"},                       // 2 pres.
      {"ecía", "ecías", "ecía", "ecíamos", "ecíais", "ecían"},                // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"ije", "ijiste", "ijo", "ijimos", "ijisteis", "ijeron"},               // 5 pret.
      {"iga", "igas", "iga", "igamos", "igáis", "igan"},                      // 6 subj. pres.
      {"ijera", "ijeras", "ijera", "ijéramos", "ijerais", "ijeran"},          // 7 subj. -ra
      {"ijese", "ijeses", "ijese", "ijésemos", "ijeseis", "ijesen"},          // 8 subj. -se
      {"ijere", "ijeres", "ijere", "ijéremos", "ijereis", "ijeren"},          // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "ice", "iga", "igamos", "ecid", "igan"}},                          // 11 imper.
     {"icho", "iciendo"}},                                                    // 12, 13
    // 51 conducir (-ducir): -ducir: conduzco, conduje
    {51, "conducir",
     {{"duzco", "duces", "duce", "ducimos", "ducís", "ducen"},                // 2 pres.
      {"ducía", "ducías", "ducía", "ducíamos", "ducíais", "ducían"},          // 3 imperf.
      {"duciré", "ducirás", "ducirá", "duciremos", "duciréis", "ducirán"},    // 4 fut.
      {"duje", "dujiste", "dujo", "dujimos", "dujisteis", "dujeron"},         // 5 pret.
      {"duzca", "duzcas", "duzca", "duzcamos", "duzcáis", "duzcan"},          // 6 subj. pres.
      {"dujera", "dujeras", "dujera", "dujéramos", "dujerais", "dujeran"},    // 7 subj. -ra
      {"dujese", "dujeses", "dujese", "dujésemos", "dujeseis", "dujesen"},    // 8 subj. -se
      {"dujere", "dujeres", "dujere", "dujéremos", "dujereis", "dujeren"},    // 9 subj. fut.
      {"duciría", "ducirías", "duciría", "duciríamos", "duciríais", "ducirían"},  // 10 cond.
      {"", "duce", "duzca", "duzcamos", "ducid", "duzcan"}},                  // 11 imper.
     {"ducido", "duciendo"}},                                                 // 12, 13
    // 52 lucir (-ir; codes 9): c → zc before a, o
    {52, "lucir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 53 decir (-decir): whole verb
    {53, "decir",
     {{"digo", "dices", "dice", "decimos", "decís", "dicen"},                 // 2 pres.
      {"decía", "decías", "decía", "decíamos", "decíais", "decían"},          // 3 imperf.
      {"diré", "dirás", "dirá", "diremos", "diréis", "dirán"},                // 4 fut.
      {"dije", "dijiste", "dijo", "dijimos", "dijisteis", "dijeron"},         // 5 pret.
      {"diga", "digas", "diga", "digamos", "digáis", "digan"},                // 6 subj. pres.
      {"dijera", "dijeras", "dijera", "dijéramos", "dijerais", "dijeran"},    // 7 subj. -ra
      {"dijese", "dijeses", "dijese", "dijésemos", "dijeseis", "dijesen"},    // 8 subj. -se
      {"dijere", "dijeres", "dijere", "dijéremos", "dijereis", "dijeren"},    // 9 subj. fut.
      {"diría", "dirías", "diría", "diríamos", "diríais", "dirían"},          // 10 cond.
      {"", "di", "diga", "digamos", "decid", "digan"}},                       // 11 imper.
     {"dicho", "diciendo"}},                                                  // 12, 13
    // 54 sentir (-ir; codes 1, 35): e → ie when stressed, e → i
    {54, "sentir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 55 reír (-eír): río, rió
    {55, "reír",
     {{"ío", "íes", "íe", "eímos", "eís", "íen"},                             // 2 pres.
      {"eía", "eías", "eía", "eíamos", "eíais", "eían"},                      // 3 imperf.
      {"eiré", "eirás", "eirá", "eiremos", "eiréis", "eirán"},                // 4 fut.
      {"eí", "eíste", "ió", "eímos", "eísteis", "ieron"},                     // 5 pret.
      {"ía", "ías", "ía", "iamos", "iáis", "ían"},                            // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"eiría", "eirías", "eiría", "eiríamos", "eiríais", "eirían"},          // 10 cond.
      {"", "íe", "ía", "iamos", "eíd", "ían"}},                               // 11 imper.
     {"eído", "iendo"}},                                                      // 12, 13
    // 56 elegir (-egir): e → i and g → j: elijo
    {56, "elegir",
     {{"ijo", "iges", "ige", "egimos", "egís", "igen"},                       // 2 pres.
      {"egía", "egías", "egía", "egíamos", "egíais", "egían"},                // 3 imperf.
      {"egiré", "egirás", "egirá", "egiremos", "egiréis", "egirán"},          // 4 fut.
      {"egí", "egiste", "igió", "egimos", "egisteis", "igieron"},             // 5 pret.
      {"ija", "ijas", "ija", "ijamos", "ijáis", "ijan"},                      // 6 subj. pres.
      {"igiera", "igieras", "igiera", "igiéramos", "igierais", "igieran"},    // 7 subj. -ra
      {"igiese", "igieses", "igiese", "igiésemos", "igieseis", "igiesen"},    // 8 subj. -se
      {"igiere", "igieres", "igiere", "igiéremos", "igiereis", "igieren"},    // 9 subj. fut.
      {"egiría", "egirías", "egiría", "egiríamos", "egiríais", "egirían"},    // 10 cond.
      {"", "ige", "ija", "ijamos", "egid", "ijan"}},                          // 11 imper.
     {"egido", "igiendo"}},                                                   // 12, 13
    // 57 dirigir (-ir; codes 30): g → j before a, o
    {57, "dirigir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 58 salir (-salir): whole verb
    {58, "salir",
     {{"salgo", "sales", "sale", "salimos", "salís", "salen"},                // 2 pres.
      {"salía", "salías", "salía", "salíamos", "salíais", "salían"},          // 3 imperf.
      {"saldré", "saldrás", "saldrá", "saldremos", "saldréis", "saldrán"},    // 4 fut.
      {"salí", "saliste", "salió", "salimos", "salisteis", "salieron"},       // 5 pret.
      {"salga", "salgas", "salga", "salgamos", "salgáis", "salgan"},          // 6 subj. pres.
      {"saliera", "salieras", "saliera", "saliéramos", "salierais", "salieran"},  // 7 subj. -ra
      {"saliese", "salieses", "saliese", "saliésemos", "salieseis", "saliesen"},  // 8 subj. -se
      {"saliere", "salieres", "saliere", "saliéremos", "saliereis", "salieren"},  // 9 subj. fut.
      {"saldría", "saldrías", "saldría", "saldríamos", "saldríais", "saldrían"},  // 10 cond.
      {"", "sal", "salga", "salgamos", "salid", "salgan"}},                   // 11 imper.
     {"salido", "saliendo"}},                                                 // 12, 13
    // 59 asir (-ir): asgo, asga
    {59, "asir",
     {{"go", "es", "e", "imos", "ís", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"ga", "gas", "ga", "gamos", "gáis", "gan"},                            // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "ga", "gamos", "id", "gan"}},                                 // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 60 dormir (-ir; codes 3, 36): o → ue when stressed, o → u
    {60, "dormir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 61 venir (-venir): whole verb
    {61, "venir",
     {{"vengo", "vienes", "viene", "venimos", "venís", "vienen"},             // 2 pres.
      {"venía", "venías", "venía", "veníamos", "veníais", "venían"},          // 3 imperf.
      {"vendré", "vendrás", "vendrá", "vendremos", "vendréis", "vendrán"},    // 4 fut.
      {"vine", "viniste", "vino", "vinimos", "vinisteis", "vinieron"},        // 5 pret.
      {"venga", "vengas", "venga", "vengamos", "vengáis", "vengan"},          // 6 subj. pres.
      {"viniera", "vinieras", "viniera", "viniéramos", "vinierais", "vinieran"},  // 7 subj. -ra
      {"viniese", "vinieses", "viniese", "viniésemos", "vinieseis", "viniesen"},  // 8 subj. -se
      {"viniere", "vinieres", "viniere", "viniéremos", "viniereis", "vinieren"},  // 9 subj. fut.
      {"vendría", "vendrías", "vendría", "vendríamos", "vendríais", "vendrían"},  // 10 cond.
      {"", "ven", "venga", "vengamos", "venid", "vengan"}},                   // 11 imper.
     {"venido", "viniendo"}},                                                 // 12, 13
    // 62 discernir (-ir; codes 1): e → ie when stressed
    {62, "discernir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 63 reunir (-ir; codes 32): stressed u or i of the stem takes the accent
    {63, "reunir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 64 oír (-ír): oigo, oyes
    {64, "oír",
     {{"igo", "yes", "ye", "ímos", "ís", "yen"},                              // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "íste", "yó", "ímos", "ísteis", "yeron"},                         // 5 pret.
      {"iga", "igas", "iga", "igamos", "igáis", "igan"},                      // 6 subj. pres.
      {"yera", "yeras", "yera", "yéramos", "yerais", "yeran"},                // 7 subj. -ra
      {"yese", "yeses", "yese", "yésemos", "yeseis", "yesen"},                // 8 subj. -se
      {"yere", "yeres", "yere", "yéremos", "yereis", "yeren"},                // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "ye", "iga", "igamos", "íd", "igan"}},                             // 11 imper.
     {"ído", "yendo"}},                                                       // 12, 13
    // 75 teñir (-eñir): e → i; unstressed i after ñ absorbed
    {75, "teñir",
     {{"iño", "iñes", "iñe", "eñimos", "eñís", "iñen"},                       // 2 pres.
      {"eñía", "eñías", "eñía", "eñíamos", "eñíais", "eñían"},                // 3 imperf.
      {"eñiré", "eñirás", "eñirá", "eñiremos", "eñiréis", "eñirán"},          // 4 fut.
      {"eñí", "eñiste", "iñó", "eñimos", "eñisteis", "iñeron"},               // 5 pret.
      {"iña", "iñas", "iña", "iñamos", "iñáis", "iñan"},                      // 6 subj. pres.
      {"iñera", "iñeras", "iñera", "iñéramos", "iñerais", "iñeran"},          // 7 subj. -ra
      {"iñese", "iñeses", "iñese", "iñésemos", "iñeseis", "iñesen"},          // 8 subj. -se
      {"iñere", "iñeres", "iñere", "iñéremos", "iñereis", "iñeren"},          // 9 subj. fut.
      {"eñiría", "eñirías", "eñiría", "eñiríamos", "eñiríais", "eñirían"},    // 10 cond.
      {"", "iñe", "iña", "iñamos", "eñid", "iñan"}},                          // 11 imper.
     {"eñido", "iñendo"}},                                                    // 12, 13
    // 65 adquirir (-quirir): i → ie when stressed
    {65, "adquirir",
     {{"quiero", "quieres", "quiere", "quirimos", "quirís", "quieren"},       // 2 pres.
      {"quiría", "quirías", "quiría", "quiríamos", "quiríais", "quirían"},    // 3 imperf.
      {"quiriré", "quirirás", "quirirá", "quiriremos", "quiriréis", "quirirán"},  // 4 fut.
      {"quirí", "quiriste", "quirió", "quirimos", "quiristeis", "quirieron"},  // 5 pret.
      {"quiera", "quieras", "quiera", "quiramos", "quiráis", "quieran"},      // 6 subj. pres.
      {"quiriera", "quirieras", "quiriera", "quiriéramos", "quirierais", "quirieran"},  // 7 subj. -ra
      {"quiriese", "quirieses", "quiriese", "quiriésemos", "quirieseis", "quiriesen"},  // 8 subj. -se
      {"quiriere", "quirieres", "quiriere", "quiriéremos", "quiriereis", "quirieren"},  // 9 subj. fut.
      {"quiriría", "quirirías", "quiriría", "quiriríamos", "quiriríais", "quirirían"},  // 10 cond.
      {"", "quiere", "quiera", "quiramos", "quirid", "quieran"}},             // 11 imper.
     {"quirido", "quiriendo"}},                                               // 12, 13
    // 66 gruñir (-ir): unstressed i after ñ or ll is absorbed
    {66, "gruñir",
     {{"o", "es", "e", "imos", "ís", "en"},                                   // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"iré", "irás", "irá", "iremos", "iréis", "irán"},                      // 4 fut.
      {"í", "iste", "ó", "imos", "isteis", "eron"},                           // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"era", "eras", "era", "éramos", "erais", "eran"},                      // 7 subj. -ra
      {"ese", "eses", "ese", "ésemos", "eseis", "esen"},                      // 8 subj. -se
      {"ere", "eres", "ere", "éremos", "ereis", "eren"},                      // 9 subj. fut.
      {"iría", "irías", "iría", "iríamos", "iríais", "irían"},                // 10 cond.
      {"", "e", "a", "amos", "id", "an"}},                                    // 11 imper.
     {"ido", "endo"}},                                                        // 12, 13
    // 67 seguir (-seguir): whole verb and its compounds
    {67, "seguir",
     {{"sigo", "sigues", "sigue", "seguimos", "seguís", "siguen"},            // 2 pres.
      {"seguía", "seguías", "seguía", "seguíamos", "seguíais", "seguían"},    // 3 imperf.
      {"seguiré", "seguirás", "seguirá", "seguiremos", "seguiréis", "seguirán"},  // 4 fut.
      {"seguí", "seguiste", "siguió", "seguimos", "seguisteis", "siguieron"},  // 5 pret.
      {"siga", "sigas", "siga", "sigamos", "sigáis", "sigan"},                // 6 subj. pres.
      {"siguiera", "siguieras", "siguiera", "siguiéramos", "siguierais", "siguieran"},  // 7 subj. -ra
      {"siguiese", "siguieses", "siguiese", "siguiésemos", "siguieseis", "siguiesen"},  // 8 subj. -se
      {"siguiere", "siguieres", "siguiere", "siguiéremos", "siguiereis", "siguieren"},  // 9 subj. fut.
      {"seguiría", "seguirías", "seguiría", "seguiríamos", "seguiríais", "seguirían"},  // 10 cond.
      {"", "sigue", "siga", "sigamos", "seguid", "sigan"}},                   // 11 imper.
     {"seguido", "siguiendo"}},                                               // 12, 13
    // 68 distinguir (-tinguir): gu → g before a, o
    {68, "distinguir",
     {{"tingo", "tingues", "tingue", "tinguimos", "tinguís", "tinguen"},      // 2 pres.
      {"tinguía", "tinguías", "tinguía", "tinguíamos", "tinguíais", "tinguían"},  // 3 imperf.
      {"tinguiré", "tinguirás", "tinguirá", "tinguiremos", "tinguiréis", "tinguirán"},  // 4 fut.
      {"tinguí", "tinguiste", "tinguió", "tinguimos", "tinguisteis", "tinguieron"},  // 5 pret.
      {"tinga", "tingas", "tinga", "tingamos", "tingáis", "tingan"},          // 6 subj. pres.
      {"tinguiera", "tinguieras", "tinguiera", "tinguiéramos", "tinguierais", "tinguieran"},  // 7 subj. -ra
      {"tinguiese", "tinguieses", "tinguiese", "tinguiésemos", "tinguieseis", "tinguiesen"},  // 8 subj. -se
      {"tinguiere", "tinguieres", "tinguiere", "tinguiéremos", "tinguiereis", "tinguieren"},  // 9 subj. fut.
      {"tinguiría", "tinguirías", "tinguiría", "tinguiríamos", "tinguiríais", "tinguirían"},  // 10 cond.
      {"", "tingue", "tinga", "tingamos", "tinguid", "tingan"}},              // 11 imper.
     {"tinguido", "tinguiendo"}},                                             // 12, 13
    // 69 argüir (-güir): argüir: arguyo, argüí
    {69, "argüir",
     {{"guyo", "guyes", "guye", "güimos", "güís", "guyen"},                   // 2 pres.
      {"güía", "güías", "güía", "güíamos", "güíais", "güían"},                // 3 imperf.
      {"güiré", "güirás", "güirá", "güiremos", "güiréis", "güirán"},          // 4 fut.
      {"güí", "güiste", "guyó", "güimos", "güisteis", "guyeron"},             // 5 pret.
      {"guya", "guyas", "guya", "guyamos", "guyáis", "guyan"},                // 6 subj. pres.
      {"guyera", "guyeras", "guyera", "guyéramos", "guyerais", "guyeran"},    // 7 subj. -ra
      {"guyese", "guyeses", "guyese", "guyésemos", "guyeseis", "guyesen"},    // 8 subj. -se
      {"guyere", "guyeres", "guyere", "guyéremos", "guyereis", "guyeren"},    // 9 subj. fut.
      {"güiría", "güirías", "güiría", "güiríamos", "güiríais", "güirían"},    // 10 cond.
      {"", "guye", "guya", "guyamos", "güid", "guyan"}},                      // 11 imper.
     {"güido", "guyendo"}},                                                   // 12, 13
    // 70 erguir (-erguir): whole verb: yergo or irgo
    {70, "erguir",
     {{"yergo, irgo", "yergues, irgues", "yergue, irgue", "erguimos", "erguís", "yerguen, irguen"},  // 2 pres.
      {"erguía", "erguías", "erguía", "erguíamos", "erguíais", "erguían"},    // 3 imperf.
      {"erguiré", "erguirás", "erguirá", "erguiremos", "erguiréis", "erguirán"},  // 4 fut.
      {"erguí", "erguiste", "irguió", "erguimos", "erguisteis", "irguieron"},  // 5 pret.
      {"yerga, irga", "yergas, irgas", "yerga, irga", "irgamos, yergamos", "irgáis, yergáis", "yergan, irgan"},  // 6 subj. pres.
      {"irguiera", "irguieras", "irguiera", "irguiéramos", "irguierais", "irguieran"},  // 7 subj. -ra
      {"irguiese", "irguieses", "irguiese", "irguiésemos", "irguieseis", "irguiesen"},  // 8 subj. -se
      {"irguiere", "irguieres", "irguiere", "irguiéremos", "irguiereis", "irguieren"},  // 9 subj. fut.
      {"erguiría", "erguirías", "erguiría", "erguiríamos", "erguiríais", "erguirían"},  // 10 cond.
      {"", "yergue, irgue", "yerga, irga", "irgamos, yergamos", "erguid", "yergan, irgan"}},  // 11 imper.
     {"erguido", "irguiendo"}},                                               // 12, 13
    // 71 delinquir (-quir): qu → c before a, o
    {71, "delinquir",
     {{"co", "ques", "que", "quimos", "quís", "quen"},                        // 2 pres.
      {"quía", "quías", "quía", "quíamos", "quíais", "quían"},                // 3 imperf.
      {"quiré", "quirás", "quirá", "quiremos", "quiréis", "quirán"},          // 4 fut.
      {"quí", "quiste", "quió", "quimos", "quisteis", "quieron"},             // 5 pret.
      {"ca", "cas", "ca", "camos", "cáis", "can"},                            // 6 subj. pres.
      {"quiera", "quieras", "quiera", "quiéramos", "quierais", "quieran"},    // 7 subj. -ra
      {"quiese", "quieses", "quiese", "quiésemos", "quieseis", "quiesen"},    // 8 subj. -se
      {"quiere", "quieres", "quiere", "quiéremos", "quiereis", "quieren"},    // 9 subj. fut.
      {"quiría", "quirías", "quiría", "quiríamos", "quiríais", "quirían"},    // 10 cond.
      {"", "que", "ca", "camos", "quid", "can"}},                             // 11 imper.
     {"quido", "quiendo"}},                                                   // 12, 13
    // 72 construir (-uir): y before a, e, o: construyo
    {72, "construir",
     {{"uyo", "uyes", "uye", "uimos", "uís", "uyen"},                         // 2 pres.
      {"uía", "uías", "uía", "uíamos", "uíais", "uían"},                      // 3 imperf.
      {"uiré", "uirás", "uirá", "uiremos", "uiréis", "uirán"},                // 4 fut.
      {"uí", "uiste", "uyó", "uimos", "uisteis", "uyeron"},                   // 5 pret.
      {"uya", "uyas", "uya", "uyamos", "uyáis", "uyan"},                      // 6 subj. pres.
      {"uyera", "uyeras", "uyera", "uyéramos", "uyerais", "uyeran"},          // 7 subj. -ra
      {"uyese", "uyeses", "uyese", "uyésemos", "uyeseis", "uyesen"},          // 8 subj. -se
      {"uyere", "uyeres", "uyere", "uyéremos", "uyereis", "uyeren"},          // 9 subj. fut.
      {"uiría", "uirías", "uiría", "uiríamos", "uiríais", "uirían"},          // 10 cond.
      {"", "uye", "uya", "uyamos", "uid", "uyan"}},                           // 11 imper.
     {"uido", "uyendo"}},                                                     // 12, 13
    // 80 yacer (-er; codes 9): yazco, yazgo or yago
    {80, "yacer",
     {{"o, yazgo, yago", "es", "e", "emos", "éis", "en"},                     // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a, yazga, yaga", "as, yazgas, yagas", "a, yazga, yaga", "amos, yazgamos, yagamos", "áis, yazgáis, yagáis", "an, yazgan, yagan"},  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"iere", "ieres", "iere", "iéremos", "iereis", "ieren"},                // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e, yaz", "a, yazga, yaga", "amos, yazgamos, yagamos", "ed", "an, yazgan, yagan"}},  // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 81 placer (-er; codes 9): plazco; plació or plugo
    {81, "placer",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"eré", "erás", "erá", "eremos", "eréis", "erán"},                      // 4 fut.
      {"í", "iste", "ió, plugo", "imos", "isteis", "ieron, pluguieron"},      // 5 pret.
      {"a", "as", "a, plegue, plega", "amos", "áis", "an"},                   // 6 subj. pres.
      {"iera", "ieras", "iera, pluguiera", "iéramos", "ierais", "ieran, pluguieran"},  // 7 subj. -ra
      {"iese", "ieses", "iese, pluguiese", "iésemos", "ieseis", "iesen, pluguiesen"},  // 8 subj. -se
      {"iere", "ieres", "iere, pluguiere", "iéremos", "iereis", "ieren, pluguieren"},  // 9 subj. fut.
      {"ería", "erías", "ería", "eríamos", "eríais", "erían"},                // 10 cond.
      {"", "e", "a", "amos", "ed", "an"}},                                    // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 82 granizar (-ar; codes 28): impersonal: third person singular only; z → c before e
    {82, "granizar",
     {{"", "", "a", "", "", ""},                                              // 2 pres.
      {"", "", "aba", "", "", ""},                                            // 3 imperf.
      {"", "", "ará", "", "", ""},                                            // 4 fut.
      {"", "", "ó", "", "", ""},                                              // 5 pret.
      {"", "", "e", "", "", ""},                                              // 6 subj. pres.
      {"", "", "ara", "", "", ""},                                            // 7 subj. -ra
      {"", "", "ase", "", "", ""},                                            // 8 subj. -se
      {"", "", "are", "", "", ""},                                            // 9 subj. fut.
      {"", "", "aría", "", "", ""},                                           // 10 cond.
      {"", "", "", "", "", ""}},                                              // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 83 soler (-er; codes 3): o → ue; no future, conditional, future subjunctive or imperative
    {83, "soler",
     {{"o", "es", "e", "emos", "éis", "en"},                                  // 2 pres.
      {"ía", "ías", "ía", "íamos", "íais", "ían"},                            // 3 imperf.
      {"", "", "", "", "", ""},                                               // 4 fut.
      {"í", "iste", "ió", "imos", "isteis", "ieron"},                         // 5 pret.
      {"a", "as", "a", "amos", "áis", "an"},                                  // 6 subj. pres.
      {"iera", "ieras", "iera", "iéramos", "ierais", "ieran"},                // 7 subj. -ra
      {"iese", "ieses", "iese", "iésemos", "ieseis", "iesen"},                // 8 subj. -se
      {"", "", "", "", "", ""},                                               // 9 subj. fut.
      {"", "", "", "", "", ""},                                               // 10 cond.
      {"", "", "", "", "", ""}},                                              // 11 imper.
     {"ido", "iendo"}},                                                       // 12, 13
    // 84 nevar (-ar; codes 1): impersonal: third person singular only; e → ie
    {84, "nevar",
     {{"", "", "a", "", "", ""},                                              // 2 pres.
      {"", "", "aba", "", "", ""},                                            // 3 imperf.
      {"", "", "ará", "", "", ""},                                            // 4 fut.
      {"", "", "ó", "", "", ""},                                              // 5 pret.
      {"", "", "e", "", "", ""},                                              // 6 subj. pres.
      {"", "", "ara", "", "", ""},                                            // 7 subj. -ra
      {"", "", "ase", "", "", ""},                                            // 8 subj. -se
      {"", "", "are", "", "", ""},                                            // 9 subj. fut.
      {"", "", "aría", "", "", ""},                                           // 10 cond.
      {"", "", "", "", "", ""}},                                              // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 85 constar (-ar): used in the third persons only
    {85, "constar",
     {{"", "", "a", "", "", "an"},                                            // 2 pres.
      {"", "", "aba", "", "", "aban"},                                        // 3 imperf.
      {"", "", "ará", "", "", "arán"},                                        // 4 fut.
      {"", "", "ó", "", "", "aron"},                                          // 5 pret.
      {"", "", "e", "", "", "en"},                                            // 6 subj. pres.
      {"", "", "ara", "", "", "aran"},                                        // 7 subj. -ra
      {"", "", "ase", "", "", "asen"},                                        // 8 subj. -se
      {"", "", "are", "", "", "aren"},                                        // 9 subj. fut.
      {"", "", "aría", "", "", "arían"},                                      // 10 cond.
      {"", "", "e", "", "", "en"}},                                           // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
    // 86 tronar (-ar; codes 3): impersonal: third person singular only; o → ue
    {86, "tronar",
     {{"", "", "a", "", "", ""},                                              // 2 pres.
      {"", "", "aba", "", "", ""},                                            // 3 imperf.
      {"", "", "ará", "", "", ""},                                            // 4 fut.
      {"", "", "ó", "", "", ""},                                              // 5 pret.
      {"", "", "e", "", "", ""},                                              // 6 subj. pres.
      {"", "", "ara", "", "", ""},                                            // 7 subj. -ra
      {"", "", "ase", "", "", ""},                                            // 8 subj. -se
      {"", "", "are", "", "", ""},                                            // 9 subj. fut.
      {"", "", "aría", "", "", ""},                                           // 10 cond.
      {"", "", "", "", "", ""}},                                              // 11 imper.
     {"ado", "ando"}},                                                        // 12, 13
};

// clang-format on

static_assert(CountModelRows(kModels) == kSpanishModelCount);
static_assert(std::size(kBlocks) == kSpanishModelCount);

constexpr const auto& kEndings = kEndingTable<kBlocks>;
static_assert(kEndings.kRows == kSpanishEndingRows + 1);

// The table is searched from a model's first row within a window: each model must have
// exactly one block, and every block's rows must lie in that window.
consteval bool EveryModelHasOneBlock() {
    for (const SpanishModel& model : kModels) {
        if (model.model == 0) break;
        if (kEndings.CountModelRows(model.model) != SpanishShape::kRowsPerBlock) return false;
    }
    return SpanishShape::kRowsPerBlock <= SpanishEndingTable::kWindow;
}
static_assert(EveryModelHasOneBlock());

consteval bool SameText(std::string_view internal, std::string_view utf8) {
    std::size_t at = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++at) {
        if (at >= internal.size() ||
            static_cast<unsigned char>(internal[at]) != NextInternalChar(utf8, pos))
            return false;
    }
    return at == internal.size();
}

consteval std::array<bool, 256> WholeVerbModels() {
    std::array<bool, 256> whole{};
    for (const SpanishBlock& block : kBlocks) {
        for (const SpanishModel& model : kModels) {
            if (model.model == block.model && SameText(model.ending.View(), block.example)) {
                whole[block.model] = true;
                break;
            }
        }
    }
    return whole;
}

// Each block's example verb ends in its model's infinitive ending: the stem is cut from it.
consteval bool ExamplesEndInTheirModelEnding() {
    for (const SpanishBlock& block : kBlocks) {
        const SpanishModel* model =
            FindModelRow(std::span<const SpanishModel>(kModels), block.model);
        if (!model) return false;
        std::string_view ending = model->ending.View();
        std::size_t length = InternalLength(block.example);
        if (length < ending.size()) return false;
        std::size_t skip = length - ending.size();
        std::size_t pos = 0;
        for (std::size_t i = 0; i < skip; ++i)
            NextInternalChar(block.example, pos);
        if (!SameText(ending, block.example.substr(pos))) return false;
    }
    return true;
}
static_assert(ExamplesEndInTheirModelEnding());

constexpr std::array<bool, 256> kWholeVerb = WholeVerbModels();
static_assert(kWholeVerb[41] && kWholeVerb[45] && !kWholeVerb[29] && !kWholeVerb[3]);

} // namespace

std::span<const SpanishModel> SpanishModels() {
    return kModels;
}

const SpanishEndingTable& SpanishEndings() {
    return kEndings;
}

bool SpanishModelIsWholeVerb(int model) {
    return model > 0 && model < 256 && kWholeVerb[static_cast<std::size_t>(model)];
}

} // namespace ov
