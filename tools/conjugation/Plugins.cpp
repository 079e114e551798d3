#include "tools/conjugation/Plugins.h"

#include "tools/conjugation/fr/FrenchSource.h"
#include "tools/conjugation/it/ItalianPlugin.h"

namespace ov::conjgen {

const LanguagePlugin* FindPlugin(LanguageCode language) {
    static const ItalianPlugin italian;
    // One case per language.
    switch (language) {
    case kItalian:
        return &italian;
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
