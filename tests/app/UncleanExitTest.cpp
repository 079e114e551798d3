// What the user looked up and changed survives a kill, and the signals that ask a program
// to end close the window as the user would. The program runs in a child process: this
// test's own executable started with "--child".

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/OVApp.h"
#include "app/OVFrame.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>

using namespace ov;

namespace {

const QStringList kWords = {QStringLiteral("house"), QStringLiteral("cat"),
                            QStringLiteral("maison")};

// The program with its settings in iniFile: types the words, hides the reverse pane,
// switches to German, says "ready" and runs until it is ended.
int runChild(const QString& iniFile) {
    OVApp app(std::make_unique<Settings>(iniFile));
    if (!app.start()) return 2;
    auto* edit = app.frame()->findChild<QLineEdit*>(QStringLiteral("1002"));
    if (!edit) return 3;
    for (const QString& word : kWords) {
        edit->selectAll();
        QTest::keyClicks(edit, word);
    }
    app.frame()->commands().execute(cmd::kReverseTranslation);
    app.frame()->setInterfaceLanguage(kGerman);
    std::printf("ready\n");
    std::fflush(stdout);
    const int code = QApplication::exec();
    app.exit();
    return code;
}

QStringList historyList(OVApp& app) {
    auto* box = app.frame()->findChild<QComboBox*>(QStringLiteral("1001"));
    QStringList items;
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class UncleanExitTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString iniFile() const { return dir_.filePath(QStringLiteral("settings.ini")); }

    void startChild(QProcess& child) {
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("--child"), iniFile()});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    }

private Q_SLOTS:
    void init() { QFile::remove(iniFile()); }

    void wordsSurviveAKill() {
        QProcess child;
        startChild(child);
        // Written shortly after the typing, while the program still runs.
        QTRY_VERIFY_WITH_TIMEOUT(
            Settings(iniFile()).text(Setting::History).contains(QStringLiteral("maison")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Settings(iniFile()).number(Setting::HideReverse), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Settings(iniFile()).text(Setting::InterfaceLanguage),
                                  QStringLiteral("German"), 10000);
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        OVApp app(std::make_unique<Settings>(iniFile()));
        QVERIFY(app.start());
        QCOMPARE(historyList(app), (QStringList{QStringLiteral("maison"), QStringLiteral("cat"),
                                                QStringLiteral("house")}));
        app.exit();
    }

    void terminateAndInterruptEndTheProgramCleanly_data() {
        QTest::addColumn<bool>("interrupt");
        QTest::newRow("SIGTERM") << false;
        QTest::newRow("SIGINT") << true;
    }
    void terminateAndInterruptEndTheProgramCleanly() {
        QFETCH(bool, interrupt);
        QProcess child;
        startChild(child);
        if (interrupt)
            ::kill(static_cast<pid_t>(child.processId()), SIGINT);
        else
            child.terminate();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // Everything a closed window writes, the placement included.
        Settings settings(iniFile());
        QVERIFY(settings.text(Setting::History).contains(QStringLiteral("maison")));
        QCOMPARE(settings.text(Setting::InterfaceLanguage), QStringLiteral("German"));
        QVERIFY(settings.number(Setting::WindowWidth) > 0);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    UncleanExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UncleanExitTest.moc"
