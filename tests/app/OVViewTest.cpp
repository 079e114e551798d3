/*
 * Drives the whole search window. init writes three modules into a fresh program folder:
 * English-French, an English thesaurus, and English-German with kind flag 2. start opens OVDoc on
 * them, places an OVView in a 1024 x 768 OVFrame and waits until it is shown. Tests then type,
 * click, drag and run commands through the frame's CommandTable. They read back the pair, the
 * panes' lines and selections, and the values written to Settings. stop destroys the frame, which
 * owns the view, before the document. The last test checks pure layout code.
 */
#include "ModuleFixture.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/PairMenu.h"
#include "app/ResultsPane.h"
#include "app/StringIds.h"
#include "app/ViewGeometry.h"
#include "platform/Cp1252.h"
#include "platform/Settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using namespace ov;
using test::ProgramFolder;

namespace {

// The panes join a word and its part-of-speech tag with a non-breaking space, so expected texts
// splice this in.
const QString kNbsp = QString(QChar(0xA0));

// Shorthand for expected texts written as UTF-8 literals, such as the bullet.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Index lines of the form word [tag] = translation [tag]. home and house have two translations
// each, and household lies between house and husband in index order.
const std::vector<std::string> kEnglishFrench = {
    "cat [n.] = chat [n.m.]",
    "hat [n.] = chapeau [n.m.]",
    "home [n.] = foyer [n.m.]",
    "home [n.] = maison [n.f.]",
    "house [n.] = maison [n.f.]",
    "house [n.] = demeure [n.f.]",
    "household [n.] = m\xE9nage [n.m.]",
    "husband [n.] = mari [n.m.]",
    "ice [n.] = glace [n.f.]",
};

// Each thesaurus line holds a sense block before "=<=" and the word it is listed under after it. A
// block recurs under every word it covers, so leave appears in two blocks.
const std::vector<std::string> kEnglishThesaurus = {
    "v.\\n[1] go, leave, depart\\n[2] go, function, run =<= go",
    "v.\\n[1] go, leave, depart\\n[2] go, function, run =<= leave",
    "v.\\n[1] leave, abandon =<= abandon",
    "v.\\n[1] leave, abandon =<= leave",
};

// Built below with kind flag 2, which the pair menu shows as (+Med).
const std::vector<std::string> kEnglishGerman = {
    "heart [n.] = Herz [n.]",
    "house [n.] = Haus [n.]",
};

// The text of the wrapped lines a pane shows, one string per line.
QStringList shownLines(ResultsPane* pane) {
    // Cells come in layout order. A new string starts whenever a cell's item or line index
    // changes, newline cells are skipped, and each cell's byte is converted from code page 1252.
    QStringList lines;
    int item = -1, line = -1;
    for (const ResultsCell& c : pane->layout().Cells()) {
        if (c.item != item || c.line != line) {
            lines << QString();
            item = c.item;
            line = c.line;
        }
        if (c.ch != '\n') lines.back() += cp1252Char(c.ch);
    }
    return lines;
}

// Centre of the first cell of the first shown line that starts with text (bullet skipped).
QPoint pointOnLine(ResultsPane* pane, const QString& text, int charOffset = 0) {
    // Walks the same cells as shownLines, keeping index in step with its lines. A leading bullet
    // and its space are skipped both when matching and when choosing the cell. charOffset moves
    // further along the line, one cell per character. Returns the centre of that cell, or (-1, -1)
    // when no line matches, which callers check with x() >= 0.
    const QStringList lines = shownLines(pane);
    int item = -1, line = -1, index = -1;
    for (const ResultsCell& c : pane->layout().Cells()) {
        if (c.item != item || c.line != line) {
            ++index;
            item = c.item;
            line = c.line;
            QString shown = lines[index];
            if (shown.startsWith(QChar(0x2022))) shown = shown.mid(2);
            if (shown.startsWith(text)) {
                const auto& cells = pane->layout().Cells();
                // The position of the line's first cell in the cell array.
                std::size_t k = &c - cells.data();
                if (lines[index].startsWith(QChar(0x2022))) k += 2;
                k += static_cast<std::size_t>(charOffset);
                return QPoint(cells[k].x + cells[k].width / 2, cells[k].y + cells[k].height / 2);
            }
        }
    }
    return QPoint(-1, -1);
}

} // namespace

class OVViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder_;
    // The settings file sits in the program folder, so each test starts with none.
    std::unique_ptr<Settings> settings_;
    InterfaceStrings strings_;
    std::unique_ptr<OVDoc> doc_;
    std::unique_ptr<OVFrame> frame_;
    // Not owned here: the view is a child of the frame, which deletes it.
    OVView* view_ = nullptr;

    void start() {
        doc_ = std::make_unique<OVDoc>(strings_);
        QVERIFY(doc_->open(folder_->path()));
        frame_ = std::make_unique<OVFrame>(strings_, *settings_);
        // The view is given the frame's command table, and the frame as its parent.
        view_ = new OVView(*doc_, strings_, *settings_, frame_->commands(), frame_.get());
        // The view is passed both as the widget and as the FrameView the frame asks for the
        // reverse-pane state.
        frame_->setView(view_, view_);
        frame_->restorePlacement(QRect(0, 0, 1024, 768));
        // A fixed size after placement, so pane line counts and click points are the same on every
        // machine.
        frame_->resize(1024, 768);
        // Clicks and geometry checks need the window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    void stop() {
        frame_.reset(); // the view goes with it
        view_ = nullptr;
        doc_.reset();
    }
    CommandTable& commands() { return frame_->commands(); }
    QLineEdit* edit() const { return view_->controls().edit; }
    // Controls are found by their numeric id, used as the object name.
    template <typename W> W* control(int id) const {
        return view_->findChild<W*>(QString::number(id));
    }
    void type(const QString& text) {
        // toLatin1 sends each character as one key, so only Latin-1 text can be typed this way.
        for (QChar ch : text)
            QTest::keyClick(edit(), ch.toLatin1());
    }

