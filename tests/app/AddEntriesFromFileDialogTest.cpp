/*
 * Checks the dialog for adding entries from a text file, and the import behind it. Before each
 * test, init sets an English interface and a fresh ProgramFolder. open shows a dialog for one
 * language pair and routes its messages into messages_ instead of message boxes; the browse test
 * also replaces the file chooser. The import tests write files into the folder and call
 * decodeImportText or importAdditionsFile directly. They then read back what the additions module
 * holds through stored.
 */
#include "DialogTestSupport.h"
#include "ModuleFixture.h"

#include "app/AddEntriesFromFileDialog.h"
#include "app/AdditionsImport.h"
#include "app/InterfaceStrings.h"
#include "engine/Encoding.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleExport.h"
#include "engine/ModuleSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ov;
using test::L;
using test::ProgramFolder;
using test::S;

class AddEntriesFromFileDialogTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();
    // Recreated by init and removed by cleanup, so files written by one test never reach the next.
    std::unique_ptr<ProgramFolder> folder_;
    QStringList messages_;

    std::unique_ptr<AddEntriesFromFileDialog> open(LanguageCode a, LanguageCode b) {
        auto d = std::make_unique<AddEntriesFromFileDialog>(strings_, a, b, folder_->path());
        // Messages are collected rather than shown, so rejected input can be checked without a
        // modal box blocking the test.
        d->setMessageSink([this](const QString& text) { messages_ << text; });
        d->show();
        return d;
    }
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(folder_->file(name));
        // Returns an empty path if the open fails or the write is short; callers check this with
        // QVERIFY before using the path.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
        return f.fileName();
    }
    std::string dictionaries() const {
        return QFile::encodeName(folder_->module(QString())).toStdString();
    }
    // The lines of the additions module of the pair, as exported.
    QStringList stored(ModuleSet& set, LanguageCode a, LanguageCode b) const {
        // An empty list results when the module cannot be opened. Exported lines arrive in
        // Windows-1252 and are turned into UTF-8 for comparison.
        Result<LanguageModule*> opened = OpenAdditionsModule(set, a, b, dictionaries());
        LanguageModule* m = opened ? *opened : nullptr;
        QStringList lines;
        if (m)
            ExportModule(*m, [&](const std::string& l) {
                lines << QString::fromStdString(Cp1252ToUtf8(l));
            });
        return lines;
    }

