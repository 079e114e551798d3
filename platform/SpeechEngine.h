#pragma once
// A text-to-speech engine as the speech service sees it: a list of voices, each with a
// stable name and a language tag, and speaking that returns at once.

#include <QObject>
#include <QString>

#include <vector>

namespace ov {

struct EngineVoice {
    QString name;       // shown and stored; the same from one run to the next
    QString identifier; // what the engine selects the voice by
    QString language;   // BCP 47 tag such as "en-gb" or "pt-br"
};

enum class SpeechProblem {
    NoAudioDevice, // nothing can be played on this computer
    VoiceFailed,   // the voice could not be loaded
};

class SpeechEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SpeechEngine() override = default;

    // The voices in the engine's order; empty when the engine cannot be used.
    virtual std::vector<EngineVoice> listVoices() = 0;
    // Starts speaking in the background and returns; what is being spoken stops first.
    virtual void speak(const EngineVoice& voice, const QString& text) = 0;
    virtual void stop() = 0;
    // A text is waiting or being synthesised.
    virtual bool busy() const = 0;

Q_SIGNALS:
    // The text was spoken to its end (completed) or was stopped or failed.
    void finished(bool completed);
    void failed(ov::SpeechProblem problem, const QString& detail);
};

} // namespace ov
