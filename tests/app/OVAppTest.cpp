/*
 * Checks the application object at two levels. Data-driven tests feed sample inputs to free helper
 * functions: the program folder taken from an executable path, the mapping between
 * interface-language setting text and language codes, and the version text for the About box. The
 * other tests start a full OVApp on a settings file in a temporary folder and inspect its frame,
 * commands and IPC. Some then exit the app and read the file back. init removes that file before
 * every test, so each start sees no stored settings.
 */
#include "app/OVApp.h"
#include "app/CommandIds.h"
#include "app/OVFrame.h"
#include "platform/IpcService.h"
#include "platform/Settings.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using namespace ov;

// dir_ lives as long as the test object, so every test reuses the same settings.ini path inside
// it; QTemporaryDir deletes the folder when the object is destroyed.
class OVAppTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    InterfaceStrings strings_ = InterfaceStrings::compiledIn();
    // URLs that QDesktopServices hands to receive while the https handler is installed, in the
    // order the commands asked for them.
    QList<QUrl> opened_;

    QString settingsFile() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // The app gets its own Settings on the shared file. A test can write the file beforehand with
    // a separate Settings object and read it back once the app is gone.
    std::unique_ptr<OVApp> makeApp() {
        return std::make_unique<OVApp>(std::make_unique<Settings>(settingsFile()));
    }

public Q_SLOTS:
    // A public slot because setUrlHandler calls it by name, through the meta-object system, with
    // the QUrl to open.
    void receive(const QUrl& url) { opened_ << url; }

