// The conjugation window over small data files written by our own writer: what each action
// shows, the failures it tells apart, the language list, Norwegian and Latin, and the
// window opened from the main view on the selected word.

#include "../app/DialogTestSupport.h"
#include "../app/ModuleFixture.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "app/ViewDialogs.h"
#include "conjugation/ConjugationDialog.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>

using namespace ov;
using test::L;
using test::S;
using test::whenModal;

// Qt test of ConjugationDialog over data files written with DataFileWriter. init runs before every
// test slot: it resets the interface to English, makes a new ProgramFolder holding
// conjugators/english.ovt and french.ovt, and clears the recorded help topics. open builds the
// dialog with two callbacks. One tells which language codes count as installed. The other appends
// each requested help topic to topics_, so tests can see which page was asked for. Tests drive the
// dialog through its exposed widgets and read both panes as plain text. The final slot opens the
// dialog from the main view and checks the word and language it receives. This macro lets
// std::set<int> serve as a QTest data column.
Q_DECLARE_METATYPE(std::set<int>)

namespace {

// Each tag is added with its data in the order given, and the record's bytes are returned for
// DataFileWriter::Add.
std::string Record(std::initializer_list<std::pair<unsigned char, std::string>> fields) {
    RecordBuilder record;
    for (const auto& [tag, data] : fields)
        record.Add(tag, data);
    return record.Bytes();
}

// english.ovt and french.ovt in dataFolder/conjugators; no other language has a file.
bool writeConjugators(const QString& dataFolder) {
    // The conjugators subfolder is created first, since the writers save into it.
    QDir(dataFolder).mkpath(QStringLiteral("conjugators"));
    const QString folder = dataFolder + QStringLiteral("/conjugators/");
    DataFileWriter english;
    // Tags and data here are fixture input only. The expectations below ("went", "has gone",
    // "walk") are checked against what the dialog shows for them.
    english.Add("go", Record({{202, ""}, {214, "went"}, {215, "gone"}, {210, ""}}));
    english.Add("walk", Record({{200, ""}, {204, ""}, {210, ""}}));
    DataFileWriter french;
    // Models 6 (parler) and 22 (aller).
    french.Add("parler", Record({{202, "\x06"}}));
    french.Add("aller", Record({{202, "\x16"}}));
    // QFile::encodeName gives the local 8-bit file name that the std::string Save takes. Because
    // of &&, french.ovt is saved only if english.ovt was.
    return english.Save(QFile::encodeName(folder + QStringLiteral("english.ovt")).toStdString()) &&
           french.Save(QFile::encodeName(folder + QStringLiteral("french.ovt")).toStdString());
}

// Hidden buttons are skipped, so the list holds only the tenses of the current language, in button
// order.
QStringList shownTenses(const ConjugationDialog& d) {
    QStringList names;
    for (int i = 0; i < ConjugationDialog::kTenseButtons; ++i)
        if (!d.tenseButton(i)->isHidden()) names << d.tenseButton(i)->text();
    return names;
}

} // namespace

class ConjugationDialogTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();
    // Recreated in init, so every test starts from the same two data files.
    std::unique_ptr<test::ProgramFolder> folder_;
    // Help topics requested through the dialog's callback, cleared in init.
    QStringList topics_;

    // By default codes 1 to 8 are installed. A test passes its own set to shape the language list.
    // A window that is not exposed only gives a warning, not a failure.
    std::unique_ptr<ConjugationDialog> open(LanguageCode language, const QString& word,
                                            std::set<int> installed = {1, 2, 3, 4, 5, 6, 7, 8},
                                            std::optional<QFont> font = {}) {
        auto d = std::make_unique<ConjugationDialog>(
            language, word, font, strings_, folder_->path(),
            [installed](LanguageCode c) { return installed.count(c) > 0; },
            [this](const QString& topic) { topics_ << topic; });
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get())) qWarning("the window did not show");
        return d;
    }
    // Picks the language as the user does, by its item.
    static void choose(ConjugationDialog& d, LanguageCode language) {
        // The item is found by its int data, not its text, so the choice works under any interface
        // language. On failure QVERIFY returns from this helper only.
        const int index = d.languageList()->findData(QVariant::fromValue(int(language)));
        QVERIFY(index >= 0);
        d.languageList()->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only on user action, so it is
        // emitted by hand to run the dialog's reaction to a choice.
        emit d.languageList()->activated(index);
    }
    // On the button's circle: a click beside its text is no click.
    static void clickTense(ConjugationDialog& d, int i) {
        QRadioButton* b = d.tenseButton(i);
        // x = 6 at half height lands on the indicator, which is where a click checks the button.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static QString left(const ConjugationDialog& d) { return d.tensePane()->toPlainText(); }
    static QString right(const ConjugationDialog& d) { return d.otherFormsPane()->toPlainText(); }
    // The missing-file message is built the way the dialog is expected to build it: string 14360
    // with its FILE, FOLDER and ADDRESS placeholders filled. The folder uses native separators.
    QString missingFile(const QString& file) const {
        QString text = strings_.loadInterfaceString(14360);
        text.replace(QStringLiteral("<FILE>"), file);
        text.replace(QStringLiteral("<FOLDER>"),
                     QDir::toNativeSeparators(folder_->path() + QStringLiteral("/conjugators")));
        return text.replace(QStringLiteral("<ADDRESS>"), strings_.raw(10053));
    }

private Q_SLOTS:
    void init() {
        strings_.setInterfaceLanguage(kEnglish);
        folder_ = std::make_unique<test::ProgramFolder>();
        QVERIFY(writeConjugators(folder_->path()));
        topics_.clear();
    }

    void anOpeningShowsTheFirstTense_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("tensePane");
        QTest::addColumn<QString>("otherForms");
        QTest::addColumn<QStringList>("tenses");
        const QStringList english = {QStringLiteral("Present"),
                                     QStringLiteral("Preterit"),
                                     QStringLiteral("Present perfect"),
                                     QStringLiteral("Pluperfect"),
                                     QStringLiteral("Past progressive"),
                                     QStringLiteral("Present progressive"),
                                     QStringLiteral("Future"),
                                     QStringLiteral("Future perfect"),
                                     QStringLiteral("Future progressive"),
                                     QStringLiteral("Conditional"),
                                     QStringLiteral("Past conditional")};
        const QStringList french =
            L({"Présent", "Imparfait", "Futur", "Passé simple", "Subjonctif présent",
               "Subjonctif imparfait", "Conditionnel", "Impératif"});
        const QString parler = S("je\tparle\ntu\tparles\nil/elle\tparle\nnous\tparlons\n"
                                 "vous\tparlez\nils/elles\tparlent\n");
        const QString parlerOther = S("Participe présent\n\tparlant\nParticipe passé\n\tparlé\n");
        // "to go" is conjugated as go. English has no other forms for this verb, so the right pane
        // stays empty.
        QTest::newRow("to go in English is go")
            << int(kEnglish) << S("to go") << S("I/You/We/They\tgo\nHe/She/It\tgoes\n") << S("")
            << english;
        QTest::newRow("a French headword without its annotation")
            << int(kFrench) << S("parler [v.]") << parler << parlerOther << french;
        // The annotation after a no-break space is dropped just like one after an ordinary space.
        QTest::newRow("an annotation after a no-break space")
            << int(kFrench) << S("parler\u00A0[v.]") << parler << parlerOther << french;
        // An empty field shows no text and no tense buttons at all.
        QTest::newRow("an empty verb field shows nothing")
            << int(kFrench) << S("") << S("") << S("") << QStringList{};
    }
    void anOpeningShowsTheFirstTense() {
        QFETCH(int, language);
        QFETCH(QString, word);
        QFETCH(QString, tensePane);
        QFETCH(QString, otherForms);
        QFETCH(QStringList, tenses);
        auto d = open(static_cast<LanguageCode>(language), word);
        QCOMPARE(left(*d), tensePane);
        QCOMPARE(right(*d), otherForms);
        QCOMPARE(shownTenses(*d), tenses);
        // The first tense button is checked only when some tense is shown.
        if (!tenses.isEmpty()) QVERIFY(d->tenseButton(0)->isChecked());
        QCOMPARE(d->verbField()->text(), word); // the field keeps what was given
    }

    void failuresAreExplained_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("word");
        // "-" marks the missing-file message with an empty file name, for a language that has no
        // data file name at all.
        QTest::addColumn<QString>("file"); // empty: the verb is unknown
        QTest::newRow("to go in French is looked up unchanged")
            << int(kFrench) << S("to go") << S("");
        QTest::newRow("an unknown verb") << int(kEnglish) << S("goes") << S("");
        // German is installed by the default set but has no german.ovt, so the message names that
        // file.
        QTest::newRow("a missing data file") << int(kGerman) << S("gehen") << S("german.ovt");
        QTest::newRow("Norwegian has no conjugator") << int(kNorwegian) << S("gå") << S("-");
        QTest::newRow("no language selected") << 0 << S("go") << S("-");
    }
    void failuresAreExplained() {
        QFETCH(int, language);
        QFETCH(QString, word);
        QFETCH(QString, file);
        auto d = open(static_cast<LanguageCode>(language), word);
        // For example, the Norwegian row gives missingFile(""), while the "goes" row expects
        // string 14290, the unknown-verb text.
        const QString expected = file.isEmpty() ? strings_.loadInterfaceString(14290)
                                                : missingFile(file == S("-") ? S("") : file);
        QCOMPARE(left(*d), expected);
        QCOMPARE(right(*d), QString());
        QCOMPARE(shownTenses(*d), QStringList{});
    }

    void theMissingFileMessageNamesTheFolderThatIsRead() {
        auto d = open(kSpanish, S("hablar"));
        const QString folder = QDir::toNativeSeparators(folder_->path() + S("/conjugators"));
        // The file and the folder are each quoted in the message. "conjugations" must not appear,
        // since the folder read is "conjugators".
        QVERIFY(left(*d).contains(S("\"spanish.ovt\"")));
        QVERIFY(left(*d).contains(S("\"") + folder + S("\"")));
        QVERIFY(!left(*d).contains(S("conjugations")));
        // lastPath gives the full path tried: folder, conjugators subfolder, then file.
        QCOMPARE(d->lastPath(), folder_->path() + S("/conjugators/spanish.ovt"));
    }

    void aTenseButtonShowsItsForms() {
        auto d = open(kEnglish, S("go"));
        clickTense(*d, 1); // tense 3
        QCOMPARE(left(*d), S("(All forms)\twent\n"));
        clickTense(*d, 2);
        // The present perfect is built from the stored "gone". Only the clicked button stays
        // checked.
        QCOMPARE(left(*d), S("I/You/We/They\thave gone\nHe/She/It\thas gone\n"));
        QVERIFY(d->tenseButton(2)->isChecked());
        QVERIFY(!d->tenseButton(0)->isChecked());
    }

    // Each action reads the data file anew: a file that goes is noticed at once, a tense
    // that cannot be shown leaves the panes alone, and a file that comes back is used.
    void everyActionReadsTheFileAnew() {
        auto d = open(kFrench, S("aller"));
        QCOMPARE(left(*d).section(u'\n', 0, 0), S("je\tvais"));
        const QString path = folder_->path() + S("/conjugators/french.ovt");
        // The file is moved away while the window stays open.
        QVERIFY(QFile::rename(path, path + S(".away")));
        clickTense(*d, 2);
        // The new tense could not be read, so the panes still show the previous content.
        QCOMPARE(left(*d).section(u'\n', 0, 0), S("je\tvais"));
        QVERIFY(!right(*d).isEmpty());
        QTest::mouseClick(d->goButton(), Qt::LeftButton);
        // Go reads the file again and now reports it missing.
        QCOMPARE(left(*d), missingFile(S("french.ovt")));
        QVERIFY(QFile::rename(path + S(".away"), path));
        d->verbField()->setText(S("parler"));
        // Return triggers Go because it is the default button.
        QTest::keyClick(d->verbField(), Qt::Key_Return); // Go is the default button
        QVERIFY(d->isVisible());                         // and does not close the window
        QCOMPARE(left(*d).section(u'\n', 0, 0), S("je\tparle"));
    }

    void choosingALanguageConjugatesInIt() {
        auto d = open(kFrench, S("walk"));
        // "walk" has no French entry, so string 14290 is shown until English is chosen.
        QCOMPARE(left(*d), strings_.loadInterfaceString(14290));
        choose(*d, kEnglish);
        QCOMPARE(left(*d).section(u'\n', 0, 0), S("I/You/We/They\twalk"));
        // English shows all 11 tense buttons.
        QCOMPARE(shownTenses(*d).size(), 11);
    }

    void norwegianAndLatinOpenTheirModelPages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("topic");
        QTest::newRow("Norwegian") << int(kNorwegian) << S("::/ovhelp/vmodels/normodels.html");
        QTest::newRow("Latin") << int(kLatin) << S("::/ovhelp/vmodels/latmodels.html");
    }
    // Choosing Norwegian or Latin only requests that language's help page. The selection stays,
    // and the panes and English tense buttons remain until Go is pressed.
    void norwegianAndLatinOpenTheirModelPages() {
        QFETCH(int, language);
        QFETCH(QString, topic);
        auto d = open(kEnglish, S("go"));
        const QString before = left(*d);
        choose(*d, static_cast<LanguageCode>(language));
        QCOMPARE(topics_, QStringList{topic});
        QCOMPARE(d->language(), static_cast<LanguageCode>(language)); // the list keeps it
        QCOMPARE(left(*d), before);
        QCOMPARE(shownTenses(*d).size(), 11);
        QTest::mouseClick(d->goButton(), Qt::LeftButton);
        // Go then conjugates in the chosen language and gets the missing-file message with no file
        // name, hiding every tense button.
        QCOMPARE(left(*d), missingFile(S("")));
        QCOMPARE(shownTenses(*d), QStringList{});
    }

    void theLanguageListIsSortedAndFoundByItsData_data() {
        QTest::addColumn<int>("interfaceLanguage");
        QTest::addColumn<std::set<int>>("installed");
        QTest::addColumn<int>("initial");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("selected");
        // Only installed codes are listed, sorted by their name in the interface language. An
        // initial language that is not in the list leaves the current text empty.
        QTest::newRow("English names")
            << int(kEnglish) << std::set<int>{1, 2, 4, 7, 8} << int(kGerman)
            << L({"English", "French", "German", "Latin", "Norwegian"}) << S("German");
        QTest::newRow("German names")
            << int(kGerman) << std::set<int>{1, 2, 3} << int(kEnglish)
            << L({"Englisch", "Französisch", "Spanisch"}) << S("Englisch");
        QTest::newRow("a language of no module selects nothing")
            << int(kEnglish) << std::set<int>{1, 2} << int(kItalian) << L({"English", "French"})
            << S("");
    }
    void theLanguageListIsSortedAndFoundByItsData() {
        QFETCH(int, interfaceLanguage);
        QFETCH(std::set<int>, installed);
        QFETCH(int, initial);
        QFETCH(QStringList, names);
        QFETCH(QString, selected);
        // The interface language is set before open, so the dialog is built with that language's
        // names.
        strings_.setInterfaceLanguage(static_cast<LanguageCode>(interfaceLanguage));
        auto d = open(static_cast<LanguageCode>(initial), S("x"), installed);
        QStringList listed;
        for (int i = 0; i < d->languageList()->count(); ++i)
            listed << d->languageList()->itemText(i);
        QCOMPARE(listed, names);
        QCOMPARE(d->languageList()->currentText(), selected);
    }

    void textsComeFromTheInterfaceLanguage() {
        strings_.setInterfaceLanguage(kGerman);
        auto d = open(kEnglish, S("goes"));
        QCOMPARE(d->windowTitle(), S("Konjugation"));
        // The labels are found by their object names, which are interface string numbers.
        QCOMPARE(d->findChild<QLabel*>(S("1567"))->text(), S("Zu konjugierendes Verb:"));
        QCOMPARE(d->findChild<QLabel*>(S("1568"))->text(), S("Sprache:"));
        QCOMPARE(d->goButton()->text(), S("Suchen"));
        QVERIFY(left(*d).startsWith(S("Orvanda hat kein solches Verb")));
        // Tense names are in the verb's language, not the interface's.
        d->verbField()->setText(S("go"));
        QTest::mouseClick(d->goButton(), Qt::LeftButton);
        // After a successful Go the tense buttons carry the verb's language, English, even under a
        // German interface.
        QCOMPARE(d->tenseButton(0)->text(), S("Present"));
    }

    void theResultsFontSetsTheFieldsAndPanes() {
        QFont big(QStringLiteral("Liberation Serif"));
        big.setPointSize(28);
        // Only codes 1 and 2 are installed here. The font is passed as the results font.
        auto d = open(kFrench, S("parler"), {1, 2}, big);
        for (QWidget* w : std::initializer_list<QWidget*>{d->verbField(), d->languageList(),
                                                          d->tensePane(), d->otherFormsPane()})
            QCOMPARE(w->font().pointSize(), 28);
        QVERIFY(d->verbField()->height() >= QFontMetrics(big).height());
        // The Go button keeps its own font, unlike the fields and panes.
        QVERIFY(d->goButton()->font().pointSize() != 28);
        // The widest label still fits before the tab stop, so the forms stay in line.
        QFontMetricsF metrics(big);
        // The tab stop must clear the widest French person label at 28 points, or the forms would
        // not line up.
        QVERIFY(d->tensePane()->tabStopDistance() > metrics.horizontalAdvance(S("ils/elles")));
        // The panes sit below the verb field, above the tenses.
        QVERIFY(d->tensePane()->geometry().top() >= d->verbField()->geometry().bottom());
        // The group with object name "1569" must begin below the bottom of the tense pane.
        const QWidget* group = d->findChild<QWidget*>(S("1569"));
        QVERIFY(d->tensePane()->geometry().bottom() < group->geometry().top());
    }

    void paneTextIsCutAfterItsLineBreaksAreCounted_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lines") << QByteArray("a\n\tb\n") << S("a\n\tb\n");
        QTest::newRow("Windows-1252") << QByteArray("pass\xE9") << S("passé");
        QTest::newRow("999 characters") << QByteArray(999, 'x') << QString(999, u'x');
        // 1200 characters are cut to the first 999.
        QTest::newRow("cut at 999") << QByteArray(1200, 'x') << QString(999, u'x');
        // 997 characters and a line break take 999: the break is kept.
        QTest::newRow("a break that fits")
            << QByteArray(997, 'x') + "\nyy" << QString(997, u'x') + u'\n';
        // 998 and a break would take 1000: the cut falls inside the break.
        QTest::newRow("a break cut in half") << QByteArray(998, 'x') + "\ny" << QString(998, u'x');
        // Each of the first 499 breaks counts two, using 998. The 500th break's first half fills
        // the 999th place, so, as in the row above, a cut break is not shown.
        QTest::newRow("breaks count twice")
            << QByteArray(600, '\n') << QString(499, u'\n'); // 499 pairs and one CR
    }
    void paneTextIsCutAfterItsLineBreaksAreCounted() {
        QFETCH(QByteArray, display);
        QFETCH(QString, shown);
        // paneText is static and takes the Windows-1252 bytes as std::string, returning the text
        // as displayed.
        QCOMPARE(ConjugationDialog::paneText(display.toStdString()), shown);
    }

    // ---- opened from the main view ----------------------------------------------------

    // Where the word comes from: the focused main or reverse pane's selection, else the
    // tab's pane; else the search language and no word. The panes give a headword with a
    // no-break space before its annotation.
    void theViewOpensItOnTheSelectedWord_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("main pane")
            << S("main") << S("go\u00A0[v.]") << int(kEnglish) << S("I/You/We/They\tgo");
        QTest::newRow("focused reverse pane")
            << S("reverse") << S("aller\u00A0[v.]") << int(kFrench) << S("je\tvais");
        QTest::newRow("nothing selected") << S("power") << S("") << int(kEnglish) << S("");
    }
    void theViewOpensItOnTheSelectedWord() {
        QFETCH(QString, source);
        QFETCH(QString, word);
        QFETCH(int, language);
        QFETCH(QString, firstLine);
        // A module pairing English and French gives the view one language pair and gives both
        // conjugators a word.
        QVERIFY(folder_->build(S("English-French.ovd"), kEnglish, kFrench,
                               {"cat [n.] = chat [n.m.]", "go [v.] = aller [v.]"}));
        Settings settings(folder_->file(S("settings.ini")));
        OVDoc doc(strings_);
        QVERIFY(doc.open(folder_->path()));
        OVFrame frame(strings_, settings);
        auto* view = new OVView(doc, strings_, settings, frame.commands(), &frame);
        frame.setView(view, view);
        frame.restorePlacement(QRect(0, 0, 1024, 768));
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The frame must be active, not only exposed, so the focus set below reaches the panes.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        view->choosePair(kEnglish, kFrench);
        view->setSearchText(S("go"));
        if (source == S("reverse")) {
            // The translation selected in the main pane is looked up in the reverse pane.
            view->mainPane()->setFocus();
            // Down selects a translation in the main pane, and the reverse pane then shows a
            // selection for it.
            QTest::keyClick(view->mainPane(), Qt::Key_Down);
            view->reversePane()->setFocus();
            QVERIFY(!view->reversePane()->selectedText().isEmpty());
        } else if (source == S("power")) {
            view->selectTab(kPowerSearchTab);
            // On the power search tab with focus in the edit box there is no selected word, so the
            // dialog gets the search language and an empty field.
            view->controls().edit->setFocus();
        }

        // Both the command and the view's button must be enabled before the command runs.
        QVERIFY(frame.commands().state(cmd::kConjugation).enabled);
        QPushButton* button = view->controls().conjugation;
        QVERIFY(button->isEnabled());
        QString given, shown;
        LanguageCode chosen = 0;
        QStringList listed;
        // The callback is registered before the command runs. It copies the field, the language,
        // the first line of the left pane and the language list into locals checked after execute
        // returns.
        whenModal<ConjugationDialog>([&](ConjugationDialog* d) {
            given = d->verbField()->text();
            chosen = d->language();
            shown = left(*d).section(u'\n', 0, 0);
            for (int i = 0; i < d->languageList()->count(); ++i)
                listed << d->languageList()->itemText(i);
        });
        // Through the command, as the button does: a click would take the focus.
        QVERIFY(frame.commands().execute(cmd::kConjugation));
        QCOMPARE(given, word);
        QCOMPARE(chosen, static_cast<LanguageCode>(language));
        QCOMPARE(shown, firstLine);
        // Only the two languages of the single module built here are listed.
        QCOMPARE(listed, L({"English", "French"}));
    }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ConjugationDialogTest)
#include "ConjugationDialogTest.moc"
