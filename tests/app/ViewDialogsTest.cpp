/*
 * Exercises the view's dialog-driven commands end to end: adding and deleting entries, importing a
 * file, translating numbers, opening internet examples and offering other language pairs. Each
 * test gets a fresh program folder with an English-French dictionary and an English thesaurus, and
 * start builds the document, frame and view. It then redirects the dialogs' message sink and
 * address opener into messages_ and opened_, so nothing is shown or opened for real. Dialogs are
 * answered by a handler registered with whenModal, always set up before the command or key that
 * opens the dialog. Results are checked through the search text, the selected entry in each pane
 * and the additions files written beside the modules.
 */
#include "DialogTestSupport.h"
#include "ModuleFixture.h"

#include "app/AddEntriesFromFileDialog.h"
#include "app/AddEntryDialog.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/InterfaceStrings.h"
#include "app/InternetExamplesDialog.h"
#include "app/MessageDialog.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "app/StringIds.h"
#include "app/ViewDialogs.h"
#include "engine/MergedCursor.h"
#include "engine/ModuleSet.h"
#include "numbers/TranslateNumbersDialog.h"
#include "platform/Settings.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace ov;
using test::L;
using test::ProgramFolder;
using test::S;
using test::whenModal;

namespace {

// Installed entries; "cat" is used to show that only user entries can be deleted.
const std::vector<std::string> kEnglishFrench = {
    "cat [n.] = chat [n.m.]",
    "house [n.] = maison [n.f.]",
};
// Built with no first language, so choosePair(kEnglish, 0) selects this thesaurus.
const std::vector<std::string> kEnglishThesaurus = {
    "v.\\n[1] go, leave =<= go",
    "v.\\n[1] go, leave =<= leave",
};

} // namespace

class ViewDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<Settings> settings_;
    InterfaceStrings strings_;
    std::unique_ptr<OVDoc> doc_;
    std::unique_ptr<OVFrame> frame_;
    // A child of frame_, destroyed with it; cleanup resets frame_ before doc_ because the view
    // refers to the document.
    OVView* view_ = nullptr;
    QStringList messages_;
    QStringList opened_;

    void start() {
        doc_ = std::make_unique<OVDoc>(strings_);
        QVERIFY(doc_->open(folder_->path()));
        frame_ = std::make_unique<OVFrame>(strings_, *settings_);
        view_ = new OVView(*doc_, strings_, *settings_, frame_->commands(), frame_.get());
        frame_->setView(view_, view_);
        frame_->restorePlacement(QRect(0, 0, 1024, 768));
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        // Messages and opened addresses are collected instead of shown, and the opener reports
        // success so callers carry on.
        view_->dialogs().setMessageSink([this](const QString& m) { messages_ << m; });
        view_->dialogs().setAddressOpener([this](const QString& a) {
            opened_ << a;
            return true;
        });
    }
    CommandTable& commands() { return frame_->commands(); }
    bool enabled(unsigned id) { return commands().state(id).enabled; }

    // Adds an entry through the command and its dialog.
    void addThroughDialog(const QString& first, const QString& second) {
        // The handler fills both sides and presses Add; it must be in place before the command
        // opens the dialog.
        whenModal<AddEntryDialog>([&](AddEntryDialog* d) {
            d->firstEdit()->setText(first);
            d->secondEdit()->setText(second);
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kAddEntry));
    }

