#pragma once
// Which verbs a word is a form of: the index that the build makes from every form the
// conjugators produce (build/bin/conjugators/LANGUAGE.ovf), read into memory whole and
// searched by binary search on the folded form. The layout is in docs/FORMAT.md.

#include "engine/Language.h"
#include "engine/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

inline constexpr char kFormIndexMagic[4] = {'O', 'V', 'F', 'I'};
inline constexpr std::uint32_t kFormIndexVersion = 1;
// The fixed header: magic, then version, language, verbs, forms, readings, labels and the
// size of the text pool, each four bytes.
inline constexpr std::size_t kFormIndexHeaderSize = 32;

// One way of reading a form: the verb's infinitive, its tense and person as the language's
// conjugator numbers them (person 0: a form outside the person grid, such as a participle).
struct FormReading {
    std::string_view verb;
    int tense = 0;
    int person = 0;
};

class FormIndex {
public:
    FormIndex() = default;

    // Checks the whole layout before anything is used; a failure says what is wrong.
    static Result<FormIndex> FromBytes(std::vector<std::uint8_t> bytes);
    static Result<FormIndex> Read(const std::string& path);

    LanguageCode Language() const { return language_; }
    std::size_t VerbCount() const { return verbCount_; }
    std::size_t FormCount() const { return formCount_; }
    bool Empty() const { return formCount_ == 0; }

    // Every reading of the word (Windows-1252, folded here; blanks around it ignored), in the
    // order the index was built: by verb, then tense and person. Empty when unknown.
    std::vector<FormReading> Find(std::string_view word) const;

    // The tense's name in the label language; the English name when that language has none;
    // empty when the index has neither.
    std::string_view TenseLabel(LanguageCode labels, int tense) const;
    // The pronoun or description of a person; empty when none.
    std::string_view PersonLabel(int tense, int person) const;

    // The folded key under which a word is filed: case and accents folded, blanks around it
    // dropped, runs of blanks as one space.
    static std::string FoldKey(std::string_view word);

private:
    std::string_view PoolText(std::uint32_t offset) const;
    std::uint32_t U32(std::size_t at) const;
    std::string_view Label(unsigned labelLanguage, int tense, int person) const;

    std::vector<std::uint8_t> bytes_;
    LanguageCode language_ = 0;
    std::uint32_t verbCount_ = 0;
    std::uint32_t formCount_ = 0;
    std::uint32_t readingCount_ = 0;
    std::uint32_t labelCount_ = 0;
    std::size_t verbsAt_ = 0;
    std::size_t formsAt_ = 0;
    std::size_t readingsAt_ = 0;
    std::size_t labelsAt_ = 0;
    std::size_t poolAt_ = 0;
    std::size_t poolSize_ = 0;
};

} // namespace ov
