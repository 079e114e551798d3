/*
 * Plays mono signed 16-bit little-endian samples through a pcaudiolib device that is created on
 * the first open and kept across close and reopen. A failed open destroys the device, so the next
 * open searches again. Until open succeeds, write returns false and flush and drain do nothing.
 */
#include "platform/PcAudioSink.h"

#include <pcaudiolib/audio.h>

namespace ov {

PcAudioSink::~PcAudioSink() {
    close();
    // Closed first, then the device is freed; it survives close alone so that a reopen reuses it.
    if (device_) audio_object_destroy(device_);
}

bool PcAudioSink::open(int sampleRate, QString* error) {
    if (open_) return true;
    if (!device_) device_ = create_audio_device_object(nullptr, "Orvanda", "Speech");
    if (!device_) {
        if (error) *error = QStringLiteral("no sound output was found");
        return false;
    }
    const int status =
        audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE, std::uint32_t(sampleRate), 1);
    if (status != 0) {
        if (error) *error = QString::fromLocal8Bit(audio_object_strerror(device_, status));
        // A device that failed once is asked afresh next time: it may have been plugged in.
        audio_object_destroy(device_);
        device_ = nullptr;
        return false;
    }
    open_ = true;
    return true;
}

bool PcAudioSink::write(const std::int16_t* samples, std::size_t count) {
    // count is in samples but the library takes bytes: 512 samples go out as 1024 bytes. Any
    // nonzero status counts as failure.
    return open_ && audio_object_write(device_, samples, count * sizeof(std::int16_t)) == 0;
}

void PcAudioSink::flush() {
    if (open_) audio_object_flush(device_);
}

void PcAudioSink::drain() {
    if (open_) audio_object_drain(device_);
}

void PcAudioSink::close() {
    if (!open_) return;
    audio_object_close(device_);
    open_ = false;
}

} // namespace ov
