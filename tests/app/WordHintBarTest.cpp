// The hint above the main results: a form of a verb at once, misspellings after a pause,
// a click or Ctrl+Enter looking the word up, Enter keeping its meaning, the interface
// language followed.

#include "app/WordHintBar.h"
#include "ModuleFixture.h"
#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "engine/FormIndexWriter.h"
#include "platform/Settings.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace ov;
using test::ProgramFolder;

// Each test gets a fresh folder from init(), holding two pair modules and the English and German
// form indexes, then calls start() to build the window over it. The order in which cleanup() tears
// things down matters because the view holds references to the other members.
class WordHintBarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    // Held by pointer because its settings.ini lies inside the per-test folder, which exists only
    // after init().
    std::unique_ptr<Settings> settings_;
    // Loaded once in initTestCase and kept across tests; init() sets English again because one
    // test switches the interface to German.
    InterfaceStrings strings_;
    // The view and frame are given references to this document, so it must outlive them.
    std::unique_ptr<OVDoc> doc_;
    std::unique_ptr<OVFrame> frame_;
    // Raw pointer: the view is created with the frame as its Qt parent, so deleting frame_ deletes
    // it too.
    OVView* view_ = nullptr;

    // Must run after init(). Tests that change the folder (as the one that removes the form
    // indexes) do so before calling it. The wait for exposure lets the visibility and geometry
    // checks see real layout.
    void start() {
        doc_ = std::make_unique<OVDoc>(strings_);
        QVERIFY(doc_->open(folder_->path()));
        frame_ = std::make_unique<OVFrame>(strings_, *settings_);
        view_ = new OVView(*doc_, strings_, *settings_, frame_->commands(), frame_.get());
        frame_->setView(view_, view_);
        frame_->resize(800, 600);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    QLineEdit* edit() const { return view_->controls().edit; }
    // Looked up by type among the view's children; Qt's findChild returns null if no such child
    // exists.
    WordHintBar* hint() const { return view_->findChild<WordHintBar*>(); }
    // selectAll first so the typed text replaces the old text instead of appending to it. Each
    // character is sent as a key click, so the edit reacts as to real typing. toLatin1 limits this
    // helper to Latin-1 text.
    void type(const QString& text) {
        edit()->selectAll();
        for (QChar ch : text)
            QTest::keyClick(edit(), ch.toLatin1());
    }

private Q_SLOTS:
    void initTestCase() { strings_ = InterfaceStrings::compiledIn(); }

    // "house" and "hose" are both near "hosue", giving two suggestions. "west" is the entry
    // nearest "went" once no form index is present.
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        QVERIFY(folder_->build(QStringLiteral("English-French.ovd"), kEnglish, kFrench,
                               {"house [n.] = maison [n.f.]", "house [n.] = domicile [n.m.]",
                                "hose [n.] = tuyau [n.m.]", "to go [v.] = aller [v.]",
                                "west [n.] = ouest [n.m.]"}));
        // The German pair gives "Haus" as the only near match for "Hasu" in
        // theHintFollowsTheInterfaceLanguage.
        QVERIFY(folder_->build(QStringLiteral("English-German.ovd"), kEnglish, kGerman,
                               {"to go [v.] = gehen [v.]", "house [n.] = Haus [n.]"}));
        QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("conjugators")));
        // The third argument of Add is the number that SetTenseLabel names, which is why
        // "Preterit" appears in the hint for "went".
        FormIndexWriter english(kEnglish);
        english.Add("went", "go", 3, 1);
        english.SetTenseLabel(kEnglish, 3, "Preterit");
        QVERIFY(
            english.Save(folder_->file(QStringLiteral("conjugators/english.ovf")).toStdString()));
        // This index labels its tense in both interface languages, so the hint can change its
        // label when the interface switches to German.
        FormIndexWriter german(kGerman);
        german.Add("ging", "gehen", 3, 1);
        german.SetTenseLabel(kEnglish, 3, "Preterite");
        german.SetTenseLabel(kGerman, 3, "Pr\xE4teritum");
        QVERIFY(german.Save(folder_->file(QStringLiteral("conjugators/german.ovf")).toStdString()));
        // Kept inside the folder so that resetting folder_ removes it as well.
        settings_ = std::make_unique<Settings>(folder_->file(QStringLiteral("settings.ini")));
        strings_.setInterfaceLanguage(kEnglish);
    }

    // The frame goes first, taking the view with it, while the document, settings and folder it
    // uses still exist. The folder goes last because every file lives in it.
    void cleanup() {
        frame_.reset();
        view_ = nullptr;
        doc_.reset();
        settings_.reset();
        folder_.reset();
    }

    void aFormShowsItsVerbAtOnceAboveThePane() {
        start();
        // Recorded before any hint shows, to check that the pane shrinks by the hint's height and
        // later gets it back.
        const QRect paneBefore = view_->mainPane()->geometry();
        type(QStringLiteral("went"));
        // The index is read on a worker thread; from then on a form shows at once.
        QTRY_VERIFY(hint()->hasHint());
        // "house" is an entry, so it gets no hint, and this is checked on the keystroke with no
        // wait.
        type(QStringLiteral("house"));
        QVERIFY(!hint()->hasHint());
        // The index is loaded by now, so the form's hint needs no QTRY.
        type(QStringLiteral("went"));
        QVERIFY(hint()->hasHint());
        QVERIFY(hint()->isVisible());
        QCOMPARE(hint()->targets(), QStringList{QStringLiteral("go")});
        QVERIFY(hint()->text().contains(QStringLiteral("went \u2192 ")));
        QVERIFY(hint()->text().contains(QStringLiteral(">go</a>, Preterit")));
        // The pane gives the hint its top line; the text stays as typed.
        QCOMPARE(hint()->geometry().top(), paneBefore.top());
        QCOMPARE(view_->mainPane()->geometry().top(), hint()->geometry().bottom() + 1);
        QCOMPARE(view_->mainPane()->geometry().bottom(), paneBefore.bottom());
        QCOMPARE(edit()->text(), QStringLiteral("went"));

        // Enter keeps its meaning: the whole text selected, nothing else.
        QTest::keyClick(edit(), Qt::Key_Return);
        QCOMPARE(edit()->text(), QStringLiteral("went"));
        QCOMPARE(edit()->selectedText(), QStringLiteral("went"));
        // Ctrl+Enter looks the verb up; "go" is an entry, so the hint goes.
        QTest::keyClick(edit(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit()->text(), QStringLiteral("go"));
        QVERIFY(!hint()->hasHint());
        QVERIFY(hint()->isHidden());
        QCOMPARE(view_->mainPane()->geometry(), paneBefore);
        // Without a hint Ctrl+Enter is Enter.
        QTest::keyClick(edit(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit()->text(), QStringLiteral("go"));
    }

    void aClickOnTheVerbLooksItUp() {
        start();
        type(QStringLiteral("went"));
        QTRY_VERIFY(hint()->hasHint());
        // The link's text is an index into targets(): "0" is "go".
        emit hint()->linkActivated(QStringLiteral("0"));
        QCOMPARE(edit()->text(), QStringLiteral("go"));
        type(QStringLiteral("went"));
        // An index past the end of targets() is ignored; the typed text stays.
        emit hint()->linkActivated(QStringLiteral("7")); // no such word
        QCOMPARE(edit()->text(), QStringLiteral("went"));
    }

    void misspellingsAreOfferedAfterAPause() {
        start();
        type(QStringLiteral("hosue"));
        QVERIFY(!hint()->hasHint()); // never on the keystroke
        QTRY_VERIFY(hint()->hasHint());
        // Order matters: Ctrl+Enter later looks up the first target, "house".
        QCOMPARE(hint()->targets(), (QStringList{QStringLiteral("house"), QStringLiteral("hose")}));
        QVERIFY(hint()->text().startsWith(QStringLiteral("Did you mean: ")));
        // Typing on drops it; a word that begins entries gets none.
        type(QStringLiteral("hous"));
        QVERIFY(!hint()->hasHint());
        QTest::qWait(500);
        QVERIFY(!hint()->hasHint());
        type(QStringLiteral("hosue"));
        QTRY_VERIFY(hint()->hasHint());
        // Ctrl+Enter on a misspelling hint takes the first target, just as on a form hint.
        QTest::keyClick(edit(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(edit()->text(), QStringLiteral("house"));
    }

    void theHintFollowsTheInterfaceLanguage() {
        start();
        // German-English, so "ging" is looked up in the German index and "Hasu" in the German
        // module.
        view_->setPair(kGerman, kEnglish);
        type(QStringLiteral("ging"));
        QTRY_VERIFY(hint()->text().contains(QStringLiteral("gehen</a>, Preterite")));
        // Changing the strings alone is not enough; relabel() redraws the hint text that is
        // already shown.
        strings_.setInterfaceLanguage(kGerman);
        view_->relabel();
        QVERIFY(hint()->text().contains(QStringLiteral("gehen</a>, Pr\u00E4teritum")));
        type(QStringLiteral("Hasu"));
        QTRY_VERIFY(hint()->hasHint());
        QVERIFY(hint()->text().startsWith(QStringLiteral("Meinten Sie: ")));
        QCOMPARE(hint()->targets(), QStringList{QStringLiteral("Haus")});
    }

    void withoutFormIndexesOnlyMisspellingsAreOffered() {
        // Removed before start() so the view never finds an index. "went" then counts only as a
        // misspelling, which is offered after the pause.
        QVERIFY(QDir(folder_->file(QStringLiteral("conjugators"))).removeRecursively());
        start();
        type(QStringLiteral("went"));
        QVERIFY(!hint()->hasHint());
        QTRY_VERIFY(hint()->hasHint());
        QCOMPARE(hint()->targets(), QStringList{QStringLiteral("west")});
    }
};

QTEST_MAIN(WordHintBarTest)
#include "WordHintBarTest.moc"
