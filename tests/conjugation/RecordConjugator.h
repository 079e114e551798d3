#pragma once
// A conjugator with no tables of its own, for testing what the framework does: the form
// of tense 2 person p is the verb followed by the data of field 200 + p ("0" there: the
// form does not exist).

#include "conjugation/Conjugator.h"

namespace ov::test {

class RecordConjugator : public Conjugator {
public:
    int SetVerb(std::string_view verb) override { return SelectEntry(verb, record_); }
    int TenseCount() const override { return 2; }
    int PersonCount(int tense) const override { return tense == 2 ? 6 : 0; }
    int Conjugate(int tense, int person, TextBuffer& out) const override {
        out.Clear();
        if (entryPos_ < 0) return kConjNoVerb;
        if (tense != 2 || person < 1 || person > 6) return kConjOk;
        RecordText ending;
        GetField(record_.View(), static_cast<unsigned char>(200 + person), ending);
        if (ending.View() == "0") {
            out.Assign("-");
            return kConjOk;
        }
        out.Assign(Verb());
        out.Append(ending.View());
        return kConjOk;
    }
    std::string_view Record() const { return record_.View(); }

private:
    RecordText record_;
};

} // namespace ov::test