private Q_SLOTS:
    // Runs once before all tests; init sets the language back to English before each one.
    void initTestCase() { strings_ = InterfaceStrings::compiledIn(); }

    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        // The file name prefixes 1 to 3 set discovery order, so English-French is the first pair.
        QVERIFY(folder_->build(QStringLiteral("1-English-French.ovd"), kEnglish, kFrench,
                               kEnglishFrench));
        QVERIFY(folder_->build(QStringLiteral("2-English-Thesaurus.ovd"), 0, kEnglish,
                               kEnglishThesaurus));
        QVERIFY(folder_->build(QStringLiteral("3-English-German.ovd"), kEnglish, kGerman,
                               kEnglishGerman, 2));
        settings_ = std::make_unique<Settings>(folder_->file(QStringLiteral("settings.ini")));
        strings_.setInterfaceLanguage(kEnglish);
    }

    void cleanup() {
        // stop runs first because the frame and view work on these settings and the document on
        // this folder.
        stop();
        settings_.reset();
        folder_.reset();
    }

    void startsOnTheFirstPairWithDefaults() {
        // The defaults are written to the settings as soon as the view starts. The font size is
        // kept in tenths of a point, 100 here, as fontReachesEveryPane shows with 140.
        start();
        QCOMPARE(view_->searchLanguage(), kEnglish);
        QCOMPARE(view_->targetLanguage(), kFrench);
        QCOMPARE(settings_->text(Setting::SearchLanguage), QStringLiteral("English"));
        QCOMPARE(settings_->text(Setting::TranslationLanguage), QStringLiteral("French"));
        QCOMPARE(settings_->text(Setting::Font), QStringLiteral("Arial"));
        QCOMPARE(settings_->number(Setting::FontSize), 100);
        QVERIFY(view_->options().ignoreAccents);
        QVERIFY(view_->reversePaneShown());
        for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1571, 1580, 14140, 14150,
                       14160, 14170, 14440, 14460})
            QVERIFY2(view_->findChild<QWidget*>(QString::number(id)),
                     qPrintable(QString::number(id)));
        QVERIFY(control<QRadioButton>(1003)->isChecked());
        QCOMPARE(control<QRadioButton>(1004)->text(), QStringLiteral("French"));
        // Control 1580 shows the caption of a thesaurus pair, so it is hidden while English-French
        // is chosen.
        QVERIFY(!control<QWidget>(1580)->isVisible());
        QVERIFY(control<QWidget>(14140)->isEnabled());
        // The index from its start, nothing looked up yet.
        QCOMPARE(shownLines(view_->mainPane()).value(0), S("cat") + kNbsp + S("[n.]"));

        // A stored pair that has no module gives way to the first installed one.
        stop();
        // German-Italian has no module, so start falls back to the first pair found.
        settings_->setText(Setting::SearchLanguage, QStringLiteral("German"));
        settings_->setText(Setting::TranslationLanguage, QStringLiteral("Italian"));
        start();
        QCOMPARE(view_->searchLanguage(), kEnglish);
        QCOMPARE(view_->targetLanguage(), kFrench);
    }

    void typingMovesTheMainPaneToTheWordAndSelectsIt() {
        start();
        // Each key extends the search text. After h the selection is hat, with the last
        // translation of cat above it. hous and house both stay on house, whose line above is the
        // last translation of home.
        edit()->setFocus();
        const struct {
            char key;
            QString selected;
            QString above; // the shown line just above the selection
        } steps[] = {
            {'h', S("hat") + kNbsp + S("[n.]"), S("\u2022 chat") + kNbsp + S("[n.m.]")},
            {'o', S("home") + kNbsp + S("[n.]"), S("\u2022 chapeau") + kNbsp + S("[n.m.]")},
            {'u', S("house") + kNbsp + S("[n.]"), S("\u2022 maison") + kNbsp + S("[n.f.]")},
            {'s', S("house") + kNbsp + S("[n.]"), S("\u2022 maison") + kNbsp + S("[n.f.]")},
            {'e', S("house") + kNbsp + S("[n.]"), S("\u2022 maison") + kNbsp + S("[n.f.]")},
        };
        for (const auto& step : steps) {
            QTest::keyClick(edit(), step.key);
            ResultsPane* pane = view_->mainPane();
            QCOMPARE(pane->selectedText(), step.selected);
            // The selection is drawn on the page, below the context line.
            const QStringList lines = shownLines(pane);
            // selectedLine is the shown line equal to the expected text, looked up only if some
            // cell is drawn selected; above 0 means a line exists above it.
            int selectedLine = -1;
            for (const ResultsCell& c : pane->layout().Cells())
                if (c.selected) {
                    selectedLine = lines.indexOf(step.selected);
                    break;
                }
            QVERIFY(selectedLine > 0);
            QCOMPARE(lines[selectedLine - 1], step.above);
        }
        QCOMPARE(view_->searchText(), QStringLiteral("house"));
        // The whole run of keys made one history entry and one combo item.
        QCOMPARE(view_->history().entries().size(), std::size_t(1));
        QCOMPARE(view_->controls().search->count(), 1);
        // Backspace keeps the longer entry.
        QTest::keyClick(edit(), Qt::Key_Backspace);
        QCOMPARE(view_->controls().search->itemText(0), QStringLiteral("house"));
        QCOMPARE(view_->searchText(), QStringLiteral("hous"));
    }

    // Clicking a translation selects just the word. The reverse pane turns to French-English, with
    // that translation's entry selected and house listed under it.
    void selectingATranslationFillsTheReversePane() {
        start();
        view_->setSearchText(QStringLiteral("house"));
        ResultsPane* main = view_->mainPane();
        ResultsPane* reverse = view_->reversePane();

        // A click on the translation's word.
        const QPoint demeure = pointOnLine(main, QStringLiteral("demeure"));
        QVERIFY(demeure.x() >= 0);
        QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, demeure);
        QCOMPARE(main->selectedText(), QStringLiteral("demeure"));
        QCOMPARE(reverse->languageA(), kFrench);
        QCOMPARE(reverse->languageB(), kEnglish);
        QCOMPARE(reverse->selectedText(), S("demeure") + kNbsp + S("[n.f.]"));
        QCOMPARE(shownLines(reverse).value(1), S("\u2022 house") + kNbsp + S("[n.]"));

        // The keyboard moves the selection, and the reverse pane follows.
        main->setFocus();
        QTest::keyClick(main, Qt::Key_Down);
        QCOMPARE(main->selectedText(), QStringLiteral("maison"));
        QCOMPARE(reverse->selectedText(), S("maison") + kNbsp + S("[n.f.]"));

        // An entry line is no translation: the reverse pane empties.
        QTest::mouseClick(main->viewport(), Qt::LeftButton, {},
                          QPoint(1, pointOnLine(main, QStringLiteral("household")).y()));
        // The click above hits x = 1, the left edge of the household line, so the entry line
        // itself is selected.
        QCOMPARE(main->selectedText(), QStringLiteral("household"));
        QCOMPARE(reverse->languageA(), LanguageCode(0));
        QVERIFY(reverse->isEmpty());

        // A double click looks the translation up in its own language.
        const QPoint menage = pointOnLine(main, QStringLiteral("m\u00E9nage"));
        // The first click selects ménage. The double click then makes it the search text, with
        // French as the search language.
        QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, menage);
        QTest::mouseDClick(main->viewport(), Qt::LeftButton, {}, menage);
        QCOMPARE(view_->searchLanguage(), kFrench);
        QCOMPARE(view_->searchText(), QStringLiteral("m\u00E9nage"));
        QCOMPARE(main->selectedText(), S("m\u00E9nage") + kNbsp + S("[n.m.]"));
    }

    void aThesaurusEntryOpensTheThesaurusOfTheSearchLanguage() {
        start();
        // pairCommandId(kEnglish, 0) is the command id of the English thesaurus.
        QVERIFY(commands().execute(pairCommandId(kEnglish, 0)));
        QCOMPARE(view_->targetLanguage(), LanguageCode(0));
        view_->setSearchText(QStringLiteral("go"));
        ResultsPane* main = view_->mainPane();
        // Offset 14 skips "[1] (v):  go, ", which is 3 + 1 + 4 + 2 + 3 + 1 = 14 characters, and
        // lands on leave in the first sense.
        const QPoint leave = pointOnLine(main, QStringLiteral("[1] (v):  go, leave"), 14);
        QVERIFY(leave.x() >= 0);
        QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, leave);
        QCOMPARE(main->selectedText(), QStringLiteral("leave"));
        // The reverse pane opens the thesaurus of the search language at the clicked word.
        QCOMPARE(view_->reversePane()->languageA(), kEnglish);
        QCOMPARE(view_->reversePane()->languageB(), LanguageCode(0));
        QCOMPARE(view_->reversePane()->selectedText(), QStringLiteral("leave"));
    }

    void pairMenuIdsAndNextModule() {
        start();
        // kPairMenu shows the menu of installed pairs; lastMenu keeps it for inspection.
        QVERIFY(commands().execute(cmd::kPairMenu));
        QMenu* menu = view_->lastMenu();
        QVERIFY(menu);
        QStringList names, texts;
        for (QAction* a : menu->actions()) {
            names << a->objectName();
            texts << a->text();
        }
        // Items appear in discovery order with Other... last. Each object name holds the pair's
        // command id, and the English-German module's kind shows in its text.
        QCOMPARE(names, (QStringList{S("command-20019"), S("command-20001"), S("command-20037"),
                                     S("command-20000")}));
        QCOMPARE(texts, (QStringList{S("English-French"), S("English Thesaurus"),
                                     S("English-German (+Med)"), S("Other...")}));
        menu->close();

        // The French thesaurus would be 20002; ids decode back to their pair.
        QCOMPARE(pairCommandId(kFrench, 0), 20002u);
        // pairOfCommand turns an id back into its (search, target) pair.
        QVERIFY(pairOfCommand(20019u) ==
                std::make_pair(LanguageCode(kEnglish), LanguageCode(kFrench)));

        // Choosing the thesaurus replaces the direction buttons with caption 1580 and disables
        // changing the target language.
        menu->actions().at(1)->trigger();
        QCOMPARE(view_->searchLanguage(), kEnglish);
        QCOMPARE(view_->targetLanguage(), LanguageCode(0));
        QVERIFY(control<QLabel>(1580)->isVisible());
        QCOMPARE(control<QLabel>(1580)->text(), QStringLiteral("English Thesaurus"));
        QVERIFY(!control<QRadioButton>(1003)->isVisible());
        QVERIFY(!commands().state(cmd::kChangeTargetLanguage).enabled);

        // From the thesaurus, NextModule steps in menu order: English-German, then round to
        // English-French, then the thesaurus again.
        const struct {
            LanguageCode search, target;
        } cycle[] = {{kEnglish, kGerman}, {kEnglish, kFrench}, {kEnglish, 0}};
        for (const auto& next : cycle) {
            QVERIFY(commands().execute(cmd::kNextModule));
            QCOMPARE(view_->searchLanguage(), next.search);
            QCOMPARE(view_->targetLanguage(), next.target);
        }
        // A thesaurus pair stores an empty translation language.
        QCOMPARE(settings_->text(Setting::TranslationLanguage), QString());

        // The reversed direction is found too.
        QVERIFY(view_->choosePair(kFrench, kEnglish));
        // Change Target Language is offered again for this bilingual pair, and the next module
        // from here is a thesaurus.
        QVERIFY(commands().state(cmd::kChangeTargetLanguage).enabled);
        QVERIFY(commands().execute(cmd::kNextModule));
        QCOMPARE(view_->targetLanguage(), LanguageCode(0));
    }

    void referencesFollowTheInstalledPairs() {
        start();
        QVERIFY(commands().execute(cmd::kReferences));
        QMenu* menu = view_->lastMenu();
        QVERIFY(menu);
        QStringList items;
        // A std::function, so the lambda can call itself for each submenu. Leaf items are
        // collected depth first, in menu order.
        std::function<void(QMenu*)> collect = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (a->menu())
                    collect(a->menu());
                else
                    items << a->objectName();
            }
        };
        collect(menu);
        // English, French and German occur in pairs; grammars for the English thesaurus,
        // English-French (two) and English-German.
        QCOMPARE(items, (QStringList{S("command-11700"), S("command-16001"), S("command-16002"),
                                     S("command-16004"), S("command-16007"), S("command-16009"),
                                     S("command-16010"), S("command-16012")}));
        // The application carries the topics out; the view alone offers them disabled.
        QVERIFY(!commands().state(16001).enabled);
        menu->close();
    }

    void pairControllerAnswersForTheView() {
        start();
        // pairAvailable accepts either direction of a module and the thesaurus as (English, 0),
        // and refuses a pair without a module.
        QVERIFY(view_->pairAvailable(kFrench, kEnglish));
        QVERIFY(view_->pairAvailable(kEnglish, 0));
        QVERIFY(!view_->pairAvailable(kEnglish, kSpanish));
        // setPair in the reverse direction of English-German makes German the search language, and
        // button 1004 shows German and is checked.
        view_->setPair(kGerman, kEnglish);
        QCOMPARE(view_->searchLanguage(), kGerman);
        QCOMPARE(control<QRadioButton>(1004)->text(), QStringLiteral("German"));
        QVERIFY(control<QRadioButton>(1004)->isChecked());
        // A thesaurus given in header order is searched in its language.
        view_->setPair(0, kEnglish);
        QCOMPARE(view_->searchLanguage(), kEnglish);
        QCOMPARE(view_->targetLanguage(), LanguageCode(0));
        // An unknown code, 9, is refused, and the pair stays as it was.
        QVERIFY(!view_->choosePair(kEnglish, 9));
        QCOMPARE(view_->targetLanguage(), LanguageCode(0));
    }

    void directionButtonsAndDrops() {
        start();
        view_->setSearchText(QStringLiteral("maison"));
        // Clicking button 1004 turns the direction to French-English. The search text is looked up
        // again, and focus goes back to the search box.
        QTest::mouseClick(control<QRadioButton>(1004), Qt::LeftButton);
        QCOMPARE(view_->searchLanguage(), kFrench);
        QCOMPARE(view_->targetLanguage(), kEnglish);
        QCOMPARE(view_->mainPane()->selectedText(), S("maison") + kNbsp + S("[n.f.]"));
        QVERIFY(view_->controls().edit->hasFocus());

        // A word dropped on the lower language's button turns the direction first. While it
        // is dragged, the status bar says what a drop would do.
        QString prompt;
        // Sends enter, move and drop events to the view at the target's centre, mapped into view
        // coordinates. The status bar is read between move and drop, and the return value tells
        // whether the move was accepted.
        auto drop = [this, &prompt](QWidget* target, const QString& text) {
            QMimeData data;
            data.setText(text);
            const QPoint at = target->mapTo(view_, target->rect().center());
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view_, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view_, &move);
            prompt = frame_->statusBar()->currentMessage();
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view_, &dropped);
            return move.isAccepted();
        };
        view_->selectTab(kPowerSearchTab);
        view_->selectTab(kSearchTab);
        // The prompt puts the dragged word into the Translate text, and the status bar is cleared
        // again after the drop.
        QVERIFY(drop(control<QRadioButton>(1003), QStringLiteral("husband")));
        QCOMPARE(prompt, QStringLiteral("Translate \"husband\""));
        QCOMPARE(frame_->statusBar()->currentMessage(), QString());
        QCOMPARE(view_->searchLanguage(), kEnglish);
        QCOMPARE(view_->searchText(), QStringLiteral("husband"));
        QCOMPARE(view_->mainPane()->selectedText(), S("husband") + kNbsp + S("[n.]"));
        // The reverse pane takes the target language of a bilingual pair.
        QVERIFY(drop(view_->reversePane()->viewport(), QStringLiteral("glace")));
        QCOMPARE(view_->searchLanguage(), kFrench);
        QCOMPARE(view_->mainPane()->selectedText(), S("glace") + kNbsp + S("[n.f.]"));
        // Elsewhere nothing is taken.
        QVERIFY(!drop(control<QWidget>(1005), QStringLiteral("cat")));
        // Control 1005 refused the move, so no prompt was shown and the search text is still
        // glace.
        QCOMPARE(prompt, QString());
        QCOMPARE(view_->searchText(), QStringLiteral("glace"));
    }

    void powerSearchShowsMatchesOrSaysWhy() {
        start();
        // The PowerSearch pane replaces the main pane, and the tab is stored as 1.
        view_->selectTab(kPowerSearchTab);
        QVERIFY(view_->powerPane()->isVisible());
        QVERIFY(!view_->mainPane()->isVisible());
        QCOMPARE(settings_->number(Setting::SearchTab), 1);
        const struct {
            LanguageCode target;
            const char* text;
            QString message;
            QString selected;
        } cases[] = {
            {kFrench, "qqzz", S("* no results *"), {}},
            {kFrench, "(ho", S("* invalid expression *"), {}},
            {kFrench, "^hou", {}, S("house") + kNbsp + S("[n.]")},
            {kFrench, "band$", {}, S("husband") + kNbsp + S("[n.]")},
            {0, "go", S("* no results *"), {}},
        };
        // In each case an empty pane comes with a message and a filled one with a selected match.
        // "(ho" is reported as an invalid expression, and the thesaurus pair finds nothing for go.
        for (const auto& c : cases) {
            view_->choosePair(kEnglish, c.target);
            view_->setSearchText(QString::fromLatin1(c.text));
            QVERIFY(commands().execute(cmd::kGo));
            ResultsPane* pane = view_->powerPane();
            QCOMPARE(pane->isEmpty(), !c.message.isEmpty());
            QCOMPARE(fromCp1252(pane->layout().Message()), c.message);
            QCOMPARE(pane->selectedText(), c.selected);
        }
        // Enter runs the search on this tab; the entry is remembered as a PowerSearch.
        view_->choosePair(kEnglish, kFrench);
        view_->setSearchText(QStringLiteral("^ca"));
        QTest::keyClick(edit(), Qt::Key_Return);
        QCOMPARE(view_->powerPane()->selectedText(), S("cat") + kNbsp + S("[n.]"));
        QVERIFY(view_->history().entries().back().powerSearch);

        // An option is written as it is toggled and used by the next search.
        QVERIFY(commands().execute(cmd::kOptionsMenu));
        // The options menu has four items. Toggling 14700 sets matchCase and writes MatchCase 1 at
        // once; 14703 writes MatchAccents 1.
        QCOMPARE(view_->lastMenu()->actions().size(), 4);
        QVERIFY(commands().execute(14700));
        QVERIFY(view_->options().matchCase);
        QCOMPARE(settings_->number(Setting::MatchCase), 1);
        QVERIFY(commands().execute(14703));
        QCOMPARE(settings_->number(Setting::MatchAccents), 1);
        // With case matching on, the upper-case ^CA no longer finds cat.
        view_->setSearchText(QStringLiteral("^CA"));
        QVERIFY(commands().execute(cmd::kGo));
        QCOMPARE(fromCp1252(view_->powerPane()->layout().Message()),
                 QStringLiteral("* no results *"));

        // Wildcards are appended at the end, wherever the caret is.
        view_->setSearchText(QStringLiteral("ho"));
        edit()->setCursorPosition(0);
        // Command 14593 appends ".*" and moves the caret after it, to position 4.
        QVERIFY(commands().execute(14593));
        QCOMPARE(view_->searchText(), QStringLiteral("ho.*"));
        QCOMPARE(edit()->cursorPosition(), 4);
    }

    void aSearchThatTakesTooLongSaysSo() {
        std::vector<std::string> many;
        // 400 entries in a fourth module, built after init.
        for (int i = 0; i < 400; ++i)
            many.push_back("word" + std::to_string(i) + " = palabra");
        QVERIFY(folder_->build(QStringLiteral("4-English-Spanish.ovd"), kEnglish, kSpanish, many));
        start();
        view_->choosePair(kEnglish, kSpanish);
        view_->selectTab(kPowerSearchTab);
        // A limit of 0 ms stops the search at once, so the pane stays empty and shows the stopped
        // message.
        view_->powerPane()->setPowerSearchLimits(PowerSearchLimits{std::chrono::milliseconds(0)});
        view_->setSearchText(QStringLiteral("zz"));
        view_->runPowerSearch();
        QVERIFY(view_->powerPane()->isEmpty());
        QVERIFY(fromCp1252(view_->powerPane()->layout().Message())
                    .startsWith(QStringLiteral("* search stopped")));
    }

    void scrollBarAndWheelMoveThePane() {
        start();
        view_->setSearchText(QStringLiteral("cat"));
        ResultsPane* main = view_->mainPane();
        QScrollBar* bar = main->verticalScrollBar();
        // The bar starts at 1, the very top. One step down shows the old second line first, and
        // from then on the minimum is 0.
        QCOMPARE(bar->minimum(), 1); // at the very top of the index
        QCOMPARE(bar->value(), 1);
        const QStringList top = shownLines(main);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(shownLines(main).value(0), top.value(1));
        QCOMPARE(bar->minimum(), 0);
        // Going to the maximum ends on the last translation of ice; going back to the minimum
        // gives the first page again.
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(shownLines(main).back(), S("\u2022 glace") + kNbsp + S("[n.f.]"));
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(shownLines(main), top);

        // One wheel notch down, a delta of -120, scrolls by QApplication::wheelScrollLines()
        // lines, and the selection stays on cat.
        QWheelEvent down(QPointF(20, 20), main->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(main->viewport(), &down);
        QCOMPARE(shownLines(main).value(0), top.value(QApplication::wheelScrollLines()));
        QCOMPARE(main->selectedText(), S("cat") + kNbsp + S("[n.]")); // scrolling keeps it
    }

    void historyRestoresTheNewestEntry() {
        // Two stored entries. The newest, ^hu, is restored with its text, its tab and its result,
        // and both entries fill the search box list, newest first.
        settings_->setText(Setting::History, QStringLiteral("0:1:2:house:1:1:2:^hu:"));
        start();
        QCOMPARE(view_->searchText(), QStringLiteral("^hu"));
        QCOMPARE(view_->controls().search->count(), 2);
        QCOMPARE(view_->controls().search->itemText(0), QStringLiteral("^hu"));
        QCOMPARE(view_->controls().tabs->currentIndex(), int(kPowerSearchTab));
        QCOMPARE(view_->powerPane()->selectedText(), S("husband") + kNbsp + S("[n.]"));
        // The caret goes to the end before s is typed, giving ^hus; stop writes the history back
        // with it as a third entry.
        edit()->end(false);
        type(QStringLiteral("s"));
        stop();
        // The word restored was looked up before: typing on keeps it.
        QCOMPARE(settings_->text(Setting::History),
                 QStringLiteral("0:1:2:house:1:1:2:^hu:1:1:2:^hus:"));
    }

    void keysReachTheSearchBoxFromAnywhere() {
        start();
        view_->setSearchText(QStringLiteral("house"));
        ResultsPane* main = view_->mainPane();
        main->setFocus();
        QTest::keyClick(main, Qt::Key_Down);
        QVERIFY(main->hasFocus());
        // A letter typed in a pane moves focus to the search box and starts a new search text, c,
        // which selects cat.
        QTest::keyClick(main, 'c');
        QVERIFY(edit()->hasFocus());
        QCOMPARE(view_->searchText(), QStringLiteral("c"));
        QCOMPARE(main->selectedText(), S("cat") + kNbsp + S("[n.]"));

        // Tab: search box, main pane, reverse pane; the hidden reverse pane is skipped.
        QTest::keyClick(edit(), Qt::Key_Tab);
        QVERIFY(main->hasFocus());
        QTest::keyClick(main, Qt::Key_Tab);
        QVERIFY(view_->reversePane()->hasFocus());
        QTest::keyClick(view_->reversePane(), Qt::Key_Tab);
        QVERIFY(edit()->hasFocus());
        QTest::keyClick(edit(), Qt::Key_Backtab);
        QVERIFY(view_->reversePane()->hasFocus());
        // Hiding the reverse pane writes HideReverse 1 and unchecks the command. Tab from the main
        // pane then goes straight to the search box.
        QVERIFY(commands().execute(cmd::kReverseTranslation));
        QCOMPARE(settings_->number(Setting::HideReverse), 1);
        QVERIFY(!view_->reversePane()->isVisible());
        QVERIFY(!commands().state(cmd::kReverseTranslation).checked);
        main->setFocus();
        QTest::keyClick(main, Qt::Key_Tab);
        QVERIFY(edit()->hasFocus());
        // Without the reverse pane the main pane takes the whole tab.
        QVERIFY(main->geometry().bottom() > view_->height() - 20);
    }

    void copyCutAndPaste() {
        start();
        view_->setSearchText(QStringLiteral("house"));
        view_->mainPane()->setFocus();
        QApplication::clipboard()->clear();
        // Copy from the focused pane copies its selected line, non-breaking space included. Cut is
        // offered only in the search box, and only with a selection.
        QVERIFY(commands().execute(cmd::kCopy));
        QCOMPARE(QApplication::clipboard()->text(), S("house") + kNbsp + S("[n.]"));
        QVERIFY(!commands().state(cmd::kCut).enabled);

        edit()->setFocus();
        edit()->selectAll();
        QVERIFY(commands().state(cmd::kCut).enabled);
        QVERIFY(commands().execute(cmd::kCut));
        QCOMPARE(view_->searchText(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("house"));
        QVERIFY(!commands().state(cmd::kCopy).enabled); // the search box has no selection
        // Paste puts the text back and looks it up again.
        QVERIFY(commands().execute(cmd::kPaste));
        QCOMPARE(view_->searchText(), QStringLiteral("house"));
        QCOMPARE(view_->mainPane()->selectedText(), S("house") + kNbsp + S("[n.]"));
    }

    void interfaceSwitchRelabelsTheView() {
        start();
        // The labels switch to the German entries of the string table without a restart of the
        // view.
        frame_->setInterfaceLanguage(kGerman);
        QCOMPARE(view_->controls().tabs->tabText(0), strings_.raw(14403));
        QCOMPARE(view_->controls().tabs->tabText(1), strings_.raw(14413));
        QCOMPARE(control<QLabel>(1005)->text(), strings_.raw(12353));
        QCOMPARE(control<QRadioButton>(1004)->text(), strings_.raw(12173));
        frame_->setInterfaceLanguage(kEnglish);
        QCOMPARE(view_->controls().tabs->tabText(0), QStringLiteral("Search"));
    }

    void fontReachesEveryPane() {
        start();
        // Size 140 is in tenths of a point: every pane and the search box get 14.0 points, and the
        // settings keep both face and size.
        view_->setResultsFont(QStringLiteral("DejaVu Serif"), 140);
        QCOMPARE(settings_->text(Setting::Font), QStringLiteral("DejaVu Serif"));
        QCOMPARE(settings_->number(Setting::FontSize), 140);
        for (ResultsPane* pane : {view_->mainPane(), view_->reversePane(), view_->powerPane()})
            QCOMPARE(pane->resultsFont().pointSizeF(), 14.0);
        QCOMPARE(view_->controls().search->font().pointSizeF(), 14.0);
    }

    void aViewThatGoesLeavesNoCommandsBehind() {
        start();
        view_->setSearchText(QStringLiteral("house"));
        // Flushing deferred deletes destroys the replaced view. Its commands then find no handler,
        // and execute returns false.
        frame_->setView(new QWidget, nullptr); // the old view is deleted later
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view_ = nullptr;
        for (unsigned id :
             {unsigned(cmd::kClear), unsigned(cmd::kCopy), unsigned(cmd::kGo),
              unsigned(cmd::kReverseTranslation), pairCommandId(kEnglish, kGerman), 14700u, 14590u})
            QVERIFY2(!commands().execute(id), qPrintable(QString::number(id)));
        // Its history was kept.
        QCOMPARE(settings_->text(Setting::History), QStringLiteral("0:1:2:house:"));
    }

    // The default "Arial" is drawn in a metric-compatible family; the font dialog opens on
    // the family drawn, and a new size alone keeps the face stored.
    void fontDialogStartsFromThePanesFont() {
        start();
        QCOMPARE(settings_->text(Setting::Font), QStringLiteral("Arial"));
        QCOMPARE(QFontInfo(view_->mainPane()->resultsFont()).family(),
                 QStringLiteral("Liberation Sans"));
        struct Choice {
            std::function<QFont(const QFont&)> change;
            QString face;
            int size;
        } const choices[] = {
            {[](QFont f) { return f.setPointSize(14), f; }, QStringLiteral("Arial"), 140},
            {[](QFont f) { return f.setFamily(QStringLiteral("Liberation Serif")), f; },
             QStringLiteral("Liberation Serif"), 140},
            {[](QFont f) { return f.setPointSize(9), f; }, QStringLiteral("Liberation Serif"), 90},
        };
        // A size change alone keeps the stored face, a new family replaces it, and size 9 is
        // stored as 90.
        for (const Choice& choice : choices) {
            QString opened;
            // execute blocks while the modal dialog runs, so a zero-delay timer acts inside its
            // event loop. It records the font the dialog opened on, applies the change and
            // accepts.
            QTimer::singleShot(0, this, [&] {
                auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                const QFont current = dialog->currentFont();
                opened = current.family() + u' ' + QString::number(current.pointSize());
                dialog->setCurrentFont(choice.change(current));
                dialog->accept();
            });
            // The expected opening font: the family actually drawn and the stored size in whole
            // points, 140 / 10 = 14.
            const QString before = QFontInfo(view_->mainPane()->resultsFont()).family() + u' ' +
                                   QString::number(settings_->number(Setting::FontSize) / 10);
            QVERIFY(commands().execute(cmd::kFont));
            QCOMPARE(opened, before);
            QCOMPARE(settings_->text(Setting::Font), choice.face);
            QCOMPARE(settings_->number(Setting::FontSize), choice.size);
            QCOMPARE(view_->mainPane()->resultsFont().family(), choice.face);
        }
    }

    // The window cannot be made so small that the search box, the pair controls or the
    // panes vanish, on either tab, in any interface language.
    void smallestWindowKeepsEveryControlUsable() {
        start();
        for (LanguageCode language : {kEnglish, kFrench, kPortuguese}) {
            frame_->setInterfaceLanguage(language);
            for (int tab : {kSearchTab, kPowerSearchTab}) {
                view_->selectTab(tab);
                // The frame ends larger than the 200 x 250 asked for; QTRY_VERIFY waits until the
                // window system has applied that.
                frame_->resize(200, 250);
                QTRY_VERIFY(frame_->width() > 200 && frame_->height() > 250);
                QApplication::processEvents();
                const ViewControls& c = view_->controls();
                const QRect inside = view_->rect();
                QVERIFY(c.search->width() >= c.search->minimumSizeHint().width());
                QVERIFY(c.conjugation->geometry().right() <= inside.right());
                QVERIFY(c.lower->geometry().right() < c.conjugation->geometry().left());
                if (tab == kSearchTab) {
                    // heightForLines gives the height needed to show that many lines: at least 5
                    // for the main pane, 2 for the reverse pane and 3 for PowerSearch.
                    QVERIFY(c.mainPane->height() >= c.mainPane->heightForLines(5));
                    QVERIFY(c.reversePane->height() >= c.reversePane->heightForLines(2));
                    QVERIFY(inside.contains(c.reversePane->geometry()));
                    QVERIFY(c.mainPane->geometry().bottom() < c.reverseCaption->geometry().top());
                } else {
                    QVERIFY(c.powerPane->height() >= c.powerPane->heightForLines(3));
                    QVERIFY(c.go->geometry().right() <= c.powerPane->geometry().right());
                }
            }
        }
        // A thesaurus pair's caption is shown whole, beside Conjugation.
        frame_->setInterfaceLanguage(kFrench);
        QVERIFY(view_->choosePair(kEnglish, 0));
        frame_->resize(200, 250);
        QApplication::processEvents();
        const ViewControls& c = view_->controls();
        QVERIFY(c.pairCaption->isVisible());
        QVERIFY(c.pairCaption->x() + c.pairCaption->sizeHint().width() <=
                c.conjugation->geometry().left());
    }

    void geometryKeepsTheProportions() {
        // Fixed metrics make every rectangle computable by hand.
        ViewMetrics m;
        m.client = QSize(1000, 700);
        m.clear = QSize(26, 26);
        m.comboHeight = 26;
        m.pairButton = QSize(26, 26);
        m.radio = QSize(80, 20);
        m.conjugation = QSize(90, 28);
        m.tabBarHeight = 24;
        m.wildcards = m.options = m.go = QSize(80, 28);
        m.captionHeight = 16;
        ViewGeometry g = computeViewGeometry(m);
        // The outer margin is 6. The combo's left edge is 26 + 12 = 38, and its right edge is 1000
        // - 6 - 1 = 993, since QRect::right() is the last pixel.
        QCOMPARE(g.clear.topLeft(), QPoint(6, 6));
        QCOMPARE(g.combo.left(), 26 + 12);
        QCOMPARE(g.combo.right(), 1000 - 6 - 1);
        // The pair row starts at y 26 + 30 = 56, so its centre is 56 + 13 = 69. The lower radio
        // ends just above 69 - 3 = 66, and the higher starts at 69 + 3 = 72.
        QCOMPARE(g.pairButton.topLeft(), QPoint(7, 26 + 30));
        const int centre = g.pairButton.top() + 26 / 2; // the row's centre line
        QCOMPARE(g.radioLower.bottom() + 1, centre - 3);
        QCOMPARE(g.radioHigher.top(), centre + 3);
        QCOMPARE(g.conjugation.right(), 1000 - 6 - 1);
        const int top = g.tabs.top() + 30;
        QCOMPARE(g.mainPane.top(), top);
        QCOMPARE(g.mainPane.left(), 12);
        QCOMPARE(g.mainPane.width(), 1000 - 24);
        // The panes start 30 below the top of the tabs and 12 from the sides. The main pane takes
        // two thirds of the height left below top once 60 is taken off, and the reverse pane runs
        // down to 12 above the bottom.
        QCOMPARE(g.mainPane.height(), ((700 - top) * 2 - 60) / 3);
        QCOMPARE(g.reverseCaption.top(), g.mainPane.bottom() + 1 + 3);
        QCOMPARE(g.reversePane.top(), g.reverseCaption.bottom() + 1 + 3);
        QCOMPARE(g.reversePane.bottom(), 700 - 12 - 1);
        // Go sits after the wildcards and options buttons, each 80 wide with gaps of 6: 12 + 80 +
        // 6 + 80 + 6 = 184.
        QCOMPARE(g.go.left(), 12 + 80 + 6 + 80 + 6);
        // The PowerSearch pane starts below a gap of 12 and that 28-high button row.
        QCOMPARE(g.powerPane.top(), top + 12 + 28);
        m.reverseShown = false;
        g = computeViewGeometry(m);
        // Without the reverse pane, the main pane runs down to 12 above the bottom.
        QCOMPARE(g.mainPane.height(), 700 - top - 12);
        // A tiny window gives no negative sizes.
        m.client = QSize(20, 20);
        g = computeViewGeometry(m);
        for (const QRect& r : {g.combo, g.tabs, g.mainPane, g.reversePane, g.powerPane})
            QVERIFY(r.width() >= 0 && r.height() >= 0);
    }
};

QTEST_MAIN(OVViewTest)
#include "OVViewTest.moc"