private Q_SLOTS:
    void init() {
        QFile::remove(settingsFile());
        opened_.clear();
    }

    // The last path component is dropped and doubled separators of either kind collapse. Blanks at
    // both ends of the folder are trimmed while inner blanks stay. A file at the root gives "/"
    // and a bare name gives ".".
    void programFolderFromPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("/opt/orvanda/orvanda-standard")
                               << QStringLiteral("/opt/orvanda");
        QTest::newRow("doubled separator")
            << QStringLiteral("/opt/orvanda//orvanda-standard") << QStringLiteral("/opt/orvanda");
        QTest::newRow("backslashes") << QStringLiteral("C:\\Program Files\\Orvanda\\\\ov.exe")
                                     << QStringLiteral("C:\\Program Files\\Orvanda");
        QTest::newRow("blanks") << QStringLiteral("  /opt/my orvanda /ov")
                                << QStringLiteral("/opt/my orvanda");
        QTest::newRow("root") << QStringLiteral("/ov") << QStringLiteral("/");
        QTest::newRow("bare name") << QStringLiteral("ov") << QStringLiteral(".");
    }
    void programFolderFromPath() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(ov::programFolderFromPath(path), folder);
    }

    // Only the exact English name counts. Wrong case, a trailing blank, the language's own name or
    // no value at all fall back to code 1, which the reverse test writes as English.
    void interfaceLanguageFromSetting_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("French") << QStringLiteral("French") << 2;
        QTest::newRow("wrong case") << QStringLiteral("french") << 1;
        QTest::newRow("own name") << QStringLiteral("Deutsch") << 1;
        QTest::newRow("Portuguese") << QStringLiteral("Portuguese") << 6;
        QTest::newRow("Norwegian") << QStringLiteral("Norwegian") << 7;
        QTest::newRow("blank after") << QStringLiteral("German ") << 1;
    }
    void interfaceLanguageFromSetting() {
        QFETCH(QString, value);
        QFETCH(int, code);
        QCOMPARE(int(ov::interfaceLanguageFromSetting(value, strings_)), code);
    }

    // Codes without a name, here 0 and 12, are written as English.
    void interfaceLanguageSettingValue_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("value");
        QTest::newRow("English") << 1 << QStringLiteral("English");
        QTest::newRow("Spanish") << 3 << QStringLiteral("Spanish");
        QTest::newRow("Italian") << 5 << QStringLiteral("Italian");
        QTest::newRow("Latin") << 8 << QStringLiteral("Latin");
        QTest::newRow("none") << 0 << QStringLiteral("English");
        QTest::newRow("unknown") << 12 << QStringLiteral("English");
    }
    void interfaceLanguageSettingValue() {
        QFETCH(int, code);
        QFETCH(QString, value);
        QCOMPARE(ov::interfaceLanguageSettingValue(LanguageCode(code), strings_), value);
    }

    // The first three comma-separated numbers are joined with dots and their blanks dropped, so
    // "2, 1, 5, 0" gives "2.1.5". A single number gives an empty string.
    void versionForAbout_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four parts") << QStringLiteral("2, 1, 5, 0") << QStringLiteral("2.1.5");
        QTest::newRow("no blanks") << QStringLiteral("3,0,12,7") << QStringLiteral("3.0.12");
        QTest::newRow("one part") << QStringLiteral("4") << QString();
    }
    void versionForAbout() {
        QFETCH(QString, product);
        QFETCH(QString, shown);
        QCOMPARE(ov::versionForAbout(product), shown);
    }

    // The stored language is written by a Settings object in its own scope, which is destroyed
    // before the app opens the file.
    void startsInTheStoredLanguageAndWritesItAtExit() {
        {
            Settings s(settingsFile());
            s.setText(Setting::InterfaceLanguage, QStringLiteral("German"));
        }
        auto app = makeApp();
        QVERIFY(app->start());
        QCOMPARE(app->productTitle(), QStringLiteral("Orvanda Standard"));
        QVERIFY(!app->programFolder().isEmpty());
        QVERIFY(app->frame()->isVisible());
        QCOMPARE(app->frame()->windowTitle(), QStringLiteral("Orvanda"));
        QCOMPARE(app->frame()->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
        QVERIFY(app->aboutText().startsWith(QStringLiteral("Orvanda Standard\nVersion ")));

        // Exit writes the language chosen after start, not the German read at start. WindowLeft 50
        // is the left edge of the default placement used when none is stored.
        app->frame()->setInterfaceLanguage(kItalian);
        app->frame()->close();
        app->exit();
        app.reset();
        Settings s(settingsFile());
        QCOMPARE(s.text(Setting::InterfaceLanguage), QStringLiteral("Italian"));
        QCOMPARE(s.number(Setting::WindowLeft), 50);
    }

    // The texts Qt draws itself follow the interface language, at start and when it changes.
    void qtsOwnTextsFollowTheInterfaceLanguage() {
        {
            Settings s(settingsFile());
            s.setText(Setting::InterfaceLanguage, QStringLiteral("French"));
        }
        auto app = makeApp();
        QVERIFY(app->start());
        // Builds the search box's standard context menu, cuts each text at the tab that precedes
        // the shortcut and keeps the first two item texts. The check therefore follows the
        // language of Qt's own translations.
        auto contextMenuTexts = [&app] {
            auto* edit = app->frame()->findChild<QLineEdit*>(QStringLiteral("1002"));
            std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            QStringList texts;
            for (const QAction* a : menu->actions())
                if (!a->isSeparator()) texts << a->text().section(u'\t', 0, 0);
            return texts.mid(0, 2);
        };
        QCOMPARE(contextMenuTexts(),
                 (QStringList{QStringLiteral("&Annuler"), QStringLiteral("&R\u00e9tablir")}));
        // A string from Qt's font dialog shows that Qt's own translations are loaded for French as
        // well.
        QCOMPARE(QCoreApplication::translate("QFontDialog", "Select Font"),
                 QStringLiteral("Choisir une police"));

        app->frame()->setInterfaceLanguage(kSpanish);
        QCOMPARE(contextMenuTexts().value(0), QStringLiteral("&Deshacer"));
        QCOMPARE(QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(QKeySequence::NativeText),
                 QStringLiteral("May\u00fasculas+Suprimir"));
        app->frame()->setInterfaceLanguage(kEnglish);
        QCOMPARE(contextMenuTexts().value(0), QStringLiteral("&Undo"));
        app->frame()->close();
    }

    void applicationCommands() {
        auto app = makeApp();
        QVERIFY(app->start());
        CommandTable& commands = app->frame()->commands();
        for (unsigned id : {cmd::kAbout, cmd::kProducts, cmd::kUpdates, cmd::kWebTranslation,
                            cmd::kAboutSpeech, cmd::kExit})
            QVERIFY2(commands.state(id).enabled, qPrintable(QString::number(id)));
        // Help topics are offered where the string table has a topic.
        for (unsigned id : {cmd::kUsersManual, cmd::kHelpTopicFirst, 16012u, 16017u, 16022u})
            QVERIFY2(commands.state(id).enabled, qPrintable(QString::number(id)));
        QVERIFY(!commands.state(cmd::kHelpTopicLast).enabled);
        QVERIFY(commands.state(cmd::kSpeakSelection).enabled);

        // https URLs go to receive, so the two web commands open nothing. The handler is removed
        // before the check so later tests are not affected.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "receive");
        QVERIFY(commands.execute(cmd::kProducts));
        QVERIFY(commands.execute(cmd::kUpdates));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The expected URLs are string-table entries 10058 and 10053, in the order the commands
        // ran.
        QCOMPARE(opened_, (QList<QUrl>{QUrl(strings_.raw(10058)), QUrl(strings_.raw(10053))}));
    }

    // QTRY_VERIFY polls because minimising and restoring reach the window through the window
    // system and take effect after the calls return.
    void raiseRequestBringsTheWindowBack() {
        auto app = makeApp();
        QVERIFY(app->start());
        app->frame()->showMinimized();
        QTRY_VERIFY(app->frame()->isMinimized());
        app->ipc().Raise();
        QTRY_VERIFY(!app->frame()->isMinimized());
    }
};

QTEST_MAIN(OVAppTest)
#include "OVAppTest.moc"
