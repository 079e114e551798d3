#pragma once
// The speech service: the voices of the six languages, one chosen voice per language kept
// in the settings, and a guard that turns speech off for good after an engine crashed.

#include "engine/Language.h"
#include "platform/SpeechEngine.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace ov {

class Settings;

struct SpeechVoice {
    EngineVoice voice;
    LanguageCode language;
};

// The language of a voice's tag ("pt-br" is Portuguese); 0 for a language not spoken here.
LanguageCode speechLanguageOfTag(const QString& tag);

// The dictionary's abbreviations written out ("sth." becomes "something"), so that the
// voice reads what the reader would.
QString normaliseForSpeech(QString text, LanguageCode language);

class Speech : public QObject {
    Q_OBJECT

public:
    // The menu holds at most this many voices (commands 5017-5047).
    static constexpr int kMaxVoices = 31;

    // Lists the engine's voices under the crash guard; none while the guard is set.
    Speech(Settings& settings, std::unique_ptr<SpeechEngine> engine, QObject* parent = nullptr);
    ~Speech() override;

    const std::vector<SpeechVoice>& voices() const { return voices_; }
    bool hasVoice(LanguageCode language) const;
    // The voice that speaks the language: the chosen one, else the language's first; -1.
    int voiceFor(LanguageCode language) const;
    bool isChosen(int index) const { return index >= 0 && voiceFor(languageOf(index)) == index; }

    // Makes the voice its language's choice and stores it; false for an index out of range.
    bool selectVoice(int index);

    enum class Result {
        Started,
        NoVoice, // no voice speaks the language: the caller explains
        Nothing, // nothing left to read once normalised
        Guarded, // an engine crashed in an earlier run: speech stays off
    };
    // Starts reading the text aloud and returns at once; what was being read stops.
    Result speak(const QString& text, LanguageCode language);
    void stop();

    SpeechEngine& engine() { return *engine_; }

Q_SIGNALS:
    // The text could not be spoken (no sound output, a voice that does not load).
    void problem(ov::SpeechProblem problem, const QString& detail);

private:
    LanguageCode languageOf(int index) const;
    // The crash guard: false when "Speechless" is set; otherwise sets it until leaveGuard.
    bool enterGuard();
    void leaveGuard();

    Settings& settings_;
    std::unique_ptr<SpeechEngine> engine_;
    std::vector<SpeechVoice> voices_;
    int speaker_ = -1; // the voice that spoke last; -1 none
    bool guardHeld_ = false;
};

} // namespace ov
