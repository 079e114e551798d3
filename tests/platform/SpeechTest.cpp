/*
 * Runs two test classes in one program. SpeechTest drives Speech with a scripted FakeSpeechEngine,
 * and EspeakEngineTest runs the real EspeakEngine against an in-memory sound sink. Speech takes a
 * Settings and owns its engine, and it lists the engine's voices when it is built, keeping only
 * those of interface languages. It stores the chosen voice of each language in Settings. While the
 * engine works it keeps a Speechless guard set on disk, so that a crash leaves the guard behind
 * and later runs stay silent. main runs both classes in turn.
 */
#include "FakeSpeechEngine.h"

#include "platform/EspeakEngine.h"
#include "platform/Settings.h"
#include "platform/Speech.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ov;
using test::FakeSpeechEngine;
using test::voice;

// QSignalSpy stores signal arguments as variants, so SpeechProblem must be a known metatype, and
// initTestCase also registers it.
Q_DECLARE_METATYPE(ov::SpeechProblem)

class SpeechTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Rebuilt for every test over a fresh file, so Speech never sees an earlier test's choices or
    // guard.
    std::unique_ptr<Settings> settings_;

    QString settingsFile() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // What another run of the program would read from disk.
    int speechlessOnDisk() const { return Settings(settingsFile()).number(Setting::Speechless); }

    // Seven voices in mixed order: five in interface languages, with French twice, and Japanese
    // and Norwegian, which Speech must drop.
    static std::vector<EngineVoice> mixedVoices() {
        return {voice("Anna", "de-de"),   voice("Kyoko", "ja"),     voice("Amelie", "fr-fr"),
                voice("Daniel", "en-gb"), voice("Thomas", "fr-ca"), voice("Joana", "pt-br"),
                voice("Nora", "nb")};
    }

    struct Started {
        std::unique_ptr<Speech> speech;
        FakeSpeechEngine* engine;
    };
    // Speech takes ownership of the engine, while the returned raw pointer lets a test script the
    // engine and inspect it. The pointer is valid only while the Speech object lives.
    Started startSpeech(std::vector<EngineVoice> voices) {
        auto engine = std::make_unique<FakeSpeechEngine>(std::move(voices));
        FakeSpeechEngine* raw = engine.get();
        return {std::make_unique<Speech>(*settings_, std::move(engine)), raw};
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<ov::SpeechProblem>(); }
    void init() {
        QFile::remove(settingsFile());
        settings_ = std::make_unique<Settings>(settingsFile());
    }
    void cleanup() { settings_.reset(); }

    // A tag is matched by its first part, in any case and with either a hyphen or an underscore.
    // Languages that are not supported, and the empty tag, give 0.
    void languageOfTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("code");
        const struct {
            const char* tag;
            int code;
        } rows[] = {{"en", kEnglish},
                    {"en-gb-x-rp", kEnglish},
                    {"fr-be", kFrench},
                    {"es-419", kSpanish},
                    {"de", kGerman},
                    {"it", kItalian},
                    {"pt-br", kPortuguese},
                    {"PT_pt", kPortuguese},
                    {"nb", 0},
                    {"la", 0},
                    {"ja", 0},
                    {"", 0}};
        for (const auto& r : rows)
            QTest::newRow(r.tag) << QString::fromUtf8(r.tag) << r.code;
    }
    void languageOfTag() {
        QFETCH(QString, tag);
        QFETCH(int, code);
        QCOMPARE(int(speechLanguageOfTag(tag)), code);
    }

    void normalisation_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("english") << QStringLiteral("to do sth. for s.o. etc.") << int(kEnglish)
                                 << QStringLiteral("to do something for someone et cetera");
        QTest::newRow("english oneself")
            << QStringLiteral("to wash o.s.; sth. and sth.") << int(kEnglish)
            << QStringLiteral("to wash oneself; something and something");
        QTest::newRow("french") << QStringLiteral("dire qqch. à qqn. etc.") << int(kFrench)
                                << QStringLiteral("dire quelque chose à quelqu'un et cetera");
        // Each language has its own abbreviations only.
        QTest::newRow("english in french")
            << QStringLiteral("sth.") << int(kFrench) << QStringLiteral("sth.");
        // German has no expansions, so its text passes through unchanged.
        QTest::newRow("german") << QStringLiteral("etwas usw. etc.") << int(kGerman)
                                << QStringLiteral("etwas usw. etc.");
    }
    void normalisation() {
        QFETCH(QString, text);
        QFETCH(int, language);
        QFETCH(QString, spoken);
        QCOMPARE(normaliseForSpeech(text, LanguageCode(language)), spoken);
    }

    // Five voices remain, in the engine's order: 0 Anna, 1 Amelie, 2 Daniel, 3 Thomas, 4 Joana.
    void listsTheSixLanguagesInEngineOrder() {
        auto [speech, engine] = startSpeech(mixedVoices());
        const auto& voices = speech->voices();
        QCOMPARE(voices.size(), std::size_t(5));
        // The German engine first: it gets 5017; Japanese and Norwegian are not listed.
        QCOMPARE(voices[0].voice.name, QStringLiteral("Anna"));
        QCOMPARE(voices[0].language, kGerman);
        QCOMPARE(voices[1].voice.name, QStringLiteral("Amelie"));
        QCOMPARE(voices[4].language, kPortuguese);
        QVERIFY(speech->hasVoice(kFrench));
        QVERIFY(!speech->hasVoice(kSpanish));
        QVERIFY(!speech->hasVoice(kNorwegian));
        // Listing has finished, so the guard is back to 0 on disk.
        QCOMPARE(speechlessOnDisk(), 0);
    }

    // Forty voices are offered, all English, and only the first kMaxVoices are kept. The last kept
    // voice is "Voice 30", so indexes run from 0 to 30, index 30 can be chosen and 31 is refused.
    void keepsAtMostThirtyOneVoices() {
        std::vector<EngineVoice> many;
        for (int i = 0; i < 40; ++i)
            many.push_back(voice(qPrintable(QStringLiteral("Voice %1").arg(i)), "en"));
        auto [speech, engine] = startSpeech(many);
        QCOMPARE(int(speech->voices().size()), Speech::kMaxVoices);
        QCOMPARE(speech->voices().back().voice.name, QStringLiteral("Voice 30"));
        // The last one can be chosen like the first.
        QVERIFY(speech->selectVoice(30));
        // The choice is stored as the voice's name under that language's setting.
        QCOMPARE(settings_->text(Setting::EnglishVoice), QStringLiteral("Voice 30"));
        QVERIFY(!speech->selectVoice(31));
    }

    void choosingAVoiceChangesOnlyItsLanguage() {
        auto [speech, engine] = startSpeech(mixedVoices());
        // Without a choice, each language's first voice speaks.
        QVERIFY(speech->isChosen(1));
        QVERIFY(!speech->isChosen(3));
        QVERIFY(speech->isChosen(2));

        QVERIFY(speech->selectVoice(3)); // Thomas, the second French voice
        QCOMPARE(settings_->text(Setting::FrenchVoice), QStringLiteral("Thomas"));
        QVERIFY(speech->isChosen(3));
        QVERIFY(!speech->isChosen(1));
        QVERIFY(speech->isChosen(2)); // English stays
        QVERIFY(speech->isChosen(0)); // and German

        // The stored French choice is the voice the engine is given.
        QCOMPARE(speech->speak(QStringLiteral("bonjour"), kFrench), Speech::Result::Started);
        QCOMPARE(engine->spoken.back().voice, QStringLiteral("Thomas"));

        // A stored voice that no longer exists gives the language's first again.
        settings_->setText(Setting::FrenchVoice, QStringLiteral("Gone"));
        // voiceFor returns a list index and looks up the stored name on each call, so a change
        // made directly in Settings takes effect.
        QCOMPARE(speech->voiceFor(kFrench), 1);
    }

    // The abbreviations are expanded before the text reaches the engine. Spanish has no listed
    // voice, Norwegian and kNeutral are not kept, and blank text gives Nothing. None of these
    // reach the engine, so only one text is spoken.
    void speaksNormalisedTextOrSaysWhyNot() {
        auto [speech, engine] = startSpeech(mixedVoices());
        QCOMPARE(speech->speak(QStringLiteral("to do sth. for s.o. etc."), kEnglish),
                 Speech::Result::Started);
        QCOMPARE(engine->spoken.back().voice, QStringLiteral("Daniel"));
        QCOMPARE(engine->spoken.back().text,
                 QStringLiteral("to do something for someone et cetera"));
        QCOMPARE(speech->speak(QStringLiteral("hola"), kSpanish), Speech::Result::NoVoice);
        QCOMPARE(speech->speak(QStringLiteral("god dag"), kNorwegian), Speech::Result::NoVoice);
        QCOMPARE(speech->speak(QStringLiteral("hallo"), kNeutral), Speech::Result::NoVoice);
        QCOMPARE(speech->speak(QStringLiteral("  "), kEnglish), Speech::Result::Nothing);
        QCOMPARE(engine->spoken.size(), std::size_t(1));
    }

    // onList runs while the Speech constructor lists voices, so it sees the guard as set then, and
    // cleared once listing is over.
    void guardIsOnDiskWhileTheEngineWorks() {
        int duringList = -1;
        auto engine = std::make_unique<FakeSpeechEngine>(mixedVoices());
        FakeSpeechEngine* raw = engine.get();
        raw->onList = [&] { duringList = speechlessOnDisk(); };
        Speech speech(*settings_, std::move(engine));
        QCOMPARE(duringList, 1);
        QCOMPARE(speechlessOnDisk(), 0);

        // speak sets the guard before the engine starts, and it stays set until the fake engine
        // reports that it has finished.
        int duringSpeak = -1;
        raw->onSpeak = [&] { duringSpeak = speechlessOnDisk(); };
        QCOMPARE(speech.speak(QStringLiteral("one"), kGerman), Speech::Result::Started);
        QCOMPARE(duringSpeak, 1);
        // A crash now would leave the guard set; a second text keeps it.
        QCOMPARE(speechlessOnDisk(), 1);
        QCOMPARE(speech.speak(QStringLiteral("two"), kGerman), Speech::Result::Started);
        // Only this finish clears the guard, after both texts.
        raw->finish();
        QCOMPARE(speechlessOnDisk(), 0);
    }

    // With the guard set at start, Speech does not even ask for voices (listed stays 0), has none,
    // speaks nothing and leaves the guard as it found it.
    void guardLeftByACrashSilencesTheNextRuns() {
        settings_->setNumber(Setting::Speechless, 1);
        {
            auto [speech, engine] = startSpeech(mixedVoices());
            QCOMPARE(engine->listed, 0);
            QVERIFY(speech->voices().empty());
            QCOMPARE(speech->speak(QStringLiteral("hallo"), kGerman), Speech::Result::NoVoice);
            QVERIFY(engine->spoken.empty());
        }
        QCOMPARE(speechlessOnDisk(), 1);
        // The reset command, then the next start looks for voices again.
        settings_->setNumber(Setting::Speechless, 0);
        auto [speech, engine] = startSpeech(mixedVoices());
        QCOMPARE(engine->listed, 1);
        QCOMPARE(speech->voices().size(), std::size_t(5));
    }

    // A failure signal from the engine is passed on exactly once as Speech::problem with the same
    // kind. A finish that reports failure still clears the guard.
    void problemsOfTheEngineReachTheWindow() {
        auto [speech, engine] = startSpeech(mixedVoices());
        QSignalSpy problems(speech.get(), &Speech::problem);
        speech->speak(QStringLiteral("hallo"), kGerman);
        Q_EMIT engine->failed(SpeechProblem::NoAudioDevice, QStringLiteral("no card"));
        engine->finish(false);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0][0].value<SpeechProblem>(), SpeechProblem::NoAudioDevice);
        QCOMPARE(speechlessOnDisk(), 0);
    }
};

