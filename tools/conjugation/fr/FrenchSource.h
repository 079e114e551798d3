#pragma once
// Where the French verbiste templates' tenses go in our French tenses and persons.

#include "tools/conjugation/VerbisteReader.h"

namespace ov::conjgen {

// The infinitive is not taken (Conjugate gives the key itself), nor the past
// participle's feminine and plural forms; the imperative's three persons are our tense
// 9's persons 1-3.
inline constexpr VerbisteTense kFrenchVerbisteLayout[] = {
    {"indicative", "present", 2, {1, 2, 3, 4, 5, 6}},
    {"indicative", "imperfect", 3, {1, 2, 3, 4, 5, 6}},
    {"indicative", "future", 4, {1, 2, 3, 4, 5, 6}},
    {"indicative", "simple-past", 5, {1, 2, 3, 4, 5, 6}},
    {"subjunctive", "present", 6, {1, 2, 3, 4, 5, 6}},
    {"subjunctive", "imperfect", 7, {1, 2, 3, 4, 5, 6}},
    {"conditional", "present", 8, {1, 2, 3, 4, 5, 6}},
    {"imperative", "imperative-present", 9, {1, 2, 3, 0, 0, 0}},
    {"participle", "present-participle", 10, {1, 0, 0, 0, 0, 0}},
    {"participle", "past-participle", 11, {1, 0, 0, 0, 0, 0}},
};

} // namespace ov::conjgen
