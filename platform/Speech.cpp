/*
 * Lists the engine's voices for six languages, picks one per language from the voice settings, and
 * passes normalised text to the engine. A crash guard stores Speechless as 1 and syncs it before
 * engine work that might crash (listing voices, speaking), then stores 0 when that work ends. A
 * run that finds the 1 left behind keeps speech off. speaker_ records the voice last started, and
 * the engine's signals release the guard or report failures.
 */
#include "platform/Speech.h"

#include "platform/Settings.h"

#include <QtDebug>

namespace ov {

namespace {

struct TagLanguage {
    const char* tag;
    LanguageCode code;
};
constexpr TagLanguage kTagLanguages[] = {
    {"en", kEnglish}, {"fr", kFrench},  {"es", kSpanish},
    {"de", kGerman},  {"it", kItalian}, {"pt", kPortuguese},
};

struct Abbreviation {
    LanguageCode language;
    const char* written;
    const char* spoken;
};
// Replaced in this order, every occurrence.
constexpr Abbreviation kAbbreviations[] = {
    {kEnglish, "sth.", "something"}, {kEnglish, "s.o.", "someone"},
    {kEnglish, "o.s.", "oneself"},   {kEnglish, "etc.", "et cetera"},
    {kFrench, "qqn.", "quelqu'un"},  {kFrench, "qqch.", "quelque chose"},
    {kFrench, "etc.", "et cetera"},
};

Setting voiceSetting(LanguageCode language) {
    switch (language) {
    case kFrench:
        return Setting::FrenchVoice;
    case kSpanish:
        return Setting::SpanishVoice;
    case kGerman:
        return Setting::GermanVoice;
    case kItalian:
        return Setting::ItalianVoice;
    case kPortuguese:
        return Setting::PortugueseVoice;
    default:
        return Setting::EnglishVoice;
    }
}

} // namespace

LanguageCode speechLanguageOfTag(const QString& tag) {
    // Only the primary subtag counts: "pt-br" and "pt_BR" both give "pt", Portuguese, while
    // "zh-CN" gives kNeutral.
    const QString primary = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    for (const TagLanguage& t : kTagLanguages)
        if (primary == QLatin1String(t.tag)) return t.code;
    return kNeutral;
}

QString normaliseForSpeech(QString text, LanguageCode language) {
    for (const Abbreviation& a : kAbbreviations)
        if (a.language == language)
            text.replace(QString::fromUtf8(a.written), QString::fromUtf8(a.spoken));
    return text;
}

Speech::Speech(Settings& settings, std::unique_ptr<SpeechEngine> engine, QObject* parent)
    : QObject(parent), settings_(settings), engine_(std::move(engine)) {
    // Connected before the guard is entered, so a finish arriving at any later point can release
    // it.
    connect(engine_.get(), &SpeechEngine::finished, this, [this] {
        // A newer text may already be under way; the guard stays until it is done too.
        if (!engine_->busy()) leaveGuard();
    });
    connect(engine_.get(), &SpeechEngine::failed, this,
            [this](SpeechProblem problem, const QString& detail) {
                // Forgetting the failed voice as speaker means a later selectVoice of that index
                // stores the choice again.
                if (problem == SpeechProblem::VoiceFailed) speaker_ = -1;
                Q_EMIT this->problem(problem, detail);
            });
    // With the guard refused, voices_ stays empty, so every language has no voice and speak
    // returns NoVoice.
    if (!enterGuard()) {
        qWarning("Speech is off: a speech engine stopped the program before. The reset "
                 "command turns it on again at the next start.");
        return;
    }
    for (EngineVoice& v : engine_->listVoices()) {
        const LanguageCode language = speechLanguageOfTag(v.language);
        if (language == kNeutral) continue;
        // Checked after unusable voices are skipped, so only voices of the six languages count
        // toward the 31.
        if (voices_.size() >= std::size_t(kMaxVoices)) break;
        voices_.push_back(SpeechVoice{std::move(v), language});
    }
    leaveGuard();
}

Speech::~Speech() {
    // Stopped on purpose: no crash to remember.
    engine_->stop();
    engine_.reset();
    leaveGuard();
}

LanguageCode Speech::languageOf(int index) const {
    return index >= 0 && index < int(voices_.size()) ? voices_[std::size_t(index)].language
                                                     : LanguageCode(kNeutral);
}

bool Speech::hasVoice(LanguageCode language) const {
    return voiceFor(language) >= 0;
}

int Speech::voiceFor(LanguageCode language) const {
    if (language == kNeutral) return -1;
    const QString chosen = settings_.text(voiceSetting(language));
    int first = -1;
    for (int i = 0; i < int(voices_.size()); ++i) {
        const SpeechVoice& v = voices_[std::size_t(i)];
        if (v.language != language) continue;
        if (first < 0) first = i;
        // With voices [English A, French B, English C] and English Voice set to "C" this returns
        // 2; when the setting is empty or names no listed voice, it returns 0.
        if (!chosen.isEmpty() && v.voice.name == chosen) return i;
    }
    return first;
}

bool Speech::selectVoice(int index) {
    const LanguageCode language = languageOf(index);
    if (language == kNeutral) return false;
    // Nothing is stored when the index is the voice last started.
    if (index == speaker_) return true;
    settings_.setText(voiceSetting(language), voices_[std::size_t(index)].voice.name);
    // The next text of that language takes the new voice.
    if (languageOf(speaker_) == language) speaker_ = -1;
    return true;
}

Speech::Result Speech::speak(const QString& text, LanguageCode language) {
    const int voice = voiceFor(language);
    if (voice < 0) return Result::NoVoice;
    const QString spoken = normaliseForSpeech(text, language).trimmed();
    if (spoken.isEmpty()) return Result::Nothing;
    // Entered only after the cheap checks, so a text with no voice or nothing to say never touches
    // the setting.
    if (!enterGuard()) return Result::Guarded;
    speaker_ = voice;
    engine_->speak(voices_[std::size_t(voice)].voice, spoken);
    return Result::Started;
}

void Speech::stop() {
    engine_->stop();
    // If the engine is still busy after stop, the finished signal releases the guard later.
    if (!engine_->busy()) leaveGuard();
}

bool Speech::enterGuard() {
    if (guardHeld_) return true;
    // A 1 found here means an earlier run never cleared it.
    if (settings_.number(Setting::Speechless) != 0) return false;
    settings_.setNumber(Setting::Speechless, 1);
    // On disk before the engine runs, or a crash would leave nothing to find.
    if (const QString problem = settings_.sync(); !problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    guardHeld_ = true;
    return true;
}

void Speech::leaveGuard() {
    if (!guardHeld_) return;
    guardHeld_ = false;
    settings_.setNumber(Setting::Speechless, 0);
    settings_.sync();
}

} // namespace ov