// espeak-ng itself, writing into a buffer instead of the sound card.
class EspeakEngineTest : public QObject {
    Q_OBJECT

    std::shared_ptr<test::BufferSink::Record> record_;

    // Each call makes a fresh Record that is shared by the test and the sink factory. The factory
    // builds a BufferSink that writes into that Record, and the sink fails to open when failOpen
    // is true. Sound therefore goes to memory and no sound card is needed.
    std::unique_ptr<EspeakEngine> engine(bool failOpen = false) {
        record_ = std::make_shared<test::BufferSink::Record>();
        return std::make_unique<EspeakEngine>([record = record_, failOpen] {
            return std::make_unique<test::BufferSink>(record, failOpen);
        });
    }
    // Returns the first listed voice whose tag is English, or an empty EngineVoice when there is
    // none.
    static EngineVoice english(EspeakEngine& e) {
        for (const EngineVoice& v : e.listVoices())
            if (speechLanguageOfTag(v.language) == kEnglish) return v;
        return {};
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<ov::SpeechProblem>(); }

    // Parentheses and underscores in espeak-ng's names become comma-separated parts of the shown
    // name.
    void voiceNames_data() {
        QTest::addColumn<QString>("espeak");
        QTest::addColumn<QString>("shown");
        QTest::newRow("region") << QStringLiteral("English (Great Britain)")
                                << QStringLiteral("English, Great Britain");
        QTest::newRow("underscores") << QStringLiteral("English_(America,_New_York_City)")
                                     << QStringLiteral("English, America, New York City");
        QTest::newRow("plain") << QStringLiteral("German") << QStringLiteral("German");
    }
    void voiceNames() {
        QFETCH(QString, espeak);
        QFETCH(QString, shown);
        QCOMPARE(EspeakEngine::voiceName(espeak), shown);
    }

