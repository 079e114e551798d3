#include "tools/conjugation/Plugins.h"

#include "tools/conjugation/fr/FrenchSource.h"

namespace ov::conjgen {

const LanguagePlugin* FindPlugin(LanguageCode language) {
    // One case per language.
    switch (language) {
    default:
        return nullptr;
    }
}

std::span<const VerbisteTense> FindVerbisteLayout(LanguageCode language) {
    // One case per verbiste language.
    switch (language) {
    case kFrench:
        return kFrenchVerbisteLayout;
    default:
        return {};
    }
}

} // namespace ov::conjgen
