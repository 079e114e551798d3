/*
 * Drives the speech commands through a real main window with a fake speech engine, checking the
 * Voices menu, voice choice, Ctrl+H speaking and the messages that explain why nothing is heard.
 * Each test calls start, which builds the document, frame and view and, when asked, a Speech
 * object over a FakeSpeechEngine. It then wires SpeechCommands to them as the application does.
 * init gives every test a fresh program folder holding one English-French module and a settings
 * file, and cleanup tears the objects down in dependency order. Messages that SpeechCommands
 * reports land in messages_, and what the engine was asked to say is read back from its spoken
 * list.
 */
#include "ModuleFixture.h"
#include "platform/FakeSpeechEngine.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "app/SpeechCommands.h"
#include "app/StringIds.h"
#include "platform/Settings.h"
#include "platform/Speech.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace ov;
using test::FakeSpeechEngine;
using test::ProgramFolder;
using test::voice;

class SpeechCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<Settings> settings_;
    InterfaceStrings strings_;
    std::unique_ptr<OVDoc> doc_;
    std::unique_ptr<OVFrame> frame_;
    // Owned by frame_ as its Qt child, so it is only cleared here and never deleted.
    OVView* view_ = nullptr;
    std::unique_ptr<Speech> speech_;
    // Points into the engine that speech_ owns; null when a test starts without speech, which the
    // checks on what was spoken rely on.
    FakeSpeechEngine* engine_ = nullptr;
    std::unique_ptr<SpeechCommands> commands_;
    QStringList messages_;

    // Four voices covering three languages, two of them French, so a second French voice can be
    // chosen while each other language keeps its single voice.
    static std::vector<EngineVoice> someVoices() {
        return {voice("Anna", "de"), voice("Daniel", "en-gb"), voice("Amelie", "fr-fr"),
                voice("Thomas", "fr-ca")};
    }

    // The main window with the speech commands, as the application wires them.
    void start(std::vector<EngineVoice> voices, bool withSpeech = true) {
        doc_ = std::make_unique<OVDoc>(strings_);
        QVERIFY(doc_->open(folder_->path()));
        frame_ = std::make_unique<OVFrame>(strings_, *settings_);
        // The view is parented to the frame, so destroying frame_ also destroys it before doc_
        // goes.
        view_ = new OVView(*doc_, strings_, *settings_, frame_->commands(), frame_.get());
        frame_->setView(view_, view_);
        if (withSpeech) {
            // Ownership of the engine passes to Speech; the raw pointer is kept first so tests can
            // inspect what it was asked to say.
            auto engine = std::make_unique<FakeSpeechEngine>(std::move(voices));
            engine_ = engine.get();
            speech_ = std::make_unique<Speech>(*settings_, std::move(engine));
        }
        // speech_ is null when withSpeech is false, so this also covers SpeechCommands built with
        // no speech at all.
        commands_ = std::make_unique<SpeechCommands>(
            speech_.get(), strings_, [this](const QString& text) { messages_ << text; });
        commands_->setSelectionSource([this] { return speechSelection(*view_); });
        commands_->registerCommands(frame_->commands());
        // The menu is filled once now and again after each interface-language change, so voice
        // names follow the language.
        auto fill = [this] { commands_->fillVoicesMenu(frame_->voicesMenu(), frame_->commands()); };
        fill();
        connect(frame_.get(), &OVFrame::interfaceLanguageChanged, commands_.get(), fill);
        // A fixed placement and an exposed window let the key clicks in the tests reach the frame.
        frame_->restorePlacement(QRect(0, 0, 1024, 768));
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    QStringList voiceItems() const {
        QStringList items;
        // Refreshes command states first, so the " *" suffix reflects the current checked state
        // rather than a stale one.
        frame_->commands().updateActions();
        for (QAction* a : frame_->voicesMenu()->actions())
            items << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        return items;
    }
    QAction* voiceAction(unsigned id) const {
        // Voice actions are found by their object name built from the command id, for example
        // "command-5017".
        return frame_->voicesMenu()->findChild<QAction*>(QStringLiteral("command-%1").arg(id));
    }
    QString aboutSpeech() const { return strings_.loadInterfaceString(str::kAboutSpeech); }

private Q_SLOTS:
    // Loaded once; init sets English again before each test because some tests switch the
    // language.
    void initTestCase() { strings_ = InterfaceStrings::compiledIn(); }
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        QVERIFY(folder_->build(
            QStringLiteral("English-French.ovd"), kEnglish, kFrench,
            {"cat [n.] = chat [n.m.]", "to do sth. for s.o. = faire qqch. pour qqn."}));
        settings_ = std::make_unique<Settings>(folder_->file(QStringLiteral("settings.ini")));
        strings_.setInterfaceLanguage(kEnglish);
        messages_.clear();
    }
    void cleanup() {
        // SpeechCommands goes first because it holds pointers to speech_ and to the frame's
        // commands; speech_ is also reset so a later test without speech finds it null.
        commands_.reset();
        frame_.reset();
        view_ = nullptr;
        doc_.reset();
        speech_.reset();
        engine_ = nullptr;
        settings_.reset();
        folder_.reset();
    }

    void voicesMenuNamesEachVoiceInTheInterfaceLanguage() {
        start(someVoices());
        // One checked item per language: the first voice of each, so of the two French voices only
        // Amelie is marked.
        QCOMPARE(
            voiceItems(),
            (QStringList{QStringLiteral("Anna (German) *"), QStringLiteral("Daniel (English) *"),
                         QStringLiteral("Amelie (French) *"), QStringLiteral("Thomas (French)")}));
        QCOMPARE(voiceAction(5017)->text(), QStringLiteral("Anna (German)"));
        QCOMPARE(voiceAction(5017)->statusTip(), QStringLiteral("Select a voice"));

        // Switching the language re-runs the fill connected in start, renaming the languages and
        // the status tip.
        frame_->setInterfaceLanguage(kFrench);
        QCOMPARE(voiceItems(), (QStringList{QStringLiteral("Anna (allemand) *"),
                                            QStringLiteral("Daniel (anglais) *"),
                                            QStringLiteral("Amelie (français) *"),
                                            QStringLiteral("Thomas (français)")}));
        QCOMPARE(voiceAction(5020)->statusTip(), QStringLiteral("Choisir une voix"));
    }

    void choosingASecondFrenchVoiceKeepsTheOthers() {
        start(someVoices());
        // 5020 is the fourth voice, Thomas; choosing it moves the French mark from Amelie and
        // leaves German and English untouched.
        voiceAction(5020)->trigger();
        QCOMPARE(settings_->text(Setting::FrenchVoice), QStringLiteral("Thomas"));
        QCOMPARE(
            voiceItems(),
            (QStringList{QStringLiteral("Anna (German) *"), QStringLiteral("Daniel (English) *"),
                         QStringLiteral("Amelie (French)"), QStringLiteral("Thomas (French) *")}));
    }

    void everyVoiceTheMenuHoldsCanBeChosen() {
        std::vector<EngineVoice> many;
        for (int i = 0; i < 35; ++i)
            many.push_back(voice(qPrintable(QStringLiteral("Voice %1").arg(i + 1)), "pt-br"));
        start(many);
        // 35 voices but only 31 menu items, the ids 5017 through 5047; 5047 minus 5017 is 30, so
        // 5047 is the 31st voice.
        QCOMPARE(frame_->voicesMenu()->actions().size(), 31);
        for (unsigned id : {5017u, 5036u, 5037u, 5047u}) {
            QVERIFY2(frame_->commands().state(id).enabled, qPrintable(QString::number(id)));
            QVERIFY(voiceAction(id));
        }
        QVERIFY(frame_->commands().execute(5047));
        QCOMPARE(settings_->text(Setting::PortugueseVoice), QStringLiteral("Voice 31"));
        // Accepts the mark either at once or only after the command states are refreshed.
        QVERIFY(voiceAction(5047)->isChecked() ||
                (frame_->commands().updateActions(), voiceAction(5047)->isChecked()));
    }

    void withoutVoicesTheMenuSaysNone() {
        start({});
        QCOMPARE(voiceItems(), QStringList{QStringLiteral("None")});
        // With an empty voice list the single "None" item is disabled and so is the first voice
        // command.
        QVERIFY(!frame_->voicesMenu()->actions().first()->isEnabled());
        QVERIFY(!frame_->commands().state(5017).enabled);
    }

    // What is selected, which voices exist, and what is heard or said.
    void speakSelection_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inReverse"); // the reverse pane has the focus
        QTest::addColumn<bool>("withSpeech");
        QTest::addColumn<bool>("englishVoice");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<bool>("explained");
        QTest::newRow("english entry") << QStringLiteral("to do") << false << true << true
                                       << QStringLiteral("to do something for someone") << false;
        QTest::newRow("no english voice")
            << QStringLiteral("cat") << false << true << false << QString() << true;
        QTest::newRow("no speech at all")
            << QStringLiteral("cat") << false << false << false << QString() << true;
        // The focused pane's selection is read, and the empty reverse pane has none.
        QTest::newRow("nothing selected")
            << QStringLiteral("cat") << true << true << true << QString() << false;
    }
    void speakSelection() {
        QFETCH(QString, typed);
        QFETCH(bool, inReverse);
        QFETCH(bool, withSpeech);
        QFETCH(bool, englishVoice);
        QFETCH(QString, spoken);
        QFETCH(bool, explained);
        // A French voice is always present, so the "no english voice" row still has speech but
        // nothing for the English entry.
        std::vector<EngineVoice> voices{voice("Amelie", "fr-fr")};
        if (englishVoice) voices.push_back(voice("Daniel", "en-gb"));
        start(voices, withSpeech);
        view_->setSearchText(typed);
        if (inReverse) {
            frame_->activateWindow();
            view_->reversePane()->setFocus();
            QTRY_VERIFY(view_->reversePane()->hasFocus());
        }
        // Ctrl+H, as the user gives it.
        QTest::keyClick(frame_.get(), Qt::Key_H, Qt::ControlModifier);
        if (spoken.isEmpty()) {
            // engine_ is null in the row without speech, so that row only checks that no message
            // other than the expected one appeared.
            QVERIFY(!engine_ || engine_->spoken.empty());
        } else {
            // The entry "to do sth. for s.o." must reach the engine once, with the abbreviations
            // written out, in the only English voice.
            QCOMPARE(engine_->spoken.size(), std::size_t(1));
            QVERIFY2(engine_->spoken[0].text.startsWith(spoken),
                     qPrintable(engine_->spoken[0].text));
            QCOMPARE(engine_->spoken[0].voice, QStringLiteral("Daniel"));
        }
        QCOMPARE(messages_, explained ? QStringList{aboutSpeech()} : QStringList());
    }

    void escapeStillClearsTheSearchWhileSpeaking() {
        start(someVoices());
        view_->setSearchText(QStringLiteral("cat"));
        // Speaking is started through the command table, not a key, so the following Escape is the
        // only key the frame sees.
        QVERIFY(frame_->commands().execute(cmd::kSpeakSelection));
        QVERIFY(engine_->busy());
        QTest::keyClick(frame_.get(), Qt::Key_Escape);
        QCOMPARE(view_->searchText(), QString());
        // Clearing the search does not stop speech that is already under way.
        QVERIFY(engine_->busy());
    }

    void noSoundOutputIsExplained() {
        start(someVoices());
        view_->setSearchText(QStringLiteral("cat"));
        QVERIFY(frame_->commands().execute(cmd::kSpeakSelection));
        // The fake engine reports a missing audio device as the real one would, and SpeechCommands
        // must answer with the about-speech message.
        Q_EMIT engine_->failed(SpeechProblem::NoAudioDevice, QStringLiteral("no card"));
        QCOMPARE(messages_, QStringList{aboutSpeech()});
        QVERIFY(aboutSpeech().contains(QStringLiteral("sound output")));
    }
};

QTEST_MAIN(SpeechCommandsTest)
#include "SpeechCommandsTest.moc"
