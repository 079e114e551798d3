// libFuzzer target: the input is a conjugation data file as stored (scrambled). Every
// conjugator of the factory loads it, selects a few verbs (fixed ones, the file's first
// keys, a string from the input's tail) and answers every tense and person, the labels
// and the other forms. Any crash, sanitizer report or time-out is a fault: data files are
// outside input.

#include "conjugation/ConjugatorFactory.h"
#include "conjugation/DataFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace ov;

volatile std::size_t gSink = 0;

void Touch(const TextBuffer& t) {
    gSink = gSink + t.Size() + t.Back();
}

const std::string& FilePath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/orvanda-fuzz-" +
               std::to_string(::getpid()) + ".ovt";
    }();
    return path;
}

bool WriteFile(const std::uint8_t* data, std::size_t size) {
    std::remove(FilePath().c_str());
    std::FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// The first keys of the file, read as the format says and without the reader's checks,
// so that the verbs asked for are the ones the file holds.
std::vector<std::string> FirstKeys(const std::uint8_t* data, std::size_t size) {
    std::string plain = Scrambled({reinterpret_cast<const char*>(data), size});
    std::vector<std::string> keys;
    std::size_t pos = 0;
    for (int entry = 0; entry < 4 && pos < plain.size(); ++entry) {
        std::size_t length = static_cast<unsigned char>(plain[pos]);
        if (pos + 1 + length > plain.size()) break;
        keys.push_back(plain.substr(pos + 1, length));
        pos += 1 + length;
        if (pos >= plain.size()) break;
        pos += 1 + static_cast<unsigned char>(plain[pos]);
    }
    return keys;
}

void Exercise(Conjugator& c, LanguageCode language, const std::string& verb) {
    if (c.SetVerb(verb) != kConjOk) return;
    OutputText out;
    const int tenses = c.TenseCount();
    for (int tense = 0; tense <= tenses + 4; ++tense) {
        for (LanguageCode labels : {LanguageCode{kEnglish}, language, LanguageCode{kNeutral}}) {
            c.TenseName(labels, tense, out);
            Touch(out);
        }
        const int persons = c.PersonCount(tense);
        for (int person = 0; person <= persons + 1; ++person) {
            c.PersonLabel(tense, person, out);
            Touch(out);
            c.Conjugate(tense, person, out);
            Touch(out);
        }
    }
    for (LanguageCode labels : {LanguageCode{kEnglish}, language}) {
        c.OtherForms(labels, out);
        Touch(out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> verbs = {"parler",
                                      "aller",
                                      "avoir",
                                      "hablar",
                                      "essere",
                                      "an\xA5"
                                      "fangen",
                                      "anfangen",
                                      "\x9F"
                                      "bersetzen",
                                      "+",
                                      "be",
                                      "have",
                                      "can",
                                      "falar",
                                      "p\x99r", // pôr
                                      "x"};
    for (std::string& key : FirstKeys(data, size))
        verbs.push_back(std::move(key));
    // A string from the input's tail: a verb that may or may not be a key.
    if (size > 0) {
        std::size_t length = data[size - 1] % 24;
        if (length < size)
            verbs.emplace_back(reinterpret_cast<const char*>(data + size - 1 - length), length);
    }
    const bool fromFile = size > 0 && (data[0] & 1) && WriteFile(data, size);
    for (LanguageCode language = kEnglish; language <= kPortuguese; ++language) {
        std::unique_ptr<Conjugator> c = CreateConjugator(language);
        if (!c) continue;
        const int loaded = fromFile ? c->Load(FilePath()) : c->LoadImage({data, size});
        if (loaded != kConjOk) continue;
        for (const std::string& verb : verbs)
            Exercise(*c, language, verb);
        c->FreeData();
    }
    if (fromFile) std::remove(FilePath().c_str());
    return 0;
}
