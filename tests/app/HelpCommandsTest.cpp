/*
 * Tests HelpCommands, which shows help topics from the resource file ovhelp.rcc in a HelpWindow
 * and registers the help command ids in a CommandTable. When the file is missing it asks the user
 * through LocateQuestions and stores the chosen folder in Settings. Each test gets a fresh folder
 * and settings file. installHelpFile copies the help file made by the build beside the program,
 * and startHelp creates HelpCommands, routes its questions and messages into messages_ and asked_,
 * and registers the commands in a new table. The tests cover the page of each topic command, the
 * id layout, the References menu, a missing or damaged file, the window's language and navigation,
 * and closing with the main window.
 */
#include "ModuleFixture.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/HelpCommands.h"
#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/StringIds.h"
#include "platform/HelpWindow.h"
#include "platform/Settings.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>

#include <set>

using namespace ov;
using test::ProgramFolder;

class HelpCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<Settings> settings_;
    // Loaded once in initTestCase; init only resets the interface language to English, because
    // some tests switch it to German.
    InterfaceStrings strings_;
    std::unique_ptr<CommandTable> commands_;
    std::unique_ptr<HelpCommands> help_;
    QStringList messages_;
    QStringList asked_;
    QString answer_; // the file the user picks when asked

    // The help file beside the program, as the build puts it.
    void installHelpFile() {
        // The target name is the raw kHelpFile string, so the copy has exactly the name
        // HelpCommands looks for.
        QVERIFY(QFile::copy(QStringLiteral(ORVANDA_HELP_FILE),
                            folder_->file(strings_.raw(str::kHelpFile))));
    }
    void startHelp() {
        help_ = std::make_unique<HelpCommands>(strings_, *settings_, folder_->path(),
                                               [] { return nullptr; });
        LocateQuestions q;
        q.notFound = [this](const QString& file, const QString& folder) {
            // Fills the <FILE> and <FOLDER> placeholders of the interface string, giving the exact
            // text that missingFileIsAskedForAndItsFolderRemembered compares.
            QString text = strings_.loadInterfaceString(str::kCannotFindFile);
            messages_ << text.replace(QStringLiteral("<FILE>"), file)
                             .replace(QStringLiteral("<FOLDER>"), folder);
        };
        // Records each file asked for and returns answer_; an empty answer_ stands for the user
        // cancelling.
        q.askForFile = [this](const QString& file) {
            asked_ << file;
            return answer_;
        };
        help_->setQuestions(q, [this](const QString& text) { messages_ << text; });
        commands_ = std::make_unique<CommandTable>();
        // Registered after the questions are set, so a command run right away already has them.
        help_->registerCommands(*commands_);
    }
    QString shownTitle() const {
        // Empty while no window has been created, which the tests use to check that nothing
        // opened.
        return help_->window() ? help_->window()->browser()->documentTitle() : QString();
    }
    QString shownPage() const {
        return help_->window() ? help_->window()->currentPage().path() : QString();
    }

