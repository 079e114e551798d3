#include "tools/conjugation/Plugins.h"

#include "tools/conjugation/es/SpanishPlugin.h"
#include "tools/conjugation/fr/FrenchPlugin.h"
#include "tools/conjugation/fr/FrenchSource.h"

namespace ov::conjgen {

const LanguagePlugin* FindPlugin(LanguageCode language) {
    // One case per language.
    static const FrenchPlugin french;
    static const SpanishPlugin spanish;
    switch (language) {
    case kFrench:
        return &french;
    case kSpanish:
        return &spanish;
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
