#pragma once
// The Portuguese data: a verb's record is field 200 holding its model number. The source is
// Brazilian: a cell of ours is read as Brazil reads it (its "(Br)" variant where the table
// writes one, else its main forms; a form marked "(vulg. in Br.)" is colloquial and left
// aside) before it is compared.

#include "tools/conjugation/LanguagePlugin.h"

#include <string>
#include <string_view>
#include <vector>

namespace ov::conjgen {

class PortuguesePlugin : public LanguagePlugin {
public:
    LanguageCode Language() const override { return kPortuguese; }
    // Every model whose ending is no longer than the verb: those without stem-change codes
    // first, in the table's order, then those with one code, then those with two. Model 35
    // shows the first person colloquial in Brazil as the stem plus o (abolo): it is not
    // offered where that person would change the stem (an e to i, a g to j, qu to c:
    // emergir, ungir, extorquir), which model 71 serves without it. The verbs that the
    // source makes defective and Portugal conjugates in full get no defective model.
    std::vector<Candidate> Candidates(const Paradigm& verb) const override;
    // Our Brazilian reading equals the source's forms, compared as sets.
    bool SameForm(std::string_view ours, std::string_view source) const override;
    // Our Brazilian reading is among the source's forms, which list more: the source's
    // second participle of an abundant verb (aceitado, aceito).
    bool AcceptableForm(const Candidate& candidate, const ParadigmCell& source,
                        std::string_view ours) const override;
    // The verbs that the source makes defective (as abolir) and that are conjugated in
    // full with e → i (despir: dispo, competir: compito) are written with model 72.
    std::optional<Candidate>
    Unreproduced(const Paradigm& verb, const Candidate& closest,
                 const std::vector<CellDifference>& differences) const override;
};

// The record of a model.
std::string PortugueseRecord(int model);

// The forms a cell of ours gives in Brazil, each as the set of texts it may stand for (a
// replacement ending after "-" takes the place of any tail of the main form). "-" when the
// cell has no standard form.
std::vector<std::vector<std::string>> BrazilianReading(std::string_view ours);

} // namespace ov::conjgen
