#pragma once
// Where synthesised speech goes: the sound card, or a buffer in tests. Used from one thread
// at a time.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace ov {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // 16-bit mono samples at the rate; false with a reason when there is no device.
    virtual bool open(int sampleRate, QString* error) = 0;
    // Blocks while the device's buffer is full; false when the device went away.
    virtual bool write(const std::int16_t* samples, std::size_t count) = 0;
    // Drops what is queued, so that a stopped text goes silent at once.
    virtual void flush() = 0;
    // Waits until what is queued has been played.
    virtual void drain() = 0;
    virtual void close() = 0;
};

} // namespace ov
