#pragma once
// Builds a form index (FormIndex) in memory and writes it: the forms of each verb, the
// tense names in each label language and the person labels.

#include "engine/Language.h"
#include "engine/Status.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ov {

class FormIndexWriter {
public:
    explicit FormIndexWriter(LanguageCode language) : language_(language) {}

    // Files the form (Windows-1252) under its folded key as a reading of the verb. A form
    // that is empty, "-" or longer than 99 bytes is not filed; a reading given twice is
    // kept once.
    void Add(std::string_view form, std::string_view verb, int tense, int person);
    // The first label given for a place is kept.
    void SetTenseLabel(LanguageCode labels, int tense, std::string_view text);
    void SetPersonLabel(int tense, int person, std::string_view text);

    std::size_t FormCount() const { return forms_.size(); }
    std::size_t VerbCount() const { return verbs_.size(); }
    std::vector<std::uint8_t> Bytes() const;
    Status Save(const std::string& path) const;

private:
    struct Reading {
        std::uint32_t verb;
        std::uint8_t tense;
        std::uint8_t person;
        auto operator<=>(const Reading&) const = default;
    };

    LanguageCode language_;
    std::vector<std::string> verbs_;
    std::map<std::string, std::uint32_t, std::less<>> verbNumbers_;
    std::map<std::string, std::vector<Reading>, std::less<>> forms_;
    // (label language, tense, person) to text; label language 0 holds the person labels.
    std::map<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>, std::string> labels_;
};

} // namespace ov
