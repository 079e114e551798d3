/*
 * Speaks text through espeak-ng on one worker thread per engine. speak() and stop() only change
 * the shared job, busy and interrupt state under mutex_ and wake the worker. run() takes the job
 * and releases the lock, and speakJob() synthesises it under the process-wide espeak lock.
 * espeak-ng hands the samples to onSamples(), which writes them to the sink and pushes playsUntil_
 * forward. Between jobs, closeSinkWhenPlayed() keeps the device open until that time has passed,
 * then drains and closes it. Results go back to the engine's thread as queued Qt signals.
 */
#include "platform/EspeakEngine.h"

#include "platform/PcAudioSink.h"

#include <espeak-ng/speak_lib.h>

#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace ov {

using Clock = std::chrono::steady_clock;

// espeak-ng calls back with the samples of the text being synthesised, on the worker.
struct EspeakCallback {
    // Set by speakJob only around espeak_Synth, so the callback reaches the engine that is
    // synthesising; with no engine set it returns 1, which makes espeak-ng abandon the synthesis.
    static thread_local EspeakEngine* engine;
    static int samples(short* wav, int count, espeak_EVENT*) {
        return engine ? engine->onSamples(wav, count) : 1;
    }
};
thread_local EspeakEngine* EspeakCallback::engine = nullptr;

namespace {

// espeak-ng keeps its state in globals: one caller at a time, one start per process.
std::mutex& espeakMutex() {
    static std::mutex m;
    return m;
}

// 0 means espeak_Initialize has not been tried yet; the result is kept, so a failure is not
// retried and every later caller gets -1 at once.
int g_sampleRate = 0; // under espeakMutex; -1 when espeak-ng cannot start

// Caller holds espeakMutex.
int startedRate(const QByteArray& dataPath) {
    if (g_sampleRate == 0) {
        // espeak_Initialize returns the sample rate in Hz, or a value of 0 or less on failure; the
        // DONT_EXIT option keeps a failure from ending the process.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200,
                                           dataPath.isEmpty() ? nullptr : dataPath.constData(),
                                           espeakINITIALIZE_DONT_EXIT);
        g_sampleRate = rate > 0 ? rate : -1;
        if (rate > 0)
            espeak_SetSynthCallback(&EspeakCallback::samples);
        else
            qWarning("espeak-ng could not start; no voices");
    }
    return g_sampleRate;
}

// bare is the part of the first tag before any '-'. priority is the lowest priority byte found for
// that bare tag, and stays 99 when the list never names it.
struct Ranked {
    EngineVoice voice;
    QString bare;
    int priority;
};

// The dictionary's languages come first, in the order of their codes.
int languageRank(const QString& bare) {
    static const QStringList kOrder = {QStringLiteral("en"), QStringLiteral("fr"),
                                       QStringLiteral("es"), QStringLiteral("de"),
                                       QStringLiteral("it"), QStringLiteral("pt")};
    const qsizetype i = kOrder.indexOf(bare);
    // Languages not in the list all get rank 6, after "pt"; for example "nl" gets 6 and "fr" gets
    // 1.
    return i < 0 ? int(kOrder.size()) : int(i);
}

// A voice's languages are pairs of a priority byte and a tag, ending with a zero byte. The
// first is the voice's own; a lower priority for the bare language makes it that language's
// usual voice ("en-gb" before "en-029").
Ranked rank(const espeak_VOICE& v) {
    // A voice with languages "\x05en-gb\0\x02en\0\0" gets language "en-gb", bare "en" and priority
    // 2, taken from its second entry.
    Ranked r{EngineVoice{EspeakEngine::voiceName(QString::fromUtf8(v.name)),
                         QString::fromUtf8(v.identifier), QString()},
             QString(), 99};
    const char* p = v.languages;
    bool first = true;
    while (p && *p) {
        const int priority = static_cast<unsigned char>(*p);
        const QString tag = QString::fromUtf8(p + 1).toLower();
        if (first) {
            r.voice.language = tag;
            r.bare = tag.section(u'-', 0, 0);
            first = false;
        }
        if (tag == r.bare) r.priority = std::min(r.priority, priority);
        // Steps over the priority byte, the tag and the tag's terminating zero to reach the next
        // pair.
        p += 1 + std::strlen(p + 1) + 1;
    }
    return r;
}

} // namespace