private Q_SLOTS:
    void initTestCase() { strings_ = InterfaceStrings::compiledIn(); }

    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        QVERIFY(folder_->build(QStringLiteral("English-French.ovd"), kEnglish, kFrench,
                               kEnglishFrench));
        QVERIFY(folder_->build(QStringLiteral("English-Thesaurus.ovd"), 0, kEnglish,
                               kEnglishThesaurus));
        settings_ = std::make_unique<Settings>(folder_->file(QStringLiteral("settings.ini")));
        strings_.setInterfaceLanguage(kEnglish);
        messages_.clear();
        opened_.clear();
    }
    void cleanup() {
        frame_.reset();
        view_ = nullptr;
        doc_.reset();
        settings_.reset();
        folder_.reset();
    }

    void theCommandsOfTheseWindowsAreEnabled() {
        start();
        for (unsigned id : {cmd::kAddEntry, cmd::kAddEntriesFromFile, cmd::kTranslateNumbers,
                            cmd::kInternetExamples, cmd::kDeleteEntry})
            QVERIFY2(enabled(id), qPrintable(QString::number(id)));
        // Deleting needs a selected entry in the search tab, so the power-search tab and the
        // thesaurus pair both disable it.
        view_->selectTab(kPowerSearchTab);
        QVERIFY(!enabled(cmd::kDeleteEntry));
        view_->selectTab(kSearchTab);
        view_->choosePair(kEnglish, 0);
        QVERIFY(!enabled(cmd::kDeleteEntry));
        // Add stays enabled on a thesaurus so that running it can give the reason it cannot add,
        // which addEntryExplainsWhatStopsIt checks.
        QVERIFY(enabled(cmd::kAddEntry)); // it explains itself
    }

    // A line edit takes Ctrl+E and Shift+Delete for itself (end of line, cut) unless the
    // program's accelerators come first.
    void acceleratorsReachTheirCommandsFromTheSearchBox() {
        start();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        view_->setSearchText(QStringLiteral("cat"));
        QLineEdit* edit = view_->controls().edit;
        QVERIFY(edit->hasFocus());
        // Shift+Delete reaches the delete command: "cat" is an installed entry, so it yields the
        // same refusal as onlyUserEntriesAreDeleted and the text stays.
        QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(messages_, QStringList{strings_.loadInterfaceString(13840)});
        QCOMPARE(view_->searchText(), QStringLiteral("cat")); // not cut
        // Copy stays the field's own.
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("cat"));
        bool opened = false;
        whenModal<AddEntryDialog>([&](AddEntryDialog*) { opened = true; });
        // Ctrl+E opens the add-entry dialog instead of moving to the end of the line.
        QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(opened);
    }

    void anAddedEntryIsLookedUpAndCanBeDeleted() {
        start();
        // With French as the search language, the French side "chaton" is what gets looked up
        // after adding.
        view_->choosePair(kFrench, kEnglish);
        addThroughDialog(QStringLiteral("kitten"), QStringLiteral("chaton"));
        QVERIFY(messages_.isEmpty());
        // The word of the search language is looked up, the entry found selected.
        QCOMPARE(view_->searchText(), QStringLiteral("chaton"));
        QCOMPARE(view_->currentTab(), int(kSearchTab));
        bool user = false;
        QCOMPARE(view_->mainPane()->selectedEntryText(&user), QStringLiteral("chaton"));
        QVERIFY(user);
        // The addition is written to a new additions module beside the installed one.
        QVERIFY(QFile::exists(folder_->module(QStringLiteral("English-French-additions.ovd"))));

        // "No" keeps it.
        QString asked;
        whenModal<MessageDialog>([&](MessageDialog* d) {
            asked = d->message();
            // The delete question offers buttons 1 and 5000, the test's "Yes" and "No", and hides
            // 2.
            QVERIFY(d->button(1)->isVisible() && d->button(5000)->isVisible());
            QVERIFY(!d->button(2)->isVisible());
            QTest::mouseClick(d->button(5000), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kDeleteEntry));
        QCOMPARE(asked, QStringLiteral("Do you want to delete the entry \"chaton\"?"));
        QCOMPARE(view_->mainPane()->selectedEntryText(), QStringLiteral("chaton"));

        // "Yes" deletes it and looks the headword up again.
        whenModal<MessageDialog>(
            [](MessageDialog* d) { QTest::mouseClick(d->button(1), Qt::LeftButton); });
        QVERIFY(commands().execute(cmd::kDeleteEntry));
        QCOMPARE(view_->searchText(), QStringLiteral("chaton"));
        QVERIFY(view_->mainPane()->selectedEntryText() != QStringLiteral("chaton"));
        QVERIFY(messages_.isEmpty());
    }

    void onlyUserEntriesAreDeleted() {
        start();
        view_->setSearchText(QStringLiteral("cat"));
        QCOMPARE(view_->mainPane()->selectedEntryText(), QStringLiteral("cat"));
        // The delete command on an installed entry only gives a message; no question is asked.
        QVERIFY(commands().execute(cmd::kDeleteEntry));
        QCOMPARE(messages_, QStringList{strings_.loadInterfaceString(13840)});
    }

    void aTranslationAddedToAnInstalledWordIsDeletedFromTheReversePane() {
        start();
        addThroughDialog(QStringLiteral("cat"), QStringLiteral("minou"));
        QCOMPARE(view_->searchText(), QStringLiteral("cat"));
        // Selecting the translation shows its own entry in the reverse pane.
        ResultsPane* main = view_->mainPane();
        main->setFocus();
        // Moves down at most three lines to reach the added translation under "cat"; the QCOMPARE
        // below fails if it was not reached.
        for (int i = 0; i < 3 && main->selectedText() != QStringLiteral("minou"); ++i)
            QTest::keyClick(main, Qt::Key_Down);
        QCOMPARE(main->selectedText(), QStringLiteral("minou"));
        ResultsPane* reverse = view_->reversePane();
        bool user = false;
        // The reverse pane follows the selection in the main pane and shows the user's own "minou"
        // entry.
        QCOMPARE(reverse->selectedEntryText(&user), QStringLiteral("minou"));
        QVERIFY(user);
        reverse->setFocus();
        QString asked;
        whenModal<MessageDialog>([&](MessageDialog* d) {
            asked = d->message();
            QTest::mouseClick(d->button(1), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kDeleteEntry));
        QCOMPARE(asked, QStringLiteral("Do you want to delete the entry \"minou\"?"));
        // Gone in both directions; the installed translation stays.
        view_->setSearchText(QStringLiteral("cat"));
        QStringList translations;
        MergedCursor c = doc_->moduleSet().Find("cat", kEnglish);
        // Steps from the headword line through its sub-lines, collecting the translations that
        // remain for "cat".
        for (c.Next(); !c.AtEnd() && c.OnSubLine(); c.Next())
            translations << QString::fromStdString(c.Text());
        QCOMPARE(translations, L({"chat"}));
    }

    void addEntryExplainsWhatStopsIt() {
        // A thesaurus takes no additions.
        start();
        // The thesaurus pair, on which adding is refused with a message.
        view_->choosePair(kEnglish, 0);
        QVERIFY(commands().execute(cmd::kAddEntry));
        QCOMPARE(messages_, QStringList{strings_.loadInterfaceString(13750)});
        messages_.clear();

        // A file of the additions' name that is not a user module is never replaced.
        cleanup();
        init();
        QVERIFY(folder_->build(QStringLiteral("English-French-additions.ovd"), kEnglish, kFrench,
                               {"dog = chien"}));
        start();
        QVERIFY(commands().execute(cmd::kAddEntry));
        QCOMPARE(messages_,
                 QStringList{QStringLiteral("The additions file \"English-French-additions.ovd\" "
                                            "could neither be opened nor created in the folder "
                                            "\"dictionaries\".")});
        messages_.clear();
    }

    // A system-wide install: the program's dictionaries folder is read-only. Additions go
    // to the user's own folder and are read back from it; a message names that folder.
    void aReadOnlyProgramFolderKeepsAdditionsInTheUsersFolder() {
        QTemporaryDir home;
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QString dictionaries = folder_->module(QString());
        // Restores write permission and the environment on every exit, including the early return
        // of a failed QVERIFY.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(dictionaries,
                                  QFile::permissions(dictionaries) | QFile::WriteOwner);
            if (hadXdg)
                qputenv("XDG_DATA_HOME", oldXdg);
            else
                qunsetenv("XDG_DATA_HOME");
        });
        // Points the user's data folder into a temporary directory, so the test never touches the
        // real one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QVERIFY(QFile::setPermissions(dictionaries, QFile::permissions(dictionaries) &
                                                        ~(QFile::WriteOwner | QFile::WriteUser |
                                                          QFile::WriteGroup | QFile::WriteOther)));
        // Tears down frame before document, as cleanup does, and starts again so the modules are
        // read anew.
        auto restart = [&] {
            frame_.reset();
            view_ = nullptr;
            doc_.reset();
            start();
        };

        start();
        view_->choosePair(kFrench, kEnglish);
        addThroughDialog(QStringLiteral("kitten"), QStringLiteral("chaton"));
        QVERIFY(messages_.isEmpty());
        // The user's folder is the data folder plus "orvanda/dictionaries"; the file must appear
        // there and not in the read-only folder.
        const QString mine = home.filePath(QStringLiteral("orvanda/dictionaries"));
        QVERIFY(QFile::exists(mine + QStringLiteral("/English-French-additions.ovd")));
        QVERIFY(!QFile::exists(folder_->module(QStringLiteral("English-French-additions.ovd"))));

        // After a restart the user's additions are still found, which shows they are read back
        // from that folder.
        restart();
        view_->choosePair(kFrench, kEnglish);
        view_->setSearchText(QStringLiteral("chaton"));
        bool user = false;
        QCOMPARE(view_->mainPane()->selectedEntryText(&user), QStringLiteral("chaton"));
        QVERIFY(user);

        QFile blocker(home.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A regular file as the data folder means no dictionaries folder can be created beneath
        // it, so the next addition fails and the message names that path.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
        restart();
        QVERIFY(commands().execute(cmd::kAddEntry));
        QCOMPARE(
            messages_,
            QStringList{QStringLiteral("The additions file \"English-French-additions.ovd\" "
                                       "could neither be opened nor created in the folder \"") +
                        QDir::toNativeSeparators(blocker.fileName() +
                                                 QStringLiteral("/orvanda/dictionaries")) +
                        QStringLiteral("\".")});
    }

    void aFailedAdditionIsReported() {
        start();
        whenModal<AddEntryDialog>([&](AddEntryDialog* d) {
            // The module is saved through a file beside it: without its folder it cannot be.
            QVERIFY(QDir(folder_->module(QString())).removeRecursively());
            d->firstEdit()->setText(QStringLiteral("dog"));
            d->secondEdit()->setText(QStringLiteral("chien"));
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kAddEntry));
        QCOMPARE(messages_, QStringList{strings_.loadInterfaceString(13760)});
    }

    void importingAFileShowsItsFirstWordAndAReport() {
        start();
        QFile file(folder_->file(QStringLiteral("words.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One valid line and one without "=", giving one added entry and one skipped line in the
        // report.
        file.write("Haus [n.] = house [n.]\nohne Zeichen\n");
        file.close();
        whenModal<AddEntriesFromFileDialog>([&](AddEntriesFromFileDialog* d) {
            d->pathEdit()->setText(QStringLiteral("words.txt"));
            d->firstList()->setCurrentIndex(d->firstList()->findData(int(kGerman)));
            d->secondList()->setCurrentIndex(d->secondList()->findData(int(kEnglish)));
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kAddEntriesFromFile));
        // The chosen pair becomes the current one, with its first word looked up.
        QCOMPARE(view_->searchLanguage(), LanguageCode(kGerman));
        QCOMPARE(view_->targetLanguage(), LanguageCode(kEnglish));
        QCOMPARE(view_->searchText(), QStringLiteral("Haus"));
        bool user = false;
        QCOMPARE(view_->mainPane()->selectedEntryText(&user), QStringLiteral("Haus"));
        QVERIFY(user);
        QCOMPARE(messages_, QStringList{QStringLiteral(
                                "Entries added to \"English-German-additions.ovd\": 1.\n"
                                "Lines skipped (blank, without \"=\" or with an empty side): 1.")});
        // Once the import has finished, the dialogs are no longer busy and the override cursor is
        // gone.
        QVERIFY(!view_->dialogs().busy());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void aLongImportKeepsTheWindowServed() {
        start();
        QFile file(folder_->file(QStringLiteral("many.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 20000; ++i)
            file.write(QByteArray("word") + QByteArray::number(i) + " = mot" +
                       QByteArray::number(i) + "\n");
        file.close();
        int ticksWhileBusy = 0;
        bool busyCursor = false;
        // A zero-interval timer fires only when the event loop runs, so any tick seen while busy
        // shows the import lets events through.
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!view_->dialogs().busy()) return;
            ++ticksWhileBusy;
            busyCursor = QApplication::overrideCursor() &&
                         QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        ticker.start(0);
        // Called directly rather than through the dialog; the timer is stopped once it returns.
        view_->dialogs().importFile(file.fileName(), kEnglish, kFrench);
        ticker.stop();
        QVERIFY(ticksWhileBusy > 0);
        QVERIFY(busyCursor);
        // The first word of the file is looked up after the import, as with the dialog.
        QCOMPARE(view_->searchText(), QStringLiteral("word0"));
        QVERIFY(messages_.value(0).startsWith(
            QStringLiteral("Entries added to \"English-French-additions.ovd\": 20000.")));
    }

    void translateNumbersOpensOnTheSearchLanguage() {
        start();
        view_->choosePair(kFrench, kEnglish);
        QStringList listed;
        QString words;
        whenModal<TranslateNumbersDialog>([&](TranslateNumbersDialog* d) {
            for (int i = 0; i < d->languageList()->count(); ++i)
                listed << d->languageList()->itemText(i);
            // "21" comes out in French, so the dialog starts on the search language rather than on
            // English, which is listed first.
            QTest::keyClicks(d->input(), QStringLiteral("21"));
            words = d->result()->toPlainText();
            QTest::keyClick(d->input(), Qt::Key_Escape);
        });
        QVERIFY(commands().execute(cmd::kTranslateNumbers));
        QCOMPARE(listed, (L({"English", "French"})));
        QCOMPARE(words, QStringLiteral("vingt et un"));
    }

    void internetExamplesOpenTheSearchAddress() {
        start();
        whenModal<InternetExamplesDialog>([](InternetExamplesDialog* d) {
            d->expressionEdit()->setText(QStringLiteral("a&b"));
            QTest::mouseClick(d->searchButton(), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kInternetExamples));
        QCOMPARE(opened_.size(), 1);
        // The ampersand in the expression is encoded as %26, so it stays inside the exact-phrase
        // parameter.
        QVERIFY(opened_[0].contains(QStringLiteral("&as_epq=a%26b&")));
    }

    void otherPairsOffersTheProductsPage_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("OK") << 1 << true;
        QTest::newRow("Cancel") << 2 << false;
    }
    void otherPairsOffersTheProductsPage() {
        QFETCH(int, button);
        QFETCH(bool, opens);
        // Set before start, so the message dialog's buttons carry the Spanish captions.
        strings_.setInterfaceLanguage(kSpanish);
        start();
        QString okCaption;
        whenModal<MessageDialog>([&](MessageDialog* d) {
            okCaption = d->button(1)->text();
            // Only OK (1) and Cancel (2) are offered; the "No" button (5000) stays hidden.
            QVERIFY(!d->button(5000)->isVisible());
            QCOMPARE(d->button(2)->text(), QStringLiteral("Cancelar"));
            QTest::mouseClick(d->button(button), Qt::LeftButton);
        });
        QVERIFY(commands().execute(cmd::kPairFirst));
        QCOMPARE(okCaption, QStringLiteral("Aceptar")); // the message says "Pulse Aceptar"
        // Only OK passes the products address to the opener; Cancel opens nothing.
        QCOMPARE(opened_, opens ? QStringList{strings_.raw(str::kProductsAddress)} : QStringList{});
    }
};

QTEST_MAIN(ViewDialogsTest)
#include "ViewDialogsTest.moc"