    // The list begins with voices of languages that have a code, in ascending code order. The loop
    // stops at the first neutral voice, so the voices after it may come in any order.
    void listsVoicesUsualOneFirst() {
        auto e = engine();
        const std::vector<EngineVoice> voices = e->listVoices();
        QVERIFY(!voices.empty());
        QStringList english;
        for (const EngineVoice& v : voices)
            if (speechLanguageOfTag(v.language) == kEnglish) english << v.name;
        QVERIFY2(english.size() > 1, qPrintable(english.join(u'|')));
        // Of the English voices, the one espeak-ng ranks first for "en".
        QCOMPARE(english.first(), QStringLiteral("English, Great Britain"));
        QVERIFY(english.contains(QStringLiteral("English, America")));
        // The dictionary's languages first, in code order.
        QCOMPARE(speechLanguageOfTag(voices.front().language), kEnglish);
        LanguageCode last = kEnglish;
        for (const EngineVoice& v : voices) {
            const LanguageCode code = speechLanguageOfTag(v.language);
            if (code == kNeutral) break;
            QVERIFY2(code >= last, qPrintable(v.name));
            last = code;
        }
    }

    void speaksIntoTheBuffer() {
        auto e = engine();
        QSignalSpy finished(e.get(), &SpeechEngine::finished);
        e->speak(english(*e), QStringLiteral("hello world"));
        // Speaking runs asynchronously, so the test waits up to 20 seconds for finished.
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished[0][0].toBool(), true);
        QVERIFY(!e->busy());
        // Some tenths of a second of sound at 22 kHz.
        QVERIFY2(record_->samples.size() > 5000,
                 qPrintable(QString::number(record_->samples.size())));
    }

    void speakingAgainStopsTheFirstText() {
        auto e = engine();
        QSignalSpy finished(e.get(), &SpeechEngine::finished);
        const EngineVoice v = english(*e);
        // Two hundred sentences make a text that would take minutes, so the short text can only
        // finish soon if it cuts the long one.
        QString longText;
        for (int i = 0; i < 200; ++i)
            longText += QStringLiteral("this sentence is long and would take a while. ");
        e->speak(v, longText);
        e->speak(v, QStringLiteral("short"));
        QTRY_VERIFY_WITH_TIMEOUT(!e->busy(), 20000);
        QTRY_VERIFY(!finished.isEmpty());
        // The short text ends completed; the long one, when it started at all, was cut.
        QCOMPARE(finished.last()[0].toBool(), true);
        // There are at most two finished signals: the long text reports false if it had begun, and
        // the short one reports true.
        QVERIFY(finished.size() <= 2);
        if (finished.size() == 2) QCOMPARE(finished.first()[0].toBool(), false);
        // 22050 * 30 samples is thirty seconds of sound, far less than the whole long text would
        // take.
        QVERIFY(record_->samples.size() < 22050 * 30);
    }

    // A sink that cannot open must lead to one NoAudioDevice failure and finished(false) rather
    // than a hang, with nothing recorded.
    void noSoundCardIsReportedNotHung() {
        auto e = engine(true);
        QSignalSpy failed(e.get(), &SpeechEngine::failed);
        QSignalSpy finished(e.get(), &SpeechEngine::finished);
        e->speak(english(*e), QStringLiteral("hello"));
        QVERIFY(finished.wait(20000));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].value<SpeechProblem>(), SpeechProblem::NoAudioDevice);
        QCOMPARE(finished[0][0].toBool(), false);
        QVERIFY(record_->samples.empty());
    }

    // A voice espeak-ng does not know is reported through failed as VoiceFailed.
    void unknownVoiceFails() {
        auto e = engine();
        QSignalSpy failed(e.get(), &SpeechEngine::failed);
        e->speak(
            EngineVoice{QStringLiteral("Nobody"), QStringLiteral("xx/none"), QStringLiteral("en")},
            QStringLiteral("hello"));
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed[0][0].value<SpeechProblem>(), SpeechProblem::VoiceFailed);
    }
};

// Two test classes share one QCoreApplication. OR-ing the results of qExec makes the exit status
// nonzero if either class failed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        SpeechTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        EspeakEngineTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "SpeechTest.moc"