EspeakEngine::EspeakEngine(SinkFactory sinks, const QString& dataPath, QObject* parent)
    : SpeechEngine(parent), sinkFactory_(std::move(sinks)), dataPath_(dataPath.toLocal8Bit()) {
    // The sink is made later, on the worker, the first time a job needs it.
    if (!sinkFactory_) sinkFactory_ = [] { return std::make_unique<PcAudioSink>(); };
    // Started last, once every member the worker reads is initialised.
    worker_ = std::thread([this] { run(); });
}

EspeakEngine::~EspeakEngine() {
    {
        const std::lock_guard lock(mutex_);
        // quit_ and interrupt_ together make onSamples abort a running synthesis, so the join
        // below does not wait for the whole text; the worker then flushes and closes the sink.
        quit_ = true;
        pending_.reset();
        interrupt_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

QString EspeakEngine::voiceName(const QString& espeakName) {
    QString name = espeakName;
    // "English_(America)" becomes "English (America)", open is 8, and the result is "English" + ",
    // " + "America". A name that begins with '(' keeps its brackets.
    name.replace(u'_', u' ');
    const qsizetype open = name.indexOf(u'(');
    if (open > 0 && name.endsWith(u')'))
        name = name.left(open).trimmed() + QStringLiteral(", ") +
               name.mid(open + 1, name.size() - open - 2).trimmed();
    return name.simplified();
}

std::vector<EngineVoice> EspeakEngine::listVoices() {
    std::vector<Ranked> ranked;
    {
        const std::lock_guard lock(espeakMutex());
        // No voices when espeak-ng cannot start; the lock is held only while espeak-ng's global
        // voice list is read.
        if (startedRate(dataPath_) < 0) return {};
        for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v)
            if ((*v)->languages && (*v)->languages[0]) ranked.push_back(rank(**v));
    }
    // Orders by language rank, then by bare code for unlisted languages, then by priority, then by
    // name.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.bare != b.bare) {
            const int ra = languageRank(a.bare), rb = languageRank(b.bare);
            return ra != rb ? ra < rb : a.bare < b.bare;
        }
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.voice.name < b.voice.name;
    });
    std::vector<EngineVoice> voices;
    voices.reserve(ranked.size());
    for (Ranked& r : ranked)
        voices.push_back(std::move(r.voice));
    return voices;
}

void EspeakEngine::speak(const EngineVoice& voice, const QString& text) {
    {
        const std::lock_guard lock(mutex_);
        // Only the newest text waits: an earlier pending job is dropped. busy_ is true before the
        // worker has even woken.
        pending_ = Job{voice.identifier, text};
        busy_ = true;
        // Set under the lock: the worker clears it when it takes the job.
        interrupt_ = true;
    }
    wake_.notify_all();
}

void EspeakEngine::stop() {
    {
        const std::lock_guard lock(mutex_);
        pending_.reset();
        // While a job runs, busy_ stays true; run() clears it once speakJob has returned.
        if (!inJob_) busy_ = false;
        interrupt_ = true;
    }
    wake_.notify_all();
}

void EspeakEngine::report(std::function<void()> signal) {
    // Signals go out on the engine's own thread, in order; none arrives once it is gone.
    QMetaObject::invokeMethod(this, std::move(signal), Qt::QueuedConnection);
}

void EspeakEngine::run() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (!pending_) {
            // Idle with the device still open: wait for the last sound to end, then close it.
            if (sinkOpen_) {
                closeSinkWhenPlayed(lock);
            } else {
                wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
            }
            continue;
        }
        const Job job = std::move(*pending_);
        pending_.reset();
        // Cleared while still locked, so any stop() or speak() after this point interrupts this
        // job.
        interrupt_ = false;
        inJob_ = true;
        // Unlocked during synthesis, so speak() and stop() never wait for it.
        lock.unlock();
        const bool completed = speakJob(job);
        lock.lock();
        inJob_ = false;
        // A job that came in during synthesis keeps busy_ true.
        if (!pending_) busy_ = false;
        // Sent for every job taken, after any failed signal; completed is false when the job was
        // stopped or failed.
        report([this, completed] { Q_EMIT finished(completed); });
    }
    if (sinkOpen_) {
        // On quit, unplayed sound is dropped.
        sink_->flush();
        sink_->close();
        sinkOpen_ = false;
    }
}

