#pragma once
// A speech engine that only records: its voices are given, what it is asked to speak is
// kept, and it finishes when the test says so.

#include "platform/AudioSink.h"
#include "platform/SpeechEngine.h"

#include <functional>
#include <memory>
#include <vector>

namespace ov::test {

class FakeSpeechEngine : public SpeechEngine {
public:
    explicit FakeSpeechEngine(std::vector<EngineVoice> voices) : voices_(std::move(voices)) {}

    std::vector<EngineVoice> listVoices() override {
        ++listed;
        if (onList) onList();
        return voices_;
    }
    void speak(const EngineVoice& voice, const QString& text) override {
        spoken.push_back({voice.name, text});
        if (onSpeak) onSpeak();
        busy_ = true;
    }
    void stop() override { busy_ = false; }
    bool busy() const override { return busy_; }

    void finish(bool completed = true) {
        busy_ = false;
        Q_EMIT finished(completed);
    }

    struct Spoken {
        QString voice;
        QString text;
    };
    std::vector<Spoken> spoken;
    int listed = 0;
    std::function<void()> onList;
    std::function<void()> onSpeak;

private:
    std::vector<EngineVoice> voices_;
    bool busy_ = false;
};

inline EngineVoice voice(const char* name, const char* tag) {
    return EngineVoice{QString::fromUtf8(name), QString::fromUtf8(name), QString::fromUtf8(tag)};
}

// Collects the samples instead of playing them; failOpen stands for a computer without a
// sound card.
class BufferSink : public AudioSink {
public:
    struct Record {
        std::vector<std::int16_t> samples;
        int opened = 0;
        int flushed = 0;
    };
    BufferSink(std::shared_ptr<Record> record, bool failOpen)
        : record_(std::move(record)), failOpen_(failOpen) {}

    bool open(int, QString* error) override {
        if (failOpen_) {
            *error = QStringLiteral("no sound card");
            return false;
        }
        ++record_->opened;
        return true;
    }
    bool write(const std::int16_t* samples, std::size_t count) override {
        record_->samples.insert(record_->samples.end(), samples, samples + count);
        return true;
    }
    void flush() override { ++record_->flushed; }
    void drain() override {}
    void close() override {}

private:
    std::shared_ptr<Record> record_;
    bool failOpen_;
};

} // namespace ov::test
