/*
 * Tests the conversion of old-format language modules. init builds three one-line modules in an
 * older format in a fresh folder. FormatUpdateDialog converts them in turn, emitting fileShown
 * with each file's index and name and moving a progress bar. stateOf classifies each file by its
 * header and by the ".save" copy kept beside it. The tests cover a full run, a cancel partway
 * through, a document that calls its format updater while opening, a module that cannot be
 * converted, and a run when nothing needs converting.
 */
#include "DialogTestSupport.h"
#include "ModuleFixture.h"

#include "app/FormatUpdateDialog.h"
#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "engine/ModuleHeader.h"
#include "engine/ModuleSet.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace ov;
using test::L;
using test::ProgramFolder;
using test::S;

namespace {

// Passed to the builder as the format version, so NeedsFormatUpdate reports each built module as
// needing conversion.
constexpr std::uint8_t kOldFormat = 0x42;

// Old means an old header and no ".save" copy; Converted means a current header and a ".save" copy
// that is still in the old format; anything else, an unreadable header included, is Other.
enum class State { Old, Converted, Other };

// Turns an encoded file-system path back into a QString for the QFile calls.
QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

class FormatUpdateDialogTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();
    std::unique_ptr<ProgramFolder> folder_;
    // Encoded paths in build order a, b, c; states() reports in the same order.
    std::vector<std::string> paths_;

    // Old modules a.ovd, b.ovd, c.ovd of English-French, English-German, English-Spanish.
    void buildOld() {
        const struct {
            const char* name;
            LanguageCode b;
            const char* line;
        } modules[] = {{"a.ovd", kFrench, "cat = chat"},
                       {"b.ovd", kGerman, "cat = Katze"},
                       {"c.ovd", kSpanish, "cat = gato"}};
        for (const auto& m : modules) {
            const QString path = folder_->module(QString::fromLatin1(m.name));
            BuildOptions options;
            options.first = kEnglish;
            options.second = m.b;
            options.formatVersion = kOldFormat;
            ModuleBuilder builder(options);
            builder.AddLine(m.line);
            BuildReport report;
            // The path is encoded for the file system because the builder takes std::string paths.
            QVERIFY(builder.Write(QFile::encodeName(path).toStdString(), report).Ok());
            paths_.push_back(QFile::encodeName(path).toStdString());
        }
    }
    static State stateOf(const std::string& path) {
        const Result<ModuleHeader> h = ReadHeader(path);
        if (!h) return State::Other;
        const bool hasSave = QFile::exists(qtPath(path + ".save"));
        if (NeedsFormatUpdate(h->flags) && !hasSave) return State::Old;
        const Result<ModuleHeader> saved = ReadHeader(path + ".save");
        // Converted needs all three: a current header, a ".save" file, and that file's header
        // still in the old format.
        if (!NeedsFormatUpdate(h->flags) && hasSave && saved && NeedsFormatUpdate(saved->flags))
            return State::Converted;
        return State::Other;
    }
    QList<State> states() const {
        QList<State> out;
        for (const std::string& p : paths_)
            out << stateOf(p);
        return out;
    }

private Q_SLOTS:
    void init() {
        strings_.setInterfaceLanguage(kEnglish);
        folder_ = std::make_unique<ProgramFolder>();
        paths_.clear();
        buildOld();
    }
    void cleanup() { folder_.reset(); }

