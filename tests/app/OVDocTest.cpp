/*
 * Tests OVDoc, which scans a program folder for module files and turns them into a list of
 * installed language pairs with kind bits. Modules come from the ModuleFixture builder, under
 * names whose order is the order of discovery. Format updates are reported through a callback and
 * problems through a message sink, both set before open. The flag-to-kind conversion and the
 * invalid-module message are checked on their own.
 */
#include "ModuleFixture.h"

#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"

#include <QTest>

using namespace ov;
using test::ProgramFolder;

class OVDocTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();

private Q_SLOTS:
    // English-French comes from two modules, one in each direction, merged into a single entry
    // whose kind bits combine both modules' (1 | 4).
    void discoveryListsPairsInFoundOrderWithKinds() {
        ProgramFolder folder;
        // Name order is discovery order.
        QVERIFY(folder.build(QStringLiteral("a-fr-en.ovd"), kFrench, kEnglish, {"chat = cat"}, 2));
        QVERIFY(folder.build(QStringLiteral("b-thesaurus.ovd"), 0, kSpanish,
                             {"adj.\\n[1] feliz, alegre =<= feliz"}));
        QVERIFY(folder.build(QStringLiteral("c-de.ovd"), kGerman, kGerman, {"Hund =>= ein Tier"}));
        QVERIFY(folder.build(QStringLiteral("d-en-fr.ovd"), kEnglish, kFrench, {"dog = chien"}, 4));
        QVERIFY(folder.build(QStringLiteral("e-old.ovd"), kEnglish, kItalian, {"dog = cane"}));
        {
            // An older format waits for the format update; it is not registered.
            BuildOptions old;
            old.first = kEnglish;
            old.second = kPortuguese;
            old.formatVersion = 0x42;
            ModuleBuilder builder(old);
            builder.AddLine("dog = c\xE3o");
            BuildReport report;
            QVERIFY(builder.Write(
                QFile::encodeName(folder.module(QStringLiteral("f-old.ovd"))).toStdString(),
                report).Ok());
        }
        QFile junk(folder.module(QStringLiteral("g-junk.ovd")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a module at all, but long enough to hold a header of 44 bytes");
        junk.close();

        OVDoc doc(strings_);
        QStringList messages;
        doc.setMessageSink([&](const QString& m) { messages << m; });
        QString updatedFolder;
        doc.setFormatUpdater([&](const QString& f) { updatedFolder = f; });
        QVERIFY(doc.open(folder.path()));

        // The updater gets the module folder without a trailing separator: module(QString()) ends
        // in one, and chopped(1) removes it.
        QCOMPARE(updatedFolder, folder.module(QString()).chopped(1));
        const std::vector<LanguagePair> expected = {
            {kEnglish, kFrench, 1 | 4}, // medical (module bit 1) and bit 2, from two modules
            {kSpanish, 0, 0},           // a thesaurus is (language, 0)
            {kGerman, kGerman, 0},
            {kEnglish, kItalian, 0},
        };
        QCOMPARE(doc.pairs().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY(doc.pairs()[i] == expected[i]);
        // Five modules, a to e; the old-format and junk files are not counted.
        QCOMPARE(doc.moduleSet().Count(), std::size_t(5));
        QVERIFY(messages.isEmpty()); // a bad header is skipped silently

        // Lookup works in either direction and matches the thesaurus as (0, Spanish).
        QVERIFY(doc.isPairInstalled(kFrench, kEnglish));
        QVERIFY(doc.isPairInstalled(0, kSpanish));
        QVERIFY(!doc.isPairInstalled(kEnglish, kPortuguese));
        // A language counts on either side of a pair, Italian as a target included; code 0 does
        // not count.
        QVERIFY(doc.hasModuleForLanguage(kSpanish));
        QVERIFY(doc.hasModuleForLanguage(kItalian));
        QVERIFY(!doc.hasModuleForLanguage(kPortuguese));
        QVERIFY(!doc.hasModuleForLanguage(0));
    }

    void kindsExchangeTheTwoLowestBits() {
        // Bits 0 and 1 trade places and bits 2 and 3 stay. Bits 4 and 5 and the high byte are
        // dropped, so 0x0F keeps 15 and 0x30 gives 0.
        QCOMPARE(kindsOfFlags(0x43000001u), std::uint16_t(2));
        QCOMPARE(kindsOfFlags(0x43000002u), std::uint16_t(1));
        QCOMPARE(kindsOfFlags(0x4300000Fu), std::uint16_t(15));
        QCOMPARE(kindsOfFlags(0x43000030u), std::uint16_t(0));
    }

    // A folder without modules still opens, with no pairs and no modules.
    void missingFolderLeavesAnOpenEmptyDocument() {
        QTemporaryDir empty;
        OVDoc doc(strings_);
        QVERIFY(doc.open(empty.path()));
        QVERIFY(doc.isOpen());
        QVERIFY(doc.pairs().empty());
        QCOMPARE(doc.moduleSet().Count(), std::size_t(0));
    }

    void invalidModuleMessageNamesFileAndLanguages() {
        QCOMPARE(invalidModuleMessage(strings_, QStringLiteral("x.ovd"), kEnglish, kFrench),
                 QStringLiteral("The file \"x.ovd\" could not be opened, either because it is an "
                                "invalid English-French dictionary file, or because of a Windows "
                                "system error."));
        QVERIFY(invalidModuleMessage(strings_, QStringLiteral("t.ovd"), kSpanish, 0)
                    .contains(QStringLiteral("invalid Spanish Thesaurus dictionary")));
        // A copy, so the shared strings_ stay in English.
        InterfaceStrings german = strings_;
        german.setInterfaceLanguage(kGerman);
        const QString text =
            invalidModuleMessage(german, QStringLiteral("x.ovd"), kEnglish, kFrench);
        // No '<' left means every placeholder was filled in the German text too.
        QVERIFY(!text.contains(u'<'));
        QVERIFY(text.contains(german.localizedLanguageName(kFrench)));
    }
};

// No widgets are used here, so a QCoreApplication suffices.
QTEST_GUILESS_MAIN(OVDocTest)
#include "OVDocTest.moc"
