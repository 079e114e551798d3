/*
 * Exercises Settings, which keeps a fixed table of named values in the "Settings" section of an
 * INI file through QSettings. Each test uses settings.ini in one temporary folder, and init clears
 * that file and its ".malformed" copy before every test. Values are reached three ways: by Setting
 * key, by numeric string id from the table, and by literal name. Writes reach the disk at sync or
 * when the object is destroyed, which is why many tests close a block before they read back.
 */
#include "platform/Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace ov;

class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every test uses the same path, and the QTemporaryDir member removes the folder when the test
    // object goes away.
    QString file() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // Writes raw bytes, so a test can start from hand-made file contents, including malformed
    // ones.
    void writeFile(const QByteArray& bytes) {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private Q_SLOTS:
    // Runs before each test, so that no test sees values or a copy left behind by another.
    void init() {
        QFile::remove(file());
        QFile::remove(file() + QStringLiteral(".malformed"));
    }

    // Each entry must have its own string id and its own name, and looking up the id must return
    // that very entry, compared by address.
    void tableHasUniqueNamesAndIds() {
        std::set<int> ids;
        std::set<QString> names;
        for (const SettingInfo& s : settingsTable()) {
            QVERIFY2(ids.insert(s.stringId).second, s.name);
            QVERIFY2(names.insert(QString::fromLatin1(s.name)).second, s.name);
            QCOMPARE(settingInfoByStringId(s.stringId), &s);
        }
        QCOMPARE(settingInfoByStringId(10109), nullptr); // a language name, not a value
    }

    // With no file on disk, each value must read as its table default, through the accessor for
    // its type.
    void absentValuesReadAsDefaults() {
        Settings settings(file());
        for (const SettingInfo& s : settingsTable()) {
            if (s.type == SettingType::Number)
                QCOMPARE(settings.number(s.key), s.numberDefault);
            else
                QCOMPARE(settings.text(s.key), QString::fromLatin1(s.textDefault));
        }
        // The interface language default is stored as the text of the language's name.
        QCOMPARE(settings.text(Setting::InterfaceLanguage), QStringLiteral("English"));
        // A name that is not in the table reads as a null QString.
        QCOMPARE(settings.readText(QStringLiteral("No Such Value")), QString());
    }

    // n counts table positions, so each entry gets a value that can be predicted. For example, a
    // number at the third position is written as -21, and the negative value shows that the sign
    // survives.
    void everyValueSurvivesARestart() {
        {
            Settings settings(file());
            int n = 1;
            for (const SettingInfo& s : settingsTable()) {
                if (s.type == SettingType::Number)
                    settings.setNumber(s.key, -n * 7);
                else
                    settings.setText(s.key, QStringLiteral("%1 value").arg(QLatin1String(s.name)));
                ++n;
            }
            // sync returns an empty string when the write succeeded, and otherwise a description
            // of the problem.
            QCOMPARE(settings.sync(), QString());
        }
        // A new object reads the file afresh, as another run of the program would.
        Settings settings(file());
        int n = 1;
        for (const SettingInfo& s : settingsTable()) {
            if (s.type == SettingType::Number)
                QCOMPARE(settings.number(s.key), -n * 7);
            else
                QCOMPARE(settings.text(s.key),
                         QStringLiteral("%1 value").arg(QLatin1String(s.name)));
            ++n;
        }
    }

    // A plain QSettings reads the file to show the layout: the group is "Settings" and the key is
    // the setting's name, space included.
    void valuesLiveInTheSettingsSection() {
        {
            Settings settings(file());
            // There is no sync here, so the destructor alone must write the value.
            settings.setNumber(Setting::WindowTop, 12);
        }
        QSettings raw(file(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Settings/Window Top")).toInt(), 12);
    }

    // Each text holds characters that INI files or QSettings treat specially. Commas could split a
    // value into a list, brackets, equals signs, semicolons and hashes could open sections or
    // comments, quotes and backslashes are escapes, and surrounding blanks could be trimmed.
    void textsSurviveAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("commas") << QStringLiteral("0:2:1:a, b, c:");
        QTest::newRow("equals and brackets") << QStringLiteral("[x]=y;z#w");
        QTest::newRow("quotes and backslash") << QStringLiteral("\"a\\b\"");
        QTest::newRow("blanks around") << QStringLiteral("  spaced  ");
        QTest::newRow("accents") << QStringLiteral("maison:été:Straße");
        QTest::newRow("line feed") << QStringLiteral("one\ntwo");
        // The empty text must come back empty, not replaced by a default.
        QTest::newRow("empty") << QString();
    }
    void textsSurviveAsWritten() {
        QFETCH(QString, text);
        {
            Settings settings(file());
            settings.setText(Setting::History, text);
        }
        Settings settings(file());
        QCOMPARE(settings.text(Setting::History), text);
    }

    void accessorsByStringIdAndLiteralName() {
        Settings settings(file());
        QVERIFY(settings.writeNumber(10119, 120)); // Font Size
        // 10118 is the id of Font, as the read by the name "Font" below confirms.
        QVERIFY(settings.writeText(10118, QStringLiteral("Serif")));
        // The result of writing by literal name is not checked; only the value read back is.
        settings.writeText(QStringLiteral("Installation Folder"), QStringLiteral("/opt/o"));
        QCOMPARE(settings.number(Setting::FontSize), 120);
        QCOMPARE(settings.readNumber(10119), 120);
        QCOMPARE(settings.readText(10118), QStringLiteral("Serif"));
        QCOMPARE(settings.readText(QStringLiteral("Font")), QStringLiteral("Serif"));
        QCOMPARE(settings.readText(QStringLiteral("Installation Folder")),
                 QStringLiteral("/opt/o"));
        // A number read as text gives its digits.
        QCOMPARE(settings.readText(10119), QStringLiteral("120"));
    }

    // An unknown id is refused both ways, each time with a warning. The write returns false, the
    // read gives 0, and after sync the file holds no keys at all.
    void unknownStringIdIsNeitherReadNorWritten() {
        Settings settings(file());
        QTest::ignoreMessage(QtWarningMsg, "No setting has the string id 4242; 5 not written");
        QVERIFY(!settings.writeNumber(4242, 5));
        QTest::ignoreMessage(QtWarningMsg, "No setting has the string id 4242");
        QCOMPARE(settings.readNumber(4242), 0);
        settings.sync();
        QSettings raw(file(), QSettings::IniFormat);
        QVERIFY(raw.allKeys().isEmpty());
    }

    // Spaces in key names are written as %20, as QSettings encodes them. "abc" is not a whole
    // number, so Window Top reads as 0 with a warning, while " 90 " still reads as 90 despite its
    // blanks.
    void malformedNumberReadsAsDefaultAndIsKept() {
        writeFile("[Settings]\nWindow%20Top=abc\nFont%20Size= 90 \n");
        Settings settings(file());
        QTest::ignoreMessage(QtWarningMsg, "Setting \"Window Top\" holds \"abc\", which is not a "
                                           "whole number; using 0");
        QCOMPARE(settings.number(Setting::WindowTop), 0);
        QCOMPARE(settings.number(Setting::FontSize), 90);
        settings.setNumber(Setting::Maximize, 1);
        // Writing another value and syncing must leave the unreadable "abc" on disk as it was.
        settings.sync();
        QSettings raw(file(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Settings/Window Top")).toString(),
                 QStringLiteral("abc"));
    }

    // Two ways a file can fail to parse: a line with no equals sign, and a section header with no
    // closing bracket.
    void malformedFileIsCopiedBeforeItIsRewritten_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("line without =") << QByteArray("[Settings]\nFont=Serif\nno equals sign\n");
        QTest::newRow("open bracket") << QByteArray("[Settings]\nFont=Serif\n[broken\nTopmost=1\n");
    }
    // Settings must still read the good value, and it must save a byte-for-byte copy of the
    // original file under ".malformed" before it rewrites the file.
    void malformedFileIsCopiedBeforeItIsRewritten() {
        QFETCH(QByteArray, original);
        writeFile(original);
        // The warning comes from the constructor, so it is expected before the object is built.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is malformed")));
        Settings settings(file());
        QCOMPARE(settings.text(Setting::Font), QStringLiteral("Serif"));
        settings.setNumber(Setting::Maximize, 1);
        QCOMPARE(settings.sync(), QString());
        QFile copy(file() + QStringLiteral(".malformed"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), original);
    }

    // Comment lines and blank lines do not make a file malformed, so no copy appears.
    void wellFormedFileIsNotCopied() {
        writeFile("; comment\n[Settings]\nFont=Serif\n\n");
        Settings settings(file());
        settings.setNumber(Setting::Maximize, 1);
        settings.sync();
        QVERIFY(!QFile::exists(file() + QStringLiteral(".malformed")));
    }

    // An unquoted comma could make QSettings read a list, but the value must still come back as
    // one text.
    void handEditedListReadsAsText() {
        writeFile("[Settings]\nFont=Noto Sans, Bold\n");
        Settings settings(file());
        QCOMPARE(settings.text(Setting::Font), QStringLiteral("Noto Sans, Bold"));
    }

    // Writing a number to a text setting is refused with a warning, and Font then still reads as
    // empty.
    void wrongTypeIsRefused() {
        Settings settings(file());
        QTest::ignoreMessage(QtWarningMsg, "Setting \"Font\" is not a number value");
        settings.setNumber(Setting::Font, 3);
        QCOMPARE(settings.text(Setting::Font), QString());
    }

    // The folder is made read- and execute-only so the file cannot be created. Full rights are
    // restored before any check, so the folder can still be deleted even when a check fails.
    void unwritableStoreReportsIt() {
        QTemporaryDir locked;
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        Settings settings(locked.filePath(QStringLiteral("s.ini")));
        settings.setNumber(Setting::Topmost, 1);
        const QString problem = settings.sync();
        QFile::setPermissions(locked.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A root user ignores permissions, so if the file appeared anyway the test proves nothing.
        if (QFile::exists(locked.filePath(QStringLiteral("s.ini"))))
            QSKIP("the folder is writable anyway (running as root)");
        QVERIFY(problem.contains(QStringLiteral("could not be written")));
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
