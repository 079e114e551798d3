#pragma once
// Small Portuguese data files written by our own writer: each verb with its model.

#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::test {

struct PortugueseVerb {
    std::string infinitive; // UTF-8
    int model;              // 0: a record without field 200
};

inline std::string PortugueseRecordOf(int model) {
    RecordBuilder record;
    if (model)
        record.Add(200, std::string(1, static_cast<char>(model)));
    else
        record.Add(203, "x");
    return record.Bytes();
}

inline DataFileWriter PortugueseData(const std::vector<PortugueseVerb>& verbs) {
    DataFileWriter writer;
    for (const PortugueseVerb& v : verbs)
        EXPECT_TRUE(writer.Add(Utf8ToInternal(v.infinitive), PortugueseRecordOf(v.model)))
            << v.infinitive;
    return writer;
}

// The verbs of the worked examples and edge cases, each with the model that serves it.
inline const std::vector<PortugueseVerb>& PortugueseSample() {
    static const std::vector<PortugueseVerb> verbs = {
        {"falar", 1},      {"ficar", 42},     {"começar", 43},  {"chegar", 39},
        {"passear", 3},    {"odiar", 63},     {"dar", 13},      {"estar", 14},
        {"ser", 15},       {"ter", 17},       {"conter", 32},   {"ir", 20},
        {"pôr", 22},       {"compor", 34},    {"fazer", 53},    {"satisfazer", 53},
        {"dizer", 27},     {"sentir", 72},    {"preferir", 72}, {"dormir", 49},
        {"engolir", 49},   {"subir", 50},     {"consumir", 50}, {"convergir", 70},
        {"abolir", 35},    {"emergir", 71},   {"enxaguar", 6},  {"traduzir", 75},
        {"descobrir", 29}, {"escrever", 28},  {"partir", 10},   {"sansmodelo", 0},
        {"ab", 53},
    };
    return verbs;
}

} // namespace ov::test
