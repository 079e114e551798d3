/*
 * Tests AddEntryDialog on a fresh program folder. A test may first open the empty additions module
 * of a language pair through openModule. It then builds a dialog that reports its messages into
 * messages_, sets the two edits, and checks the labels, the formatted line, the dialog's result
 * and what the module holds, both as exported lines and as raw file bytes. Tests that skip
 * openModule give the dialog a null module, which is how the failure result is reached. cleanup
 * releases the module set before the folder that holds its file.
 */
#include "DialogTestSupport.h"
#include "ModuleFixture.h"

#include "app/AddEntryDialog.h"
#include "app/InterfaceStrings.h"
#include "engine/Additions.h"
#include "engine/Encoding.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <iterator>

using namespace ov;
using test::L;
using test::ProgramFolder;
using test::S;

class AddEntryDialogTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();
    // A new folder for each test, made in init and removed in cleanup; every module path the tests
    // use lies inside it.
    std::unique_ptr<ProgramFolder> folder_;
    // Owns the module that module_ points to, so module_ is only usable while this set lives;
    // replacing it in openModule also releases any earlier set.
    std::unique_ptr<ModuleSet> set_;
    // Null unless openModule succeeded; dialog() passes it as it stands, and a null module is what
    // makes accept end with kFailed.
    LanguageModule* module_ = nullptr;
    // Every text the dialog sends to its message sink, in order; init clears it so a test only
    // sees its own messages.
    QStringList messages_;

    // The additions module of the pair, empty.
    void openModule(LanguageCode a, LanguageCode b) {
        // A set of its own for each opened pair, so an earlier module cannot be picked up again.
        set_ = std::make_unique<ModuleSet>(true);
        // On failure module_ becomes null and QVERIFY records the failure and returns from this
        // helper.
        Result<LanguageModule*> opened = OpenAdditionsModule(*set_, a, b, dictionaries());
        module_ = opened ? *opened : nullptr;
        QVERIFY(module_);
    }
    std::string dictionaries() const {
        // An empty module name yields the folder that holds the modules, encoded for the file
        // system because the engine takes std::string paths.
        return QFile::encodeName(folder_->module(QString())).toStdString();
    }
    std::unique_ptr<AddEntryDialog> dialog(LanguageCode a, LanguageCode b) {
        // The dialog gets whatever module_ is at this moment, null included.
        auto d = std::make_unique<AddEntryDialog>(strings_, module_, a, b);
        d->setMessageSink([this](const QString& text) { messages_ << text; });
        // Shown so that visibility and focus checks in the tests reflect a real window.
        d->show();
        return d;
    }
    QStringList stored() const {
        QStringList lines;
        // Exports every entry line of the module; each is converted from Windows-1252 to UTF-8 so
        // the tests can compare it with QString literals.
        ExportModule(*module_, [&](const std::string& l) {
            lines << QString::fromStdString(Cp1252ToUtf8(l));
        });
        return lines;
    }
    std::string bytesOnDisk() const {
        // Reads the whole module file as raw bytes, so tests can check that a refused or repeated
        // entry changed nothing at all; a missing file gives an empty string.
        std::ifstream in(module_->Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void fill(AddEntryDialog& d, const QString& first, const QString& second) {
        // setText only fills the edits; nothing is checked until Add is pressed or accept is
        // called.
        d.firstEdit()->setText(first);
        d.secondEdit()->setText(second);
    }

private Q_SLOTS:
    void init() {
        // strings_ lives across tests and theCancelCaptionFollowsTheInterfaceLanguage switches it
        // to German, so each test starts again from English.
        strings_.setInterfaceLanguage(kEnglish);
        folder_ = std::make_unique<ProgramFolder>();
        messages_.clear();
        module_ = nullptr;
    }
    void cleanup() {
        set_.reset();
        folder_.reset();
    }

    // The rows show that the order on screen does not follow a and b: French-English puts English
    // in the first row. Each expected item is the first entry of that language's part-of-speech
    // list, such as [n.f.] for French. When both codes are the same, the labels become Keyword and
    // Definition.
    void rowsFollowTheLowerAndHigherLanguage_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("secondLabel");
        QTest::addColumn<QString>("firstItem");
        QTest::addColumn<QString>("secondItem"); // empty: the list is hidden
        QTest::newRow("French-English: English first") << int(kFrench) << int(kEnglish) << "English"
                                                       << "French"
                                                       << "[n.]"
                                                       << "[n.f.]";
        QTest::newRow("Portuguese-Spanish") << int(kPortuguese) << int(kSpanish) << "Spanish"
                                            << "Portuguese"
                                            << "[s.f.]"
                                            << "[n.]";
        QTest::newRow("English-Norwegian") << int(kEnglish) << int(kNorwegian) << "English"
                                           << "Norwegian"
                                           << "[n.]"
                                           << "[subst. n.]";
        QTest::newRow("German-Latin") << int(kGerman) << int(kLatin) << "German"
                                      << "Latin"
                                      << "[f.]"
                                      << "[n.m.]";
        QTest::newRow("German definitions") << int(kGerman) << int(kGerman) << "Keyword"
                                            << "Definition"
                                            << "[f.]"
                                            << "";
    }
    void rowsFollowTheLowerAndHigherLanguage() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, firstLabel);
        QFETCH(QString, secondLabel);
        QFETCH(QString, firstItem);
        QFETCH(QString, secondItem);
        auto d = dialog(static_cast<LanguageCode>(a), static_cast<LanguageCode>(b));
        QCOMPARE(d->windowTitle(), QStringLiteral("Add entries to the dictionary"));
        // Labels are found by object name, so these names must stay as they are for the lookup to
        // work.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("1530"))->text(), firstLabel);
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("1531"))->text(), secondLabel);
        QCOMPARE(d->firstParts()->currentText(), firstItem);
        QCOMPARE(d->secondParts()->isVisible(), !secondItem.isEmpty());
        // The second list's text is only compared when the list is meant to be visible.
        if (!secondItem.isEmpty()) QCOMPARE(d->secondParts()->currentText(), secondItem);
        QCOMPARE(d->addButton()->text(), QStringLiteral("Add"));
        // Typing starts in the first row's edit without any click.
        QCOMPARE(d->focusWidget(), d->firstEdit());
    }

    void partOfSpeechListsPerLanguage() {
        QCOMPARE(partsOfSpeech(kFrench),
                 L({"[n.f.]", "[n.m.]", "[v.]", "[adj.]", "[adv.]", "[abr.]", "[conj.]", "[expr.]",
                    "[prép.]", "[prét.]", "[pron.]", "[prov.]"}));
        // For German only the length and one entry are checked; the full list is checked for
        // French.
        QCOMPARE(partsOfSpeech(kGerman).size(), 13);
        QCOMPARE(partsOfSpeech(kGerman).at(10), S("[präp.]"));
        QCOMPARE(partsOfSpeech(kItalian).size(), 10);
        QCOMPARE(partsOfSpeech(kPortuguese).at(9), QStringLiteral("[sufix]"));
        QCOMPARE(partsOfSpeech(kLatin).at(1), QStringLiteral("[n.m.,f.]"));
        // A code without a list of its own gets English's.
        QCOMPARE(partsOfSpeech(0), partsOfSpeech(kEnglish));
        QCOMPARE(partsOfSpeech(9), partsOfSpeech(kEnglish));
    }

    void theCancelCaptionFollowsTheInterfaceLanguage() {
        // Set before the dialog is built, so its captions are taken in German.
        strings_.setInterfaceLanguage(kGerman);
        auto d = dialog(kEnglish, kGerman);
        // The Cancel button is found by its object name "2"; cancelAddsNothing uses the same
        // lookup.
        QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("2"))->text(),
                 QStringLiteral("Abbrechen"));
        QCOMPARE(d->addButton()->text(), S("Hinzufügen"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("1530"))->text(), QStringLiteral("Englisch"));
    }

    // The word typed with spaces is trimmed, the English row keeps its default [n.], and the
    // French part is chosen by hand.
    void aFrenchEnglishEntryIsStoredEnglishFirst() {
        openModule(kFrench, kEnglish);
        auto d = dialog(kFrench, kEnglish);
        fill(*d, QStringLiteral(" cat "), QStringLiteral("chat"));
        d->secondParts()->setCurrentText(QStringLiteral("[n.m.]"));
        // Worked case: " cat " is trimmed to "cat", English is the first row, so the line is "cat
        // [n.] = chat [n.m.]" followed by a newline; the module stores it without the newline.
        QCOMPARE(d->line(), QStringLiteral("cat [n.] = chat [n.m.]\n"));
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        QCOMPARE(d->result(), AddEntryDialog::kAdded);
        // No message means the input passed every check.
        QVERIFY(messages_.isEmpty());
        QCOMPARE(stored(), L({"cat [n.] = chat [n.m.]"}));
        // wordOf answers by language, whichever row the language was shown in.
        QCOMPARE(d->wordOf(kFrench), QStringLiteral("chat"));
        QCOMPARE(d->wordOf(kEnglish), QStringLiteral("cat"));
    }

    void aDefinitionsPairStoresTheDefinitionWithoutANote() {
        openModule(kEnglish, kEnglish);
        auto d = dialog(kEnglish, kEnglish);
        fill(*d, QStringLiteral("kitten"), QStringLiteral("a young cat"));
        // A definitions pair has no second part list, so the line keeps a space before the
        // newline; as the stored line shows, that space is not kept.
        QCOMPARE(d->line(), QStringLiteral("kitten [n.] = a young cat \n"));
        // accept takes the same path as clicking Add, since it also ends with kAdded and stores
        // the line.
        d->accept();
        QCOMPARE(d->result(), AddEntryDialog::kAdded);
        QCOMPARE(stored(), L({"kitten [n.] = a young cat"}));
        QCOMPARE(d->wordOf(kEnglish), QStringLiteral("kitten"));
    }

    void anEntryAddedTwiceLeavesTheFileAsItWas() {
        openModule(kEnglish, kFrench);
        auto first = dialog(kEnglish, kFrench);
        fill(*first, QStringLiteral("cat"), QStringLiteral("chat"));
        first->accept();
        // Snapshot after the first entry is stored, so the comparison below only covers the
        // second, identical entry.
        const std::string before = bytesOnDisk();
        auto second = dialog(kEnglish, kFrench);
        fill(*second, QStringLiteral("cat"), QStringLiteral("chat"));
        second->accept();
        // A duplicate still counts as added for the caller, even though the file is left byte for
        // byte the same.
        QCOMPARE(second->result(), AddEntryDialog::kAdded);
        QVERIFY(bytesOnDisk() == before);
    }

    // Each row breaks one rule, and the message names the field by its language label. "=" and the
    // square brackets are refused because they separate an entry's parts, and text outside
    // Windows-1252 is refused with the text quoted.
    void wordsThatWouldStoreAWrongEntryAreRefused_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty first") << ""
                                     << "chat"
                                     << "The field \"English\" is empty. Type a word there "
                                        "before adding the entry.";
        QTest::newRow("blank second") << "cat"
                                      << "   "
                                      << "The field \"French\" is empty. Type a word there "
                                         "before adding the entry.";
        QTest::newRow("equals sign") << "a=b"
                                     << "chat"
                                     << "The field \"English\" holds \"=\", which separates the "
                                        "parts of a dictionary entry. Remove it before adding "
                                        "the entry.";
        QTest::newRow("opening bracket") << "cat"
                                         << "chat [m"
                                         << "The field \"French\" holds \"[\", which separates "
                                            "the parts of a dictionary entry. Remove it before "
                                            "adding the entry.";
        QTest::newRow("closing bracket") << "cat]"
                                         << "chat"
                                         << "The field \"English\" holds \"]\", which separates "
                                            "the parts of a dictionary entry. Remove it before "
                                            "adding the entry.";
        QTest::newRow("outside Windows-1252")
            << "cat" << S("γάτα")
            << S("The field \"French\" holds characters that the dictionary cannot store: γάτα");
    }
    void wordsThatWouldStoreAWrongEntryAreRefused() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        openModule(kEnglish, kFrench);
        // Taken before the dialog exists, so any write caused by the refused input would show up
        // as a difference.
        const std::string before = bytesOnDisk();
        auto d = dialog(kEnglish, kFrench);
        fill(*d, first, second);
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        // Exactly one message, the refusal itself, and nothing else.
        QCOMPARE(messages_, QStringList{message});
        QVERIFY(d->isVisible()); // the user corrects the word
        QVERIFY(bytesOnDisk() == before);
    }

    void withoutAModuleOrWhenSavingFailsTheDialogEndsWith5000() {
        // openModule is not called yet, so this dialog gets a null module.
        auto none = dialog(kEnglish, kFrench);
        fill(*none, QStringLiteral("cat"), QStringLiteral("chat"));
        none->accept();
        QCOMPARE(none->result(), AddEntryDialog::kFailed);

        openModule(kEnglish, kFrench);
        // The module is written through a file beside it: without its folder it cannot be.
        QVERIFY(QDir(folder_->module(QString())).removeRecursively());
        auto d = dialog(kEnglish, kFrench);
        fill(*d, QStringLiteral("cat"), QStringLiteral("chat"));
        d->accept();
        // A save that cannot be written also ends with kFailed, and no text goes through the
        // message sink.
        QCOMPARE(d->result(), AddEntryDialog::kFailed);
        QVERIFY(messages_.isEmpty()); // the view tells the user
    }

    void cancelAddsNothing() {
        openModule(kEnglish, kFrench);
        auto d = dialog(kEnglish, kFrench);
        fill(*d, QStringLiteral("cat"), QStringLiteral("chat"));
        // Clicking the Cancel button, the one with object name "2", ends the dialog with
        // kCancelled.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
        QCOMPARE(d->result(), AddEntryDialog::kCancelled);
        // The module still has no lines after the cancel.
        QVERIFY(stored().isEmpty());
    }
};

// QTEST_MAIN creates the application object that the dialogs need and runs every private slot as a
// test.
QTEST_MAIN(AddEntryDialogTest)
#include "AddEntryDialogTest.moc"
