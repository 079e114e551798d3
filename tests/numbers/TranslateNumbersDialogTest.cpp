/*
 * Drives the number-spelling dialog as a user would and checks what it shows. Each test builds a
 * dialog through open, which takes the language the dialog starts on and the set of codes treated
 * as installed. It then types into the input, changes the language list or presses keys, and reads
 * back the list, the spelled result and the input. The shared InterfaceStrings decides the
 * language of labels and language names, and init puts it back to English before each test because
 * some tests switch it.
 */
#include "../app/DialogTestSupport.h"

#include "app/InterfaceStrings.h"
#include "numbers/TranslateNumbersDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace ov;
using test::L;
using test::S;

// QTest data columns of type std::set<int> need the type known to the meta-type system, or the
// installed column cannot be added or fetched.
Q_DECLARE_METATYPE(std::set<int>)

class TranslateNumbersDialogTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();

    // A dialog over modules of the given languages.
    std::unique_ptr<TranslateNumbersDialog> open(LanguageCode initial, std::set<int> installed) {
        // The installed set is captured by value, so the predicate stays valid after open returns;
        // a code counts as installed only if the set holds it.
        auto dialog = std::make_unique<TranslateNumbersDialog>(
            initial, strings_, [installed](LanguageCode c) { return installed.count(c) > 0; });
        // Shown so that key clicks reach the widgets and focusWidget reports the input.
        dialog->show();
        return dialog;
    }
    static QStringList listed(const TranslateNumbersDialog& d) {
        QStringList names;
        // Reads the combo box from index 0 upward, so the names compare in the order the dialog
        // put them.
        for (int i = 0; i < d.languageList()->count(); ++i)
            names << d.languageList()->itemText(i);
        return names;
    }
    static QString shown(const TranslateNumbersDialog& d) { return d.result()->toPlainText(); }