private Q_SLOTS:
    void init() {
        strings_.setInterfaceLanguage(kEnglish);
        folder_ = std::make_unique<ProgramFolder>();
        messages_.clear();
    }
    void cleanup() { folder_.reset(); }

    void presetToTheCurrentPair_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Each row gives the pair passed in and the codes the lists should preset. With no second
        // language, as in the thesaurus row where b is 0, the right side becomes 1 and the left
        // keeps German's 4. With neither language, both become 1.
        QTest::newRow("French-English as searched") << 2 << 1 << 2 << 1;
        QTest::newRow("a thesaurus: English on the right") << int(kGerman) << 0 << 4 << 1;
        QTest::newRow("no pair") << 0 << 0 << 1 << 1;
        QTest::newRow("Latin") << int(kLatin) << int(kEnglish) << 8 << 1;
    }
    void presetToTheCurrentPair() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, first);
        QFETCH(int, second);
        auto d = open(static_cast<LanguageCode>(a), static_cast<LanguageCode>(b));
        QCOMPARE(int(d->firstLanguage()), first);
        QCOMPARE(int(d->secondLanguage()), second);
        // The accessors and the list items' data must both agree, so the preset shows in the lists
        // and is not only held in the dialog.
        QCOMPARE(d->firstList()->currentData().toInt(), first);
        QCOMPARE(d->secondList()->currentData().toInt(), second);
    }

    void textsListsAndChoices() {
        strings_.setInterfaceLanguage(kSpanish);
        auto d = open(kEnglish, kFrench);
        QCOMPARE(d->windowTitle(), S("Añadir entradas desde un archivo"));
        QCOMPARE(d->browseButton()->text(), QStringLiteral("Examinar..."));
        QCOMPARE(d->addButton()->text(), S("Añadir"));
        QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("2"))->text(),
                 QStringLiteral("Cancelar"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("equals"))->text(), QStringLiteral(" = "));
        // Eight languages are offered, with Norwegian at row 6 and Latin at row 7. Index 4 of the
        // second list is Italian and index 1 of the first is French.
        QCOMPARE(d->firstList()->count(), 8);
        QCOMPARE(d->firstList()->itemText(0), S("inglés"));
        QCOMPARE(d->secondList()->itemText(7), S("latín"));
        QCOMPARE(d->firstList()->itemData(6).toInt(), int(kNorwegian));
        d->secondList()->setCurrentIndex(4);
        QCOMPARE(d->secondLanguage(), LanguageCode(kItalian));
        d->firstList()->setCurrentIndex(1);
        QCOMPARE(d->firstLanguage(), LanguageCode(kFrench));
    }

    void browseFillsThePathOrCancelsTheDialog() {
        auto d = open(kEnglish, kFrench);
        QString askedTitle, askedFolder;
        // The chooser stands in for the file picker: it records the title and folder the dialog
        // asks with, then returns a path inside the program folder.
        d->setFileChooser([&](QWidget*, const QString& title, const QString& folder) {
            askedTitle = title;
            askedFolder = folder;
            return folder_->file(QStringLiteral("words.txt"));
        });
        QTest::mouseClick(d->browseButton(), Qt::LeftButton);
        QCOMPARE(askedTitle, QStringLiteral("File to add..."));
        QCOMPARE(askedFolder, folder_->path());
        // The chosen path is shown with native separators, and the dialog stays open for Add.
        QCOMPARE(d->pathEdit()->text(),
                 QDir::toNativeSeparators(folder_->file(QStringLiteral("words.txt"))));
        QVERIFY(d->isVisible());

        // An empty answer from the chooser closes the whole dialog with kCancel, not just the
        // picker.
        d->setFileChooser([](QWidget*, const QString&, const QString&) { return QString(); });
        QTest::mouseClick(d->browseButton(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), AddEntriesFromFileDialog::kCancel);
    }

    void onlyAReadableFileIsAccepted_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("missing") << "missing.txt" << false;
        QTest::newRow("a folder") << "dictionaries" << false;
        QTest::newRow("a device") << "/dev/zero" << false;
        // A relative name is resolved against the program folder, and surrounding blanks are
        // trimmed before the check.
        QTest::newRow("relative to the program folder") << "words.txt" << true;
        QTest::newRow("with blanks around") << "  words.txt " << true;
    }
    void onlyAReadableFileIsAccepted() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QVERIFY(!writeFile(QStringLiteral("words.txt"), "cat = chat\n").isEmpty());
        auto d = open(kEnglish, kFrench);
        d->pathEdit()->setText(typed);
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        // Acceptance closes the dialog. A refusal keeps it open and sends exactly one message
        // naming the trimmed text.
        QCOMPARE(!d->isVisible(), accepted);
        if (accepted) {
            QCOMPARE(d->result(), AddEntriesFromFileDialog::kAdd);
            // path gives the resolved absolute file, not the text as typed.
            QCOMPARE(d->path(), folder_->file(QStringLiteral("words.txt")));
            QVERIFY(messages_.isEmpty());
        } else {
            QCOMPARE(messages_.size(), 1);
            QVERIFY2(messages_[0].startsWith(QStringLiteral("The file \"")),
                     qPrintable(messages_[0]));
            QVERIFY(messages_[0].contains(typed.trimmed()));
        }
    }

    // ---- the import behind the dialog ----

    void filesAreReadAsUtf8WhenTheyAreValidUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text"); // Windows-1252
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QList<qsizetype>>("leftOut");
        // Bytes that are not valid UTF-8 are taken unchanged as Windows-1252, and utf8 is false.
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xE9 = caf\xE9\n") << QByteArray("caf\xE9 = caf\xE9\n") << false
            << QList<qsizetype>{};
        // Valid UTF-8 is converted, each multi-byte sequence becoming its single Windows-1252
        // byte.
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 = \xE2\x82\xAC\n")
                               << QByteArray("caf\xE9 = \x80\n") << true << QList<qsizetype>{};
        // A leading byte-order mark is dropped from the text.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "a = b")
                                         << QByteArray("a = b") << true << QList<qsizetype>{};
        QTest::newRow("a line Windows-1252 lacks becomes blank")
            << QByteArray("a = b\r\n\xE6\x97\xA5 = sun\r\nc = d") << QByteArray("a = b\r\n\nc = d")
            << true << QList<qsizetype>{2};
        // Plain ASCII counts as valid UTF-8.
        QTest::newRow("ASCII") << QByteArray("a = b\n") << QByteArray("a = b\n") << true
                               << QList<qsizetype>{};
    }
    void filesAreReadAsUtf8WhenTheyAreValidUtf8() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(bool, utf8);
        QFETCH(QList<qsizetype>, leftOut);
        const ImportText decoded = decodeImportText(bytes);
        QCOMPARE(QByteArray::fromStdString(decoded.text), text);
        QCOMPARE(decoded.utf8, utf8);
        QList<qsizetype> lines;
        for (std::size_t l : decoded.unstorableLines)
            lines << static_cast<qsizetype>(l);
        QCOMPARE(lines, leftOut);
    }

    void aFrenchEnglishFileIsSwappedAndReported() {
        const QString path = writeFile(
            QStringLiteral("fr-en.txt"),
            "chat [n.m.] = cat [n.]\n\nmaison = house\nsans signe\nchat [n.m.] = cat [n.]\n"
            "\xE6\x97\xA5 = sun\n");
        ModuleSet set(true);
        const ImportOutcome outcome =
            importAdditionsFile(path, set, dictionaries(), kFrench, kEnglish);
        QVERIFY(outcome.ok);
        // firstWord is the first word as written in the file, before the sides are swapped.
        QCOMPARE(outcome.firstWord, std::string("chat"));
        // A French-English file lands in the English-French module, with each line's sides
        // swapped.
        QCOMPARE(stored(set, kEnglish, kFrench), (L({"cat [n.] = chat [n.m.]", "house = maison"})));
        QCOMPARE(importSummary(strings_, path, outcome),
                 QStringLiteral("Entries added to \"English-French-additions.ovd\": 2.\n"
                                "Entries that were there already: 1.\n"
                                "Lines skipped (blank, without \"=\" or with an empty side): 2.\n"
                                "Lines left out because they hold characters that the dictionary "
                                "cannot store: 1 (the first is line 6)."));
    }

    void anImportThatStopsSaysWhereAndWhyAndKeepsWhatCameBefore() {
        // A record holds at most 255 links: the 256th translation of one word fails.
        QByteArray lines;
        for (int i = 1; i <= 257; ++i)
            lines += "word = t" + QByteArray::number(i) + "\n";
        const QString path = writeFile(QStringLiteral("many.txt"), lines);
        ModuleSet set(true);
        const ImportOutcome outcome =
            importAdditionsFile(path, set, dictionaries(), kEnglish, kGerman);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.report.failedLine, std::size_t(256));
        const QString summary = importSummary(strings_, path, outcome);
        QVERIFY2(summary.startsWith(
                     QStringLiteral("Entries added to \"English-German-additions.ovd\": 255.\n"
                                    "The import stopped at line 256 (")),
                 qPrintable(summary));
        QVERIFY(
            summary.endsWith(QStringLiteral("): that line and the ones after it were not added.")));
        // Lines before the failing one stay in the module.
        QCOMPARE(stored(set, kEnglish, kGerman).size(), 255);
    }

    void anUnreadableFileIsNamed() {
        ModuleSet set(true);
        // The file is never written, so reading it fails.
        const QString path = folder_->file(QStringLiteral("gone.txt"));
        const ImportOutcome outcome =
            importAdditionsFile(path, set, dictionaries(), kEnglish, kFrench);
        QVERIFY(!outcome.read);
        strings_.setInterfaceLanguage(kItalian);
        // The summary uses the interface language set after the import, and it names the path.
        QCOMPARE(importSummary(strings_, path, outcome),
                 S("Impossibile leggere il file \"") + path +
                     S("\". Scegliete un file di testo esistente e leggibile."));
        // A failed read leaves the module set empty: no additions module is opened or created.
        QCOMPARE(set.Count(), std::size_t(0));
    }
};

// Runs the test slots inside the QApplication that QTEST_MAIN creates, which the dialogs need.
QTEST_MAIN(AddEntriesFromFileDialogTest)
#include "AddEntriesFromFileDialogTest.moc"
