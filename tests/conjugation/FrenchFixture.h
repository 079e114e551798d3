#pragma once
// Small French data files written by our own writer: each verb with its model.

#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::test {

struct FrenchVerb {
    std::string infinitive; // UTF-8
    int model;              // 0: a record without field 202
};

inline std::string FrenchRecordOf(int model) {
    RecordBuilder record;
    if (model)
        record.Add(202, std::string(1, static_cast<char>(model)));
    else
        record.Add(203, "x");
    return record.Bytes();
}

inline DataFileWriter FrenchData(const std::vector<FrenchVerb>& verbs) {
    DataFileWriter writer;
    for (const FrenchVerb& v : verbs)
        EXPECT_TRUE(writer.Add(Utf8ToInternal(v.infinitive), FrenchRecordOf(v.model)))
            << v.infinitive;
    return writer;
}

// The verbs of the worked examples and edge cases, each with the model that serves it.
inline const std::vector<FrenchVerb>& FrenchSample() {
    static const std::vector<FrenchVerb> verbs = {
        {"parler", 6},    {"placer", 7},     {"manger", 8},  {"peser", 9},   {"céder", 10},
        {"jeter", 11},    {"acheter", 12},   {"broyer", 17}, {"payer", 16},  {"envoyer", 18},
        {"finir", 19},    {"haïr", 20},      {"aller", 22},  {"venir", 23},  {"faillir", 30},
        {"avoir", 1},     {"être", 2},       {"faire", 62},  {"dire", 78},   {"prendre", 54},
        {"asseoir", 49},  {"rasseoir", 49},  {"dépecer", 9}, {"ester", 110}, {"gésir", 113},
        {"manœuvrer", 6}, {"sansmodele", 0},
    };
    return verbs;
}

} // namespace ov::test
