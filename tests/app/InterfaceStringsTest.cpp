/*
 * Checks the interface string table in several ways. The compiled-in text must parse without
 * problems and hold every text the menus and program use in six languages. Fixed texts and setting
 * names must read back exactly. Ids, languages and command ids must map to the expected table
 * entries. Each test reads strings_, the compiled-in table, or builds a small table with
 * InterfaceStrings::parse; tests that change the interface language work on a copy, so strings_
 * keeps its state for the other tests.
 */
#include "app/InterfaceStrings.h"
#include "app/CommandIds.h"
#include "app/Menus.h"
#include "app/StringIds.h"
#include "platform/Settings.h"

#include <QTest>

using namespace ov;

class InterfaceStringsTest : public QObject {
    Q_OBJECT

    InterfaceStrings strings_ = InterfaceStrings::compiledIn();

    // Ids whose six translations the program relies on.
    static std::vector<int> interfaceIdsInUse() {
        // Each number is the base of a group of six consecutive ids, one per interface language,
        // so a base of 11570 puts 11570 through 11575 under test.
        std::vector<int> ids = {11030, 11040, 11050, 11060, 11070,
                                11080, 11090, 11100, 11110, 11120,
                                11130, 11200, 11210, 11220, 11230,
                                11300, 11310, 11320, 11360, 11370,
                                11380, 11390, 11510, 11560, 11570,
                                11580, 11590, 11600, 11700, 11800,
                                12130, 12140, 12150, 12160, 12170,
                                12180, 12190, 12200, 12210, 12220,
                                12300, 12310, 12350, 12360, 12400,
                                12410, 12420, 12430, 12440, 12450,
                                12460, 12470, 12480, 12600, 12610,
                                12620, 12630, 12700, 12710, 13700,
                                13730, 13740, 13750, 13760, 13800,
                                13810, 13830, 13840, 14120, 14130,
                                14140, 14150, 14160, 14170, 14180,
                                14190, 14200, 14210, 14220, 14290,
                                14300, 14310, 14360, 14320,
                                14330, 14340, 14400, 14410, 14420,
                                14430, 14440, 14450, 14460, 14470,
                                14500, 14510, 14520, 14530, 14540,
                                14550, 14560, 14610, 14620, 14630,
                                14640, 14800, 14810, 14830, 14840,
                                15000, 15010, 15020, 15030, 15040,
                                15050, 15060, 15070, 15080, str::kAlreadyRunning};
        // Walks the menu tree depth first, adding each non-zero label id and then descending into
        // the children; the std::function lets the lambda call itself.
        std::function<void(const std::vector<MenuNode>&)> labels =
            [&](const std::vector<MenuNode>& nodes) {
                for (const MenuNode& n : nodes) {
                    if (n.label) ids.push_back(n.label);
                    labels(n.children);
                }
            };
        labels(mainMenuDescription());
        labels(contextMenuDescription());
        // Added after the walk; the list may hold duplicates, which only repeat the same checks.
        ids.push_back(str::kMenuNoVoice);
        return ids;
    }

private Q_SLOTS:
    // Parsing the compiled-in text must report nothing, and the size check catches a table that
    // parses cleanly but is mostly empty.
    void compiledInTableReadsWithoutProblems() {
        QStringList errors;
        const InterfaceStrings table = InterfaceStrings::compiledIn(&errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QVERIFY(table.ids().size() > 600);
    }

    // Reads the raw slots directly, without language mapping, so one missing translation in any
    // group fails with its exact id.
    void everyIdInUseHasSixNonEmptyTexts() {
        for (int base : interfaceIdsInUse())
            for (int offset = 0; offset < 6; ++offset)
                QVERIFY2(!strings_.raw(base + offset).isEmpty(),
                         qPrintable(QStringLiteral("string %1").arg(base + offset)));
    }

    // Raw texts, read without any language mapping: generic ids below the group range hold one
    // text, while ids such as 11203 and 12200 are single language slots inside a group; escapes in
    // the table come back as real characters, e.g. the line feed in 11570 between prompt and
    // tooltip.
    void fixedTextsStandAsGiven_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("product") << 10001 << QStringLiteral("Orvanda");
        QTest::newRow("font") << 10003 << QStringLiteral("Arial");
        QTest::newRow("modules") << 10019 << QStringLiteral("dictionaries/*.ovd");
        QTest::newRow("additions") << 10021 << QStringLiteral("<R>-<G>-additions.ovd");
        QTest::newRow("help file") << 10056 << QStringLiteral("ovhelp.rcc");
        QTest::newRow("section") << 10101 << QStringLiteral("Settings");
        QTest::newRow("Norwegian") << 10138 << QStringLiteral("Norwegian");
        QTest::newRow("manual topic")
            << 16000 << QStringLiteral("::/ovhelp/Manuals/manualhome.html");
        QTest::newRow("German copy")
            << 11203 << QStringLiteral("Auswahl in die Zwischenablage kopieren\nKopieren");
        QTest::newRow("add entry")
            << 11570 << QStringLiteral("Add an entry to the dictionary\nAdd entry");
        QTest::newRow("please find") << 12200 << QStringLiteral("Please find the file \"<FILE>\"");
        QTest::newRow("wildcard \\b") << 14550 << QStringLiteral("\\b  Beginning of word");
        QTest::newRow("wildcard \\B") << 14560 << QStringLiteral("\\B End of word");
        QTest::newRow("no results") << 14340 << QStringLiteral("* no results *");
    }
    void fixedTextsStandAsGiven() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(strings_.raw(id), text);
    }

    // Each setting's name must equal the raw text under its string id, so the names used for
    // stored settings and the table agree.
    void settingsValueNamesMatchTheTable() {
        for (const SettingInfo& s : settingsTable())
            QCOMPARE(strings_.raw(s.stringId), QString::fromLatin1(s.name));
    }

    // Within the group range 11000 to 19990 the result is id plus language minus one, e.g. 12200
    // with Spanish (3) gives 12202. Language 0 takes the current one, so current French (2) gives
    // 12201, and with current 0 as well the result is 0. Norwegian (7) falls back to the English
    // slot. Ids outside the range, 10003 and 20000, come back unchanged. Command ids such as 57634
    // are first mapped to a group base and then offset the same way, so German current gives
    // 11203.
    void interfaceStringId_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::newRow("Spanish") << 12200 << 3 << 1 << 12202;
        QTest::newRow("current French") << 12200 << 0 << 2 << 12201;
        QTest::newRow("Norwegian is English") << 12200 << 7 << 1 << 12200;
        QTest::newRow("Portuguese") << 12200 << 6 << 1 << 12205;
        QTest::newRow("generic id") << 10003 << 4 << 1 << 10003;
        QTest::newRow("no language") << 12200 << 0 << 0 << 0;
        QTest::newRow("generic, no language") << 10003 << 0 << 0 << 10003;
        QTest::newRow("range start") << 11000 << 4 << 1 << 11003;
        QTest::newRow("range end") << 19990 << 2 << 1 << 19991;
        QTest::newRow("above range") << 20000 << 2 << 1 << 20000;
        QTest::newRow("Copy, German current") << 57634 << 0 << 4 << 11203;
        QTest::newRow("Toolbar") << 59392 << 6 << 1 << 11305;
        QTest::newRow("idle text") << 57345 << 1 << 1 << 11030;
        QTest::newRow("window menu Restore") << 61202 << 5 << 1 << 11094;
    }
    void interfaceStringId() {
        QFETCH(int, id);
        QFETCH(int, language);
        QFETCH(int, current);
        QFETCH(int, expected);
        QCOMPARE(ov::interfaceStringId(id, LanguageCode(language), LanguageCode(current)),
                 expected);
    }

    // Looks up through the id mapping with the current language unless one is given. Group ids
    // follow German, generic 10003 is returned as is, and an id with no text gives an empty
    // string. With language 0 a group id maps to 0 and so to no text.
    void loadInterfaceString() {
        InterfaceStrings s = strings_;
        s.setInterfaceLanguage(kGerman);
        QCOMPARE(s.loadInterfaceString(cmd::kCopy), s.raw(11203));
        QCOMPARE(s.loadInterfaceString(14400), QStringLiteral("Suche"));
        QCOMPARE(s.loadInterfaceString(14400, kEnglish), QStringLiteral("Search"));
        QCOMPARE(s.loadInterfaceString(10003), QStringLiteral("Arial"));
        QCOMPARE(s.loadInterfaceString(13710), QString()); // no such string
        s.setInterfaceLanguage(0);
        QCOMPARE(s.loadInterfaceString(14400), QString());
    }

    // The interface language is Spanish, so language 0 names the code in Spanish. Unknown code 9
    // comes back as the name of English, here in English, and code 0 has no name. Names keep each
    // language's own spelling and case, e.g. 'latin' in French.
    void localizedLanguageName_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin in French") << 8 << 2 << QStringLiteral("latin");
        QTest::newRow("unknown code") << 9 << 1 << QStringLiteral("English");
        QTest::newRow("code 0") << 0 << 1 << QString();
        QTest::newRow("Italian in German") << 5 << 4 << QStringLiteral("Italienisch");
        QTest::newRow("Portuguese in Portuguese") << 6 << 6 << QStringLiteral("português");
        QTest::newRow("German, current (Spanish)") << 4 << 0 << QStringLiteral("alemán");
    }
    void localizedLanguageName() {
        QFETCH(int, code);
        QFETCH(int, language);
        QFETCH(QString, name);
        InterfaceStrings s = strings_;
        s.setInterfaceLanguage(kSpanish);
        QCOMPARE(s.localizedLanguageName(LanguageCode(code), LanguageCode(language)), name);
    }

    // The reverse lookup matches the exact text, case included, only against names in the given
    // language. No match and an empty name give 0, so 'français' is found in French (2) but not in
    // English.
    void localizedLanguageCode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("code");
        QTest::newRow("French in English") << QStringLiteral("French") << 1 << 2;
        QTest::newRow("français in English") << QStringLiteral("français") << 1 << 0;
        QTest::newRow("français in French") << QStringLiteral("français") << 2 << 2;
        QTest::newRow("wrong case") << QStringLiteral("french") << 1 << 0;
        QTest::newRow("Latin") << QStringLiteral("Latin") << 1 << 8;
        QTest::newRow("empty") << QString() << 1 << 0;
    }
    void localizedLanguageCode() {
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(int, code);
        QCOMPARE(int(strings_.localizedLanguageCode(name, LanguageCode(language))), code);
    }

    // Names each code from English through kLastLanguage in every interface language and looks the
    // name up again. A different code back means two codes share a name in that language.
    void namesAreDistinctInEveryInterfaceLanguage() {
        for (LanguageCode ui = kEnglish; ui <= kPortuguese; ++ui)
            for (LanguageCode code = kEnglish; code <= kLastLanguage; ++code)
                QCOMPARE(int(strings_.localizedLanguageCode(
                             strings_.localizedLanguageName(code, ui), ui)),
                         int(code));
    }

    // A command text is split at line feeds: the part before the first is the prompt, the part
    // after the last is the tooltip. Commands 5017 and 5047 share one text, while the idle-text
    // and next-module commands have no prompt.
    void commandTexts() {
        InterfaceStrings s = strings_;
        s.setInterfaceLanguage(kGerman);
        QCOMPARE(s.commandPrompt(cmd::kCopy),
                 QStringLiteral("Auswahl in die Zwischenablage kopieren"));
        QCOMPARE(s.commandTooltip(cmd::kCopy), QStringLiteral("Kopieren"));
        QCOMPARE(s.commandPrompt(cmd::kIdleText), QString());
        QCOMPARE(s.commandPrompt(5017), QStringLiteral("Eine Stimme auswählen"));
        QCOMPARE(s.commandPrompt(5047), s.commandPrompt(5017));
        // Without a line feed the whole text is the prompt and there is no tooltip.
        QCOMPARE(s.commandPrompt(14400), QStringLiteral("Suche"));
        QCOMPARE(s.commandTooltip(14400), QString());
        QCOMPARE(s.commandPrompt(cmd::kNextModule), QString());
    }

    // A one-group table whose English text is 'p', a line feed, then 100 x's; the tooltip comes
    // back cut to 79 characters. In French the middle 'b' belongs to neither part. The other four
    // languages are filled so the group has all six.
    void promptBeforeFirstAndTooltipAfterLastLineFeed() {
        const InterfaceStrings s = InterfaceStrings::parse(
            QStringLiteral(
                "[11570]\nen = p\\n%1\nfr = a\\nb\\nlast\nes = x\nde = x\nit = x\npt = x\n")
                .arg(QString(100, u'x')));
        QCOMPARE(s.commandTooltip(cmd::kAddEntry).size(), 79);
        QCOMPARE(s.commandTooltip(cmd::kAddEntry), QString(79, u'x'));
        InterfaceStrings french = s;
        french.setInterfaceLanguage(kFrench);
        QCOMPARE(french.commandPrompt(cmd::kAddEntry), QStringLiteral("a"));
        QCOMPARE(french.commandTooltip(cmd::kAddEntry), QStringLiteral("last"));
    }

    // Parsing goes on past bad lines: each problem is reported with its line number, and good
    // lines still load. Text after # is skipped, also after a group header, and values are
    // trimmed. A doubled backslash becomes one and backslash-n a line feed, while backslash-t
    // stays as written. A repeated id or language keeps its first value, and the 12000 group keeps
    // its English text though it lacks the other languages.
    void parseReportsProblemsAndKeepsGoodLines() {
        const QString text = QStringLiteral("# comment\n"
                                            "10001 = Orvanda\n"
                                            "10001 = twice\n"        // 3
                                            "[11005]\n"              // 4: not a multiple of ten
                                            "en = lost\n"            // 5: outside a group
                                            "[12000]  # a comment\n" // 6: group lacking languages
                                            "en = One\n"
                                            "xx = unknown\n" // 8
                                            "en = again\n"   // 9
                                            "just text\n"    // 10
                                            "[20000]\n"      // 11: outside the interface range
                                            "10002 =   a\\\\b\\nc\\t  \n");
        QStringList errors;
        const InterfaceStrings s = InterfaceStrings::parse(text, &errors);
        QCOMPARE(s.raw(10001), QStringLiteral("Orvanda"));
        QCOMPARE(s.raw(12000), QStringLiteral("One"));
        QCOMPARE(s.raw(10002), QStringLiteral("a\\b\nc\\t"));
        const QStringList lines = {QStringLiteral("line 3:"),  QStringLiteral("line 4:"),
                                   QStringLiteral("line 5:"),  QStringLiteral("line 6:"),
                                   QStringLiteral("line 8:"),  QStringLiteral("line 9:"),
                                   QStringLiteral("line 10:"), QStringLiteral("line 11:")};
        // Equal counts plus one match per listed line mean each bad line gives exactly one report
        // and no good line gives any.
        QCOMPARE(errors.size(), lines.size());
        for (const QString& line : lines)
            QVERIFY2(std::any_of(errors.begin(), errors.end(),
                                 [&](const QString& e) { return e.startsWith(line); }),
                     qPrintable(line + u'\n' + errors.join(u'\n')));
    }
};

QTEST_MAIN(InterfaceStringsTest)
#include "InterfaceStringsTest.moc"
