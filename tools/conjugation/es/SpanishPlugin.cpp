#include "tools/conjugation/es/SpanishPlugin.h"

#include "conjugation/MacRoman.h"
#include "conjugation/es/SpanishTables.h"

#include <algorithm>
#include <set>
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

// The changes of the stem a model's codes make, by the names a source uses for what it
// lacks ("e>ie"). The spelling codes (c → qu and the like) are none: a source that
// conjugates by rule makes them.
std::set<std::string> StemChanges(const SpanishModel& model) {
    std::set<std::string> changes;
    for (std::uint8_t code : model.codes) {
        switch (code) {
        case 1:
        case 5:
            changes.insert("e>ie");
            break;
        case 2:
            changes.insert("i>ie");
            break;
        case 3:
            changes.insert("o>ue");
            break;
        case 4:
            changes.insert("u>ue");
            break;
        case 31:
            changes.insert("o>üe");
            break;
        case 33:
            changes.insert("e>ye");
            break;
        case 34:
            changes.insert("o>hue");
            break;
        case 7:
        case 35:
            changes.insert("e>i");
            break;
        case 36:
            changes.insert("o>u");
            break;
        case 32:
            changes.insert("accent");
            break;
        default:
            break;
        }
    }
    return changes;
}

// The changes the source says it lacks anywhere in the verb.
std::set<std::string> Lacked(const Paradigm& verb) {
    std::set<std::string> lacked;
    for (const ParadigmCell& cell : verb.cells)
        lacked.insert(cell.lacks.begin(), cell.lacks.end());
    return lacked;
}

// How each change is undone: the change's name, what it wrote, the vowel it changed.
struct Undo {
    std::string_view change;
    std::string_view changed;
    std::string_view unchanged;
};
constexpr Undo kUndo[] = {
    {"e>ie", "ie", "e"},  {"i>ie", "ie", "i"},  {"o>ue", "ue", "o"},   {"u>ue", "ue", "u"},
    {"o>üe", "üe", "o"},  {"e>ye", "ye", "e"},  {"o>hue", "hue", "o"}, {"e>i", "i", "e"},
    {"o>u", "u", "o"},    {"accent", "á", "a"}, {"accent", "é", "e"},  {"accent", "í", "i"},
    {"accent", "ó", "o"}, {"accent", "ú", "u"},
};

const SpanishModel* ModelOf(const Candidate& candidate) {
    if (candidate.record.size() < 2) return nullptr;
    return FindModelRow(SpanishModels(), static_cast<unsigned char>(candidate.record[1]));
}

} // namespace

std::vector<Candidate> SpanishPlugin::Candidates(const Paradigm& verb) const {
    static const std::vector<const SpanishModel*> models = ModelsInOrder();
    const std::string infinitive = Utf8ToInternal(verb.infinitive);
    // A verb whose forms lack stem changes gets only the models that make those changes.
    const std::set<std::string> lacked = Lacked(verb);
    std::vector<Candidate> candidates;
    for (const SpanishModel* model : models) {
        // A model whose ending the verb lacks cannot give its forms.
        if (!std::string_view(infinitive).ends_with(model->ending.View())) continue;
        if (!lacked.empty() && StemChanges(*model) != lacked) continue;
        std::string record;
        record += static_cast<char>(kModelTag);
        record += static_cast<char>(model->model);
        candidates.push_back({record, "model " + std::to_string(model->model)});
    }
    return candidates;
}

bool SpanishPlugin::LacksChange(const Paradigm& verb, const Candidate& candidate,
                                const ParadigmCell& source, std::string_view ours) const {
    const SpanishModel* model = ModelOf(candidate);
    if (!model || source.lacks.empty()) return false;
    const std::set<std::string> lacked(source.lacks.begin(), source.lacks.end());
    if (StemChanges(*model) != lacked) return false;
    // The changed vowel stands where the infinitive's stem has it: within the stem.
    const std::string_view ending = model->ending.View();
    const std::string infinitive = Utf8ToInternal(verb.infinitive);
    if (!std::string_view(infinitive).ends_with(ending)) return false;
    const std::size_t stem =
        InternalToUtf8(std::string_view(infinitive).substr(0, infinitive.size() - ending.size()))
            .size();
    // The source's form must be ours with one of the changes undone, nothing else.
    for (const std::string& name : source.lacks) {
        for (const auto& [change, changed, unchanged] : kUndo) {
            if (name != change) continue;
            for (std::size_t at = ours.find(changed); at != std::string_view::npos && at < stem;
                 at = ours.find(changed, at + 1)) {
                std::string undone(ours.substr(0, at));
                undone += unchanged;
                undone += ours.substr(at + changed.size());
                if (undone == source.form) return true;
            }
        }
    }
    return false;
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
