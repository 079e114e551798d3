/*
 * Gathers forms, verbs and labels in memory and writes them in the layout FormIndex::FromBytes
 * checks. Forms are kept in a map ordered by folded key, so Bytes emits them in ascending byte
 * order, which the reader's binary search requires. Verbs are numbered in the order first seen,
 * and readings refer to those numbers. Bytes interns every string into one pool and writes the
 * header, the sections and the pool in the reader's order; Save writes that result atomically.
 */
#include "engine/FormIndexWriter.h"

#include "engine/FileIo.h"
#include "engine/FormIndex.h"

#include <algorithm>

namespace ov {

namespace {

// Longer forms are no words anybody types; the reader's own limit is the pool.
constexpr std::size_t kMaxFormBytes = 99;

// Little-endian, the order ReadU32 reads.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

// Keys and verbs with a zero byte are refused because pool strings end at the first zero. Tense
// and person are cut to one byte each. A verb is numbered on first sight, and a repeated reading
// under the same key is dropped by linear search.
void FormIndexWriter::Add(std::string_view form, std::string_view verb, int tense, int person) {
    const std::string key = FormIndex::FoldKey(form);
    if (key.empty() || key == "-" || key.size() > kMaxFormBytes || verb.empty() ||
        key.find('\0') != std::string::npos || verb.find('\0') != std::string_view::npos)
        return;
    auto number = verbNumbers_.find(verb);
    if (number == verbNumbers_.end()) {
        number = verbNumbers_.emplace(std::string(verb), static_cast<std::uint32_t>(verbs_.size()))
                     .first;
        verbs_.emplace_back(verb);
    }
    std::vector<Reading>& readings = forms_[key];
    const Reading reading{number->second, static_cast<std::uint8_t>(tense),
                          static_cast<std::uint8_t>(person)};
    if (std::find(readings.begin(), readings.end(), reading) == readings.end())
        readings.push_back(reading);
}

// try_emplace keeps the first text for a place; empty text is ignored, so an empty Label result
// always means absent.
void FormIndexWriter::SetTenseLabel(LanguageCode labels, int tense, std::string_view text) {
    if (!text.empty())
        labels_.try_emplace(
            {static_cast<std::uint8_t>(labels), static_cast<std::uint8_t>(tense), 0}, text);
}

void FormIndexWriter::SetPersonLabel(int tense, int person, std::string_view text) {
    if (!text.empty())
        labels_.try_emplace(
            {0, static_cast<std::uint8_t>(tense), static_cast<std::uint8_t>(person)}, text);
}

// Pool strings are not shared: each verb, key and label gets its own copy, at the offset where it
// was appended. A form's first reading is the running total: a form with 2 readings starts at 0
// and the next at 2.
std::vector<std::uint8_t> FormIndexWriter::Bytes() const {
    std::string pool;
    auto intern = [&pool](std::string_view text) {
        const auto offset = static_cast<std::uint32_t>(pool.size());
        pool.append(text);
        pool.push_back('\0');
        return offset;
    };
    std::vector<std::uint8_t> verbs, forms, readings, labels;
    for (const std::string& verb : verbs_)
        PutU32(verbs, intern(verb));
    std::uint32_t readingCount = 0;
    for (const auto& [key, list] : forms_) {
        PutU32(forms, intern(key));
        PutU32(forms, readingCount);
        for (const Reading& r : list) {
            PutU32(readings, r.verb);
            readings.insert(readings.end(), {r.tense, r.person, 0, 0});
        }
        readingCount += static_cast<std::uint32_t>(list.size());
    }
    for (const auto& [where, text] : labels_) {
        const auto& [language, tense, person] = where;
        labels.insert(labels.end(), {language, tense, person, 0});
        PutU32(labels, intern(text));
    }
    // The reader refuses an empty pool, so an index with nothing in it still gets one zero byte.
    if (pool.empty()) pool.push_back('\0');

    // The header's fields follow the magic in the order FromBytes reads them.
    std::vector<std::uint8_t> out(kFormIndexMagic, kFormIndexMagic + sizeof kFormIndexMagic);
    for (std::uint32_t value :
         {kFormIndexVersion, std::uint32_t{language_}, static_cast<std::uint32_t>(verbs_.size()),
          static_cast<std::uint32_t>(forms_.size()), readingCount,
          static_cast<std::uint32_t>(labels_.size()), static_cast<std::uint32_t>(pool.size())})
        PutU32(out, value);
    for (const auto* part : {&verbs, &forms, &readings, &labels})
        out.insert(out.end(), part->begin(), part->end());
    out.insert(out.end(), pool.begin(), pool.end());
    return out;
}

Status FormIndexWriter::Save(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = Bytes();
    return WriteFileAtomically(path, bytes);
}

} // namespace ov
