#include "tools/conjugation/es/SpanishPlugin.h"

#include "conjugation/MacRoman.h"
#include "conjugation/es/SpanishTables.h"

#include <algorithm>
#include <string>

namespace ov::conjgen {

namespace {

constexpr unsigned char kModelTag = 200;

// The models in the order they are tried: fewer codes first, so that a regular verb is
// never written with a model whose code happens to change nothing in it (hablar on
// contar's model 1); on a tie, the order of the model table.
std::vector<const SpanishModel*> ModelsInOrder() {
    std::vector<const SpanishModel*> models;
    for (const SpanishModel& model : SpanishModels()) {
        if (model.model == 0) break;
        // The first row of a number is the model.
        bool seen = std::any_of(models.begin(), models.end(),
                                [&](const SpanishModel* m) { return m->model == model.model; });
        if (!seen) models.push_back(&model);
    }
    auto codes = [](const SpanishModel* m) {
        return std::count_if(std::begin(m->codes), std::end(m->codes),
                             [](std::uint8_t c) { return c != 0; });
    };
    std::stable_sort(
        models.begin(), models.end(),
        [&](const SpanishModel* a, const SpanishModel* b) { return codes(a) < codes(b); });
    return models;
}

} // namespace

std::vector<Candidate> SpanishPlugin::Candidates(const Paradigm& verb) const {
    static const std::vector<const SpanishModel*> models = ModelsInOrder();
    const std::string infinitive = Utf8ToInternal(verb.infinitive);
    std::vector<Candidate> candidates;
    for (const SpanishModel* model : models) {
        // A model whose ending the verb lacks cannot give its forms.
        if (!std::string_view(infinitive).ends_with(model->ending.View())) continue;
        std::string record;
        record += static_cast<char>(kModelTag);
        record += static_cast<char>(model->model);
        candidates.push_back({record, "model " + std::to_string(model->model)});
    }
    return candidates;
}

bool SpanishPlugin::SameForm(std::string_view ours, std::string_view source) const {
    if (ours == source) return true;
    for (std::size_t start = 0; start <= ours.size();) {
        std::size_t end = ours.find(", ", start);
        if (end == std::string_view::npos) end = ours.size();
        if (ours.substr(start, end - start) == source) return true;
        start = end + 2;
    }
    return false;
}

} // namespace ov::conjgen