    void convertsEveryModuleShowingEachFileAndItsProgress() {
        FormatUpdateDialog d(strings_, paths_);
        // The label is found by its object name.
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("1635"))->text(),
                 QStringLiteral("Orvanda must update the format of your language modules in "
                                "order to use them with the current version.  This may take a "
                                "few minutes, depending on the speed of your machine and the "
                                "number of modules you have installed."));
        QCOMPARE(d.cancelButton()->text(), QStringLiteral("Cancel"));
        QStringList shown;
        QList<int> values;
        connect(&d, &FormatUpdateDialog::fileShown, this,
                [&](int, const QString& name) { shown << name; });
        connect(d.progressBar(), &QProgressBar::valueChanged, this, [&](int v) { values << v; });
        // exec returns only after every file is done, since the run below is not interrupted.
        d.exec();
        QCOMPARE(shown, (L({"a.ovd", "b.ovd", "c.ovd"})));
        QCOMPARE(states(), (QList<State>{State::Converted, State::Converted, State::Converted}));
        // All three modules are listed as updated, and no summary is given when none is left
        // behind.
        QCOMPARE(d.result().updated.size(), std::size_t(3));
        QVERIFY(d.summary().isEmpty());
        // Each file starts the bar at 0 and takes it to 100, never backwards.
        QCOMPARE(values.count(100), 3);
        QCOMPARE(values.last(), 100);
        // Worked case: the values for three files run 0 up to 100, three times over, so a fall is
        // allowed only back to 0 at the start of the next file.
        for (qsizetype i = 1; i < values.size(); ++i)
            QVERIFY(values[i] > values[i - 1] || values[i] == 0);
    }

    // Cancel while the second file is on screen: it is finished, the third is not begun.
    void cancelStopsBeforeTheNextFile_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelStopsBeforeTheNextFile() {
        QFETCH(bool, byKey);
        FormatUpdateDialog d(strings_, paths_);
        connect(&d, &FormatUpdateDialog::fileShown, this, [&](int index, const QString&) {
            if (index != 1) return;
            if (byKey)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
            QVERIFY(d.isVisible()); // it closes only when the file is done
            QVERIFY(!d.cancelButton()->isEnabled());
        });
        d.exec();
        // The request is recorded even though the dialog waited for the second file to finish.
        QVERIFY(d.cancelRequested());
        QCOMPARE(states(), (QList<State>{State::Converted, State::Converted, State::Old}));
        QVERIFY(d.result().cancelled);
        // The summary names only the module that kept its old format.
        QCOMPARE(d.summary(),
                 QStringLiteral("The update was cancelled. These language modules keep their "
                                "old format and cannot be used until Orvanda updates them at its "
                                "next start: c.ovd"));
    }

    void theDocumentOpensWithTheConvertedModules() {
        OVDoc doc(strings_);
        QStringList messages;
        doc.setMessageSink([&](const QString& m) { messages << m; });
        // OVDoc calls this with the modules folder while opening, before it loads the modules.
        doc.setFormatUpdater([&](const QString& folder) {
            FormatUpdateDialog d(strings_,
                                 CollectModulesToUpdate(QFile::encodeName(folder).toStdString()));
            connect(&d, &FormatUpdateDialog::fileShown, &d, [&](int index, const QString&) {
                // Rejecting at the first file acts as a cancel: a.ovd is finished and b.ovd and
                // c.ovd keep the old format.
                if (index == 0) d.reject();
            });
            d.exec();
        });
        QVERIFY(doc.open(folder_->path()));
        // Only the converted English-French module is loaded; the two left in the old format are
        // skipped, and no message is given for them.
        QCOMPARE(doc.moduleSet().Count(), std::size_t(1));
        QCOMPARE(doc.pairs().size(), std::size_t(1));
        QCOMPARE(doc.pairs()[0].second, LanguageCode(kFrench));
        QVERIFY(messages.isEmpty());

        // The next start converts the rest, with no dialog left to press.
        OVDoc again(strings_);
        again.setFormatUpdater([&](const QString& folder) {
            updateModuleFormats(folder, strings_, [&](const QString& m) { messages << m; });
        });
        QVERIFY(again.open(folder_->path()));
        // updateModuleFormats converts the two remaining modules, so all three load.
        QCOMPARE(again.moduleSet().Count(), std::size_t(3));
        QVERIFY(messages.isEmpty());
    }

    void aModuleThatCannotBeConvertedIsNamedAndTheOthersGoOn() {
        // An older copy under the ".save" name is never replaced: b.ovd cannot be renamed.
        QVERIFY(QFile::copy(qtPath(paths_[1]), qtPath(paths_[1] + ".save")));
        // The message comes in German, but the reason the system gives stays in English, as the
        // expected prefix shows.
        strings_.setInterfaceLanguage(kGerman);
        QStringList messages;
        // Runs with no dialog to press and reports each module it could not convert through the
        // callback.
        updateModuleFormats(folder_->module(QString()), strings_,
                            [&](const QString& m) { messages << m; });
        QCOMPARE(stateOf(paths_[0]), State::Converted);
        QCOMPARE(stateOf(paths_[2]), State::Converted);
        const Result<ModuleHeader> h = ReadHeader(paths_[1]);
        QVERIFY(h && NeedsFormatUpdate(h->flags)); // left as it was
        // One message, for b.ovd only; the other two are converted anyway.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("Das Sprachmodul \"b.ovd\" konnte nicht "
                                                       "aktualisiert werden (cannot rename it")),
                 qPrintable(messages[0]));
    }

    void nothingIsShownWhenNoModuleNeedsIt() {
        QStringList messages;
        // The first run converts all three and the second finds nothing left to do; neither run
        // gives a message.
        for (int run = 0; run < 2; ++run)
            updateModuleFormats(folder_->module(QString()), strings_,
                                [&](const QString& m) { messages << m; });
        QVERIFY(messages.isEmpty());
        QCOMPARE(states(), (QList<State>{State::Converted, State::Converted, State::Converted}));
    }
};

QTEST_MAIN(FormatUpdateDialogTest)
#include "FormatUpdateDialogTest.moc"
