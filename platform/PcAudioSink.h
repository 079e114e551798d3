#pragma once
// The computer's default sound output through pcaudiolib, which picks PulseAudio, ALSA or
// OSS, whichever answers.

#include "platform/AudioSink.h"

struct audio_object;

namespace ov {

class PcAudioSink : public AudioSink {
public:
    PcAudioSink() = default;
    ~PcAudioSink() override;
    PcAudioSink(const PcAudioSink&) = delete;
    PcAudioSink& operator=(const PcAudioSink&) = delete;

    bool open(int sampleRate, QString* error) override;
    bool write(const std::int16_t* samples, std::size_t count) override;
    void flush() override;
    void drain() override;
    void close() override;

private:
    audio_object* device_ = nullptr;
    bool open_ = false;
};

} // namespace ov
