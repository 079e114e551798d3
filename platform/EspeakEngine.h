#pragma once
// Speech on espeak-ng. A worker thread synthesises the text and writes the samples to an
// audio sink, so that speaking never holds up the window; a new text or stop() interrupts
// the one being spoken. The sink is the sound card unless a test gives another.

#include "platform/AudioSink.h"
#include "platform/SpeechEngine.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace ov {

class EspeakEngine : public SpeechEngine {
    Q_OBJECT

public:
    using SinkFactory = std::function<std::unique_ptr<AudioSink>()>;

    // Without a factory the speech goes to the default sound output. dataPath is the
    // folder holding espeak-ng-data; empty means the system's.
    explicit EspeakEngine(SinkFactory sinks = {}, const QString& dataPath = {},
                          QObject* parent = nullptr);
    ~EspeakEngine() override;

    std::vector<EngineVoice> listVoices() override;
    void speak(const EngineVoice& voice, const QString& text) override;
    void stop() override;
    bool busy() const override { return busy_; }

    // The voice name shown for an espeak-ng voice name: "English (America)" reads
    // "English, America", so that the menu's own language suffix stays the only bracket.
    static QString voiceName(const QString& espeakName);

private:
    friend struct EspeakCallback;

    struct Job {
        QString identifier;
        QString text;
    };

    void run();
    // Synthesises one job into the sink; false when it was stopped or failed.
    bool speakJob(const Job& job);
    int onSamples(const short* samples, int count);
    void closeSinkWhenPlayed(std::unique_lock<std::mutex>& lock);
    void report(std::function<void()> signal);

    SinkFactory sinkFactory_;
    std::unique_ptr<AudioSink> sink_;
    QByteArray dataPath_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    bool quit_ = false;
    bool inJob_ = false;
    std::atomic<bool> interrupt_{false};
    std::atomic<bool> busy_{false};

    // Worker only, except playsUntil_ which is read under the mutex.
    bool sinkOpen_ = false;
    bool sinkFailed_ = false;
    QString currentVoice_;
    int sampleRate_ = 0;
    std::chrono::steady_clock::time_point clock_;
    long long queuedSamples_ = 0;
    std::chrono::steady_clock::time_point playsUntil_;

    std::thread worker_;
};

} // namespace ov