void EspeakEngine::closeSinkWhenPlayed(std::unique_lock<std::mutex>& lock) {
    // The sound of the last text may still be playing: keep the device until it has,
    // unless something new comes or the speech is stopped.
    const auto until = playsUntil_ + std::chrono::milliseconds(300);
    const bool woken = wake_.wait_until(
        lock, until, [this] { return quit_ || pending_.has_value() || interrupt_.load(); });
    // A new job without a stop keeps the device open; speakJob flushes the old sound itself.
    if (woken && !interrupt_) return;
    if (interrupt_) sink_->flush();
    interrupt_ = false;
    // Timed out: the estimated end has passed, so wait for the device to finish what it still
    // holds.
    if (!woken) sink_->drain();
    // After a stop that brought a new job, the device stays open for that job.
    if (!pending_ || quit_) {
        sink_->close();
        sinkOpen_ = false;
    }
}

bool EspeakEngine::speakJob(const Job& job) {
    // Held for the whole synthesis because espeak-ng's state is global: another engine's job or
    // voice list waits here.
    const std::lock_guard engineLock(espeakMutex());
    const int rate = startedRate(dataPath_);
    if (rate < 0) {
        report([this] {
            Q_EMIT failed(SpeechProblem::VoiceFailed, QStringLiteral("espeak-ng could not start"));
        });
        return false;
    }
    if (!sink_) sink_ = sinkFactory_();
    {
        const std::lock_guard lock(mutex_);
        if (sinkOpen_) {
            // Whatever still plays belongs to the text this one replaces.
            sink_->flush();
            // Playback time is counted again from now, because the old sound was dropped.
            clock_ = Clock::now();
            queuedSamples_ = 0;
        }
    }
    if (!sinkOpen_) {
        QString error;
        // The device opens at espeak-ng's own rate, so samples are written without conversion.
        if (!sink_->open(rate, &error)) {
            report([this, error] { Q_EMIT failed(SpeechProblem::NoAudioDevice, error); });
            return false;
        }
        const std::lock_guard lock(mutex_);
        sinkOpen_ = true;
        sampleRate_ = rate;
        clock_ = Clock::now();
        queuedSamples_ = 0;
    }
    // The voice is set only when it changes. After a failure currentVoice_ is cleared, so the next
    // job tries again.
    if (job.identifier != currentVoice_) {
        if (espeak_SetVoiceByName(job.identifier.toUtf8().constData()) != EE_OK) {
            currentVoice_.clear();
            report([this, id = job.identifier] { Q_EMIT failed(SpeechProblem::VoiceFailed, id); });
            return false;
        }
        currentVoice_ = job.identifier;
    }
    const QByteArray text = job.text.toUtf8();
    sinkFailed_ = false;
    EspeakCallback::engine = this;
    // The length counts the terminating zero; synthesis starts at character 0.
    const espeak_ERROR result = espeak_Synth(text.constData(), size_t(text.size()) + 1, 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    EspeakCallback::engine = nullptr;
    if (sinkFailed_) {
        const std::lock_guard lock(mutex_);
        // Closed so that the next job opens the device again.
        sink_->close();
        sinkOpen_ = false;
        report([this] {
            Q_EMIT failed(SpeechProblem::NoAudioDevice, QStringLiteral("the sound output stopped"));
        });
        return false;
    }
    if (interrupt_) {
        sink_->flush();
        const std::lock_guard lock(mutex_);
        clock_ = Clock::now();
        queuedSamples_ = 0;
        // playsUntil_ becomes now, so closeSinkWhenPlayed does not wait for sound that was
        // dropped.
        playsUntil_ = clock_;
        return false;
    }
    return result == EE_OK;
}

int EspeakEngine::onSamples(const short* samples, int count) {
    // Returning 1 makes espeak-ng stop synthesising; returning 0 lets it go on.
    if (interrupt_) return 1;
    if (!samples || count <= 0) return 0;
    if (!sink_->write(reinterpret_cast<const std::int16_t*>(samples), std::size_t(count))) {
        sinkFailed_ = true;
        return 1;
    }
    const std::lock_guard lock(mutex_);
    queuedSamples_ += count;
    // At 22050 Hz, 44100 queued samples give 2,000,000 µs, so playsUntil_ lies 2 s after clock_.
    // sampleRate_ is above 0 once the sink is open.
    const auto played = std::chrono::microseconds(queuedSamples_ * 1'000'000 / sampleRate_);
    playsUntil_ = clock_ + played;
    // Checked again because a stop may have come during the write.
    return interrupt_ ? 1 : 0;
}

} // namespace ov