private Q_SLOTS:
    void initTestCase() { strings_ = InterfaceStrings::compiledIn(); }
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        settings_ = std::make_unique<Settings>(folder_->file(QStringLiteral("settings.ini")));
        strings_.setInterfaceLanguage(kEnglish);
        messages_.clear();
        asked_.clear();
        answer_.clear();
    }
    void cleanup() {
        // Released in the reverse order of creation: HelpCommands was built from the settings and
        // folder, so it goes first.
        help_.reset();
        commands_.reset();
        settings_.reset();
        folder_.reset();
    }

    // Each help command opens its own page, titled.
    void everyCommandOpensItsPage_data() {
        QTest::addColumn<uint>("command");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        const struct {
            unsigned command;
            const char* page;
            const char* title;
        } rows[] = {
            {11700, "Manuals/manualhome.html", "User's manual"},
            {16000, "Manuals/manualhome.html", "User's manual"},
            {16001, "Correspondence/english.html", "Correspondence in English"},
            {16002, "Correspondence/french.html", "Correspondence in French"},
            {16003, "Correspondence/spanish.html", "Correspondence in Spanish"},
            {16004, "Correspondence/german.html", "Correspondence in German"},
            {16005, "Correspondence/italian.html", "Correspondence in Italian"},
            {16006, "Correspondence/portuguese.html", "Correspondence in Portuguese"},
            {16017, "Correspondence/norwegian.html", "Correspondence in Norwegian"},
            {16018, "Correspondence/latin.html", "Correspondence in Latin"},
            {16007, "Grammar/english.html", "English grammar"},
            {16008, "Grammar/grammairefrancaise.html", "Grammaire française"},
            {16009, "Grammar/french.html", "French grammar"},
            {16010, "Grammar/grammaireanglaise.html", "Grammaire anglaise"},
            {16011, "Grammar/spanish.html", "Spanish grammar"},
            {16012, "Grammar/german.html", "German grammar"},
            {16021, "vmodels/normodels.html", "Norwegian verb models"},
            {16022, "vmodels/latmodels.html", "Latin verb models"},
        };
        // Rows are named by page; 11700 and 16000 both lead to the manual.
        for (const auto& r : rows)
            QTest::newRow(r.page) << uint(r.command) << QString::fromUtf8(r.page)
                                  << QString::fromUtf8(r.title);
    }
    void everyCommandOpensItsPage() {
        QFETCH(uint, command);
        QFETCH(QString, page);
        QFETCH(QString, title);
        installHelpFile();
        startHelp();
        QVERIFY(commands_->state(command).enabled);
        QVERIFY(commands_->execute(command));
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(u'\n')));
        // Pages are served under /orvanda-help/ovhelp/ plus the page's path inside the help file.
        QCOMPARE(shownPage(), QStringLiteral("/orvanda-help/ovhelp/") + page);
        QCOMPARE(shownTitle(), title);
        QVERIFY(help_->window()->isVisible());
        // The window title is the page title followed by " - Orvanda Help".
        QCOMPARE(help_->window()->windowTitle(), title + QStringLiteral(" - Orvanda Help"));
    }

    // 16000 + code would give Norwegian and Latin the grammars' ids.
    void correspondenceIdsDoNotCollideWithGrammars() {
        std::set<unsigned> ids;
        std::set<QString> topics;
        // Each language's correspondence id must fall in the help topic range and have its own
        // topic string.
        for (LanguageCode code = kEnglish; code <= kLastLanguage; ++code) {
            const unsigned id = correspondenceCommand(code);
            QVERIFY(id >= cmd::kHelpTopicFirst && id <= cmd::kHelpTopicLast);
            ids.insert(id);
            topics.insert(strings_.raw(int(id)));
        }
        for (unsigned grammar = 16007; grammar <= 16012; ++grammar) {
            ids.insert(grammar);
            topics.insert(strings_.raw(int(grammar)));
        }
        // Worked case: the six grammar ids 16007 to 16012 plus the correspondence ids give 14
        // distinct ids only if none of them coincide, so Norwegian gets 16017 and Latin 16018
        // rather than grammar ids.
        QCOMPARE(ids.size(), std::size_t(14));
        QCOMPARE(topics.size(), std::size_t(14));
        // None of the 14 ids may lack a topic string.
        QVERIFY(!topics.count(QString()));
        QCOMPARE(correspondenceCommand(kFrench), 16002u);
        QCOMPARE(correspondenceCommand(kNorwegian), 16017u);
        QCOMPARE(correspondenceCommand(kLatin), 16018u);
    }

    // The view's References menu with Norwegian and Latin pairs installed.
    void referencesMenuOffersEachItsOwnPage() {
        QVERIFY(folder_->build(QStringLiteral("English-Norwegian.ovd"), kEnglish, kNorwegian,
                               {"house = hus"}));
        QVERIFY(folder_->build(QStringLiteral("English-Latin.ovd"), kEnglish, kLatin,
                               {"water = aqua"}));
        QVERIFY(folder_->build(QStringLiteral("English-Spanish.ovd"), kEnglish, kSpanish,
                               {"water = agua"}));
        installHelpFile();
        startHelp();
        OVDoc doc(strings_);
        QVERIFY(doc.open(folder_->path()));
        OVFrame frame(strings_, *settings_);
        // Registered in the frame's own table as well, since the view builds its menu from
        // frame.commands().
        help_->registerCommands(frame.commands());
        auto* view = new OVView(doc, strings_, *settings_, frame.commands(), &frame);
        frame.setView(view, view);
        QVERIFY(frame.commands().execute(cmd::kReferences));
        QStringList items;
        // Walks submenus recursively and collects only leaf actions, whose object names are
        // "command-" followed by the id.
        std::function<void(QMenu*)> collect = [&](QMenu* m) {
            for (QAction* a : m->actions())
                a->menu() ? collect(a->menu()) : void(items << a->objectName());
        };
        collect(view->lastMenu());
        // Closes the popup left open by the References command.
        view->lastMenu()->close();
        // The list holds the manual, a correspondence entry for each installed language, and
        // grammars for English and Spanish only; French and German, which have no module here, are
        // absent.
        QCOMPARE(items,
                 (QStringList{QStringLiteral("command-11700"), QStringLiteral("command-16001"),
                              QStringLiteral("command-16003"), QStringLiteral("command-16017"),
                              QStringLiteral("command-16018"), QStringLiteral("command-16007"),
                              QStringLiteral("command-16011")}));
        // Each offered entry runs through the frame's table and shows the page with the right
        // title.
        for (const auto& [id, title] :
             {std::pair{16017u, "Correspondence in Norwegian"},
              std::pair{16007u, "English grammar"}, std::pair{16018u, "Correspondence in Latin"}}) {
            QVERIFY(frame.commands().execute(id));
            QCOMPARE(shownTitle(), QString::fromUtf8(title));
        }
    }

    void missingFileIsAskedForAndItsFolderRemembered() {
        // No help file is installed, so the first topic looks in the program folder and fails.
        startHelp();
        // The user cancels: nothing opens.
        QVERIFY(!help_->openTopicOfString(str::kManualTopic));
        QCOMPARE(messages_,
                 QStringList{QStringLiteral("Orvanda cannot find the file \"ovhelp.rcc\", "
                                            "which should be in the folder \"") +
                             folder_->path() + QStringLiteral("\".")});
        QCOMPARE(asked_, QStringList{QStringLiteral("ovhelp.rcc")});
        QVERIFY(!help_->window());

        // The user finds it elsewhere: shown, and found there next time without asking.
        QDir(folder_->path()).mkpath(QStringLiteral("elsewhere"));
        answer_ = folder_->file(QStringLiteral("elsewhere/ovhelp.rcc"));
        QVERIFY(QFile::copy(QStringLiteral(ORVANDA_HELP_FILE), answer_));
        QVERIFY(help_->openTopicOfString(16012));
        QCOMPARE(shownTitle(), QStringLiteral("German grammar"));
        // The folder of the chosen file, not the file itself, is stored as the help folder.
        QCOMPARE(settings_->text(Setting::HelpFolder), folder_->file(QStringLiteral("elsewhere")));
        asked_.clear();
        // Found in the stored folder, so no question is asked.
        QVERIFY(help_->openTopicOfString(str::kManualTopic));
        QVERIFY(asked_.isEmpty());
    }

    void damagedFileOrMissingPageIsSaid() {
        {
            QFile f(folder_->file(QStringLiteral("ovhelp.rcc")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Any content that is not a help resource counts as a damaged file.
            f.write("not a help file");
        }
        startHelp();
        // One message saying the file is not an Orvanda help file, and no window.
        QVERIFY(!help_->openTopicOfString(str::kManualTopic));
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].startsWith(QStringLiteral("The file \"")), qPrintable(messages_[0]));
        QVERIFY(messages_[0].contains(QStringLiteral("is not an Orvanda help file")));
        QVERIFY(!help_->window());

        QVERIFY(QFile::remove(folder_->file(QStringLiteral("ovhelp.rcc"))));
        installHelpFile();
        messages_.clear();
        // A page missing from a valid help file also gives a message naming the page.
        QVERIFY(!help_->openTopic(QStringLiteral("::/ovhelp/Manuals/nowhere.html")));
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains(
            QStringLiteral("has no page \"::/ovhelp/Manuals/nowhere.html\"")));
        // A topic id without a string is not offered.
        QVERIFY(!commands_->state(16099).enabled);
    }

    void windowSpeaksTheInterfaceLanguageAndNavigates() {
        installHelpFile();
        startHelp();
        // Switched after startHelp; the window still picks up the new language when it opens.
        strings_.setInterfaceLanguage(kGerman);
        QVERIFY(help_->openTopicOfString(str::kManualTopic));
        HelpWindow* window = help_->window();
        auto* back = window->findChild<QAction*>(QStringLiteral("help-back"));
        auto* contents = window->findChild<QAction*>(QStringLiteral("help-contents"));
        QCOMPARE(back->text(), QStringLiteral("Zurück"));
        QCOMPARE(contents->text(), QStringLiteral("Inhalt"));
        // The suffix follows the interface language, while the page title comes from the help file
        // and stays English.
        QCOMPARE(window->windowTitle(), QStringLiteral("User's manual - Orvanda-Hilfe"));
        // Back is disabled on the first page shown.
        QVERIFY(!back->isEnabled());

        QVERIFY(help_->openTopicOfString(16009));
        QVERIFY(back->isEnabled());
        // Back returns to the manual page shown before.
        back->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("User's manual"));
        QVERIFY(help_->openTopicOfString(16022));
        // Contents always leads to the manual, here from the Latin verb models page.
        contents->trigger();
        QCOMPARE(shownTitle(), QStringLiteral("User's manual"));

        // A link inside a page.
        window->browser()->setSource(QUrl(QStringLiteral("speech.html")));
        QCOMPARE(shownTitle(), QStringLiteral("Speech"));
    }

    // Left open, the help window would keep the program running without its main window.
    void closesWithTheMainWindow() {
        installHelpFile();
        startHelp();
        QMainWindow main;
        main.show();
        // Ties the help window to this main window, so closing the main window hides the help
        // window.
        help_->closeWithWindow(&main);
        QVERIFY(help_->openTopicOfString(str::kManualTopic));
        QVERIFY(help_->window()->isVisible());
        QVERIFY(main.close());
        QVERIFY(!help_->window()->isVisible());
    }
};

QTEST_MAIN(HelpCommandsTest)
#include "HelpCommandsTest.moc"
