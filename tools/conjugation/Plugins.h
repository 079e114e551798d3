#pragma once
// The languages the data generator knows: their plug-ins and, for the verbiste languages,
// where the templates' tenses go.

#include "engine/Language.h"
#include "tools/conjugation/LanguagePlugin.h"
#include "tools/conjugation/VerbisteReader.h"

#include <span>

namespace ov::conjgen {

// nullptr when the language has no plug-in.
const LanguagePlugin* FindPlugin(LanguageCode language);

// Empty when the language has no verbiste source.
std::span<const VerbisteTense> FindVerbisteLayout(LanguageCode language);

} // namespace ov::conjgen