private Q_SLOTS:
    void init() { strings_.setInterfaceLanguage(kEnglish); }

    void listsTheInstalledLanguagesInTheInterfacesOrder_data() {
        QTest::addColumn<std::set<int>>("installed");
        QTest::addColumn<int>("interfaceLanguage");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("English-French only")
            << std::set<int>{kFrench, kEnglish} << int(kEnglish) << L({"English", "French"});
        QTest::newRow("Norwegian and Latin never")
            << std::set<int>{kEnglish, kNorwegian, kLatin} << int(kEnglish) << L({"English"});
        // Eight codes are installed but only six names appear, so some installed codes are left
        // out of the list.
        QTest::newRow("all six, English names")
            << std::set<int>{1, 2, 3, 4, 5, 6, 7, 8} << int(kEnglish)
            << L({"English", "French", "German", "Italian", "Portuguese", "Spanish"});
        QTest::newRow("French names") << std::set<int>{1, 2, 3, 4} << int(kFrench)
                                      << L({"allemand", "anglais", "espagnol", "français"});
        // In the Spanish interface accented letters sort as their plain letters: alemán comes
        // before español and inglés.
        QTest::newRow("accents sort as letters")
            << std::set<int>{1, 3, 4} << int(kSpanish) << L({"alemán", "español", "inglés"});
        QTest::newRow("no modules") << std::set<int>{} << int(kEnglish) << QStringList{};
    }
    void listsTheInstalledLanguagesInTheInterfacesOrder() {
        QFETCH(std::set<int>, installed);
        QFETCH(int, interfaceLanguage);
        QFETCH(QStringList, names);
        strings_.setInterfaceLanguage(static_cast<LanguageCode>(interfaceLanguage));
        // The starting language is English in every row, so only the installed set and the
        // interface language change the list.
        auto d = open(kEnglish, installed);
        QCOMPARE(listed(*d), names);
    }

    void textsComeFromTheInterfaceLanguage() {
        strings_.setInterfaceLanguage(kPortuguese);
        auto d = open(kPortuguese, {kPortuguese});
        QCOMPARE(d->windowTitle(), QString::fromUtf8("Traduz números"));
        // Labels are found by their object names, used here as given.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("1525"))->text(),
                 QString::fromUtf8("Digite um número (apenas algarismos)"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("1528"))->text(),
                 QString::fromUtf8("Clique e arraste para selecionar tradução, depois pressione "
                                   "Ctrl+C para copiar."));
        // The input holds the focus right after the dialog is shown, so typing needs no click
        // first.
        QCOMPARE(d->focusWidget(), d->input());
    }

    void spellsTheDigitsOnEveryKeystroke_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("words");
        // Non-digits are dropped before spelling: "12a3" is spelled as 123.
        QTest::newRow("letters are dropped") << int(kEnglish) << "12a3"
                                             << "one hundred (and) twenty-three";
        // "1 000,5" keeps the digits 1, 0, 0, 0, 5, so 10005 is spelled, not a thousand and a
        // half.
        QTest::newRow("other characters too") << int(kFrench) << "1 000,5"
                                              << "dix mille cinq";
        QTest::newRow("letters only") << int(kEnglish) << "abc"
                                      << "";
        QTest::newRow("zero") << int(kFrench) << "0" << QString::fromUtf8("zéro");
        QTest::newRow("Spanish hundred") << int(kSpanish) << "100"
                                         << "cien";
        // The comparison is exact, so the trailing blank of the Italian million must be kept, not
        // trimmed.
        QTest::newRow("a trailing blank stays")
            << int(kItalian) << "1000000" << QString::fromUtf8("un milione ");
        QTest::newRow("Portuguese comma")
            << int(kPortuguese) << "1101" << QString::fromUtf8("mil, cento e um");
    }
    void spellsTheDigitsOnEveryKeystroke() {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, words);
        auto d = open(static_cast<LanguageCode>(language), {1, 2, 3, 4, 5, 6});
        QTest::keyClicks(d->input(), typed);
        // Dropping non-digits affects only the spelling; the input text is never rewritten.
        QCOMPARE(d->input()->text(), typed); // the input keeps what was typed
        QCOMPARE(shown(*d), words);
    }

    void aLanguageChangeSpellsTheSameNumberAgain() {
        auto d = open(kEnglish, {kEnglish, kFrench, kGerman});
        QTest::keyClicks(d->input(), QStringLiteral("12a3"));
        // The cursor is placed inside the text so the test can see that a language change leaves
        // text and cursor alone.
        d->input()->setCursorPosition(2);
        d->languageList()->setCurrentIndex(d->languageList()->findText(QStringLiteral("German")));
        // The same 123 from "12a3" is spelled again in German as soon as the selection changes,
        // with no new typing.
        QCOMPARE(shown(*d), QString::fromUtf8("hundertdreiundzwanzig"));
        QCOMPARE(d->input()->text(), QStringLiteral("12a3"));
        QCOMPARE(d->input()->cursorPosition(), 2);
    }

    void anUnlistedInitialLanguageSelectsNothingAndSpellsNothing() {
        auto d = open(kItalian, {kEnglish, kFrench});
        // Italian is not installed, so no entry is selected and language() reports 0.
        QCOMPARE(d->languageList()->currentIndex(), -1);
        QCOMPARE(d->language(), LanguageCode(0));
        QTest::keyClicks(d->input(), QStringLiteral("42"));
        // With no language chosen, typed digits give an empty result.
        QCOMPARE(shown(*d), QString());
        // Choosing a language spells what is there.
        d->languageList()->setCurrentIndex(0);
        // Index 0 is English, which sorts before French in the English interface, so 42 becomes
        // "forty-two".
        QCOMPARE(shown(*d), QStringLiteral("forty-two"));
    }

    void theInputHoldsAtMostTwentyFourCharacters() {
        auto d = open(kGerman, {kGerman});
        // Thirty nines are typed and only the first 24 kept; 24 digits make eight groups of three,
        // and the highest group is spelled with Trilliarden.
        QTest::keyClicks(d->input(), QString(30, u'9'));
        QCOMPARE(d->input()->text(), QString(24, u'9'));
        QVERIFY2(shown(*d).startsWith(QString::fromUtf8("neunhundertneunundneunzig Trilliarden ")),
                 qPrintable(shown(*d)));
        QVERIFY(shown(*d).endsWith(QString::fromUtf8("neunhundertneunundneunzig")));
    }

    void theResultIsReadOnlyAndCanBeSelected() {
        auto d = open(kEnglish, {kEnglish});
        QTest::keyClicks(d->input(), QStringLiteral("7"));
        QVERIFY(d->result()->isReadOnly());
        d->result()->selectAll();
        // The selection is exactly "seven", so the result holds no extra blank or line break.
        QCOMPARE(d->result()->textCursor().selectedText(), QStringLiteral("seven"));
    }

    void enterAndEscapeClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscapeClose() {
        QFETCH(int, key);
        auto d = open(kEnglish, {kEnglish});
        QSignalSpy finished(d.get(), &QDialog::finished);
        // The key goes to the input line, so Enter and Escape close the dialog even while typing;
        // finished fires once and the dialog is hidden.
        QTest::keyClick(d->input(), static_cast<Qt::Key>(key));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!d->isVisible());
    }
};

QTEST_MAIN(TranslateNumbersDialogTest)
#include "TranslateNumbersDialogTest.moc"
