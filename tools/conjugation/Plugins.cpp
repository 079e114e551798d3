#include "tools/conjugation/Plugins.h"

#include "tools/conjugation/fr/FrenchPlugin.h"
#include "tools/conjugation/fr/FrenchSource.h"
#include "tools/conjugation/pt/PortuguesePlugin.h"

namespace ov::conjgen {

const LanguagePlugin* FindPlugin(LanguageCode language) {
    // One case per language.
    static const FrenchPlugin french;
    static const PortuguesePlugin portuguese;
    switch (language) {
    case kFrench:
        return &french;
    case kPortuguese:
        return &portuguese;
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
