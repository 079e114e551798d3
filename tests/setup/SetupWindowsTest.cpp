// The setup programs' windows and platform layer, and a whole installation with the real
// programs in a temporary home: install, start the installed dictionary, uninstall.

#include "platform/Settings.h"
#include "platform/SetupEnvironment.h"
#include "setup/Installer.h"
#include "setup/Uninstaller.h"
#include "setup/install/InstallerWindows.h"
#include "setup/install/LanguageDialog.h"
#include "setup/install/LocationDialog.h"
#include "setup/install/ProgressDialog.h"
#include "setup/uninstall/ConfirmDialog.h"
#include "setup/uninstall/UninstallerWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace ov;

namespace {

// Answers each modal window as it opens, until destroyed: message boxes with OK (their
// texts go to messages), the other dialogs through answer, which accepts them.
class Answerer : public QObject {
public:
    // Polls the active modal window every 20 ms instead of hooking each dialog. This works for any
    // dialog that the code under test opens with its own event loop.
    Answerer(QStringList& messages, std::function<void(QDialog*)> answer)
        : messages_(messages), answer_(std::move(answer)) {
        // A window can open where the last one was: mark the answered ones.
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Marking the dialog keeps it from being answered twice while it is still the active
            // modal widget after accept.
            if (!modal || modal->property("answered").toBool()) return;
            modal->setProperty("answered", true);
            // Message boxes only have their text recorded. Every other dialog first goes through
            // answer, so the test can set its controls before it is accepted.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                messages_ << box->text();
            else
                answer_(modal);
            // Accepting after the answer makes the dialog's exec return as if the user pressed OK,
            // with the values answer has set.
            modal->accept();
        });
        timer_.start(20);
    }

private:
    // Held by reference: the caller's list must outlive the Answerer.
    QStringList& messages_;
    std::function<void(QDialog*)> answer_;
    // A member, so destroying the Answerer at the end of its scope stops the polling before the
    // next stage opens its own windows.
    QTimer timer_;
};

// Lists every entry below folder, hidden and system ones included, as sorted relative paths, so
// two snapshots of the home can be compared item by item.
QStringList tree(const QString& folder) {
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

bool copy(const QString& from, const QString& to) {
    // QFile::copy neither creates the target's folder nor overwrites an existing file, so the
    // parent folder is made first.
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

} // namespace

class SetupWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    // Every path the test touches lies in the temporary home, which QTemporaryDir removes with the
    // test object.
    QString path(const QString& relative) const { return home_.filePath(relative); }

private Q_SLOTS:
    void initTestCase() {
        // Before the first settings store: the stores read these once.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", path(QStringLiteral(".local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral(".config")).toUtf8());
        QDir().mkpath(path(QStringLiteral(".config")));
        QFile dirs(path(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The desktop is named Schreibtisch, not Desktop, so the folder test below shows that the
        // desktop folder is read from user-dirs.dirs and not assumed. $HOME expands to the
        // temporary home set above.
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
        dirs.close();
        QDir().mkpath(path(QStringLiteral("Schreibtisch")));
    }

    // Each desktop folder must come from the variables and the user-dirs file set in initTestCase:
    // programs, icons and D-Bus services under XDG_DATA_HOME, machine keys under XDG_CONFIG_HOME.
    void foldersFollowTheUsersFolders() {
        const DesktopFolders folders = desktopFolders();
        QCOMPARE(QString::fromStdString(folders.programFiles),
                 path(QStringLiteral(".local/share")));
        QCOMPARE(QString::fromStdString(folders.programs),
                 path(QStringLiteral(".local/share/applications")));
        QCOMPARE(QString::fromStdString(folders.desktop), path(QStringLiteral("Schreibtisch")));
        QCOMPARE(QString::fromStdString(folders.icons),
                 path(QStringLiteral(".local/share/icons/hicolor/scalable/apps")));
        QCOMPARE(QString::fromStdString(folders.dbusServices),
                 path(QStringLiteral(".local/share/dbus-1/services")));
        QCOMPARE(QString::fromStdString(folders.machineKeys),
                 path(QStringLiteral(".config/Orvanda/Machine.conf")));
        QVERIFY(!setupIcon().isNull());
    }

    void settingsSectionWritesAtOnceAndReportsFailure() {
        const QString file = path(QStringLiteral("section.ini"));
        {
            Settings settings(file);
            SettingsSection section(settings);
            QVERIFY(section.WriteText("Installation Folder", "/opt/Orvanda Ü"));
            QCOMPARE(section.ReadText("Installation Folder"), std::string("/opt/Orvanda Ü"));
            QCOMPARE(section.ReadText("Missing"), std::string());
        }
        QCOMPARE(Settings(file).readText(QStringLiteral("Installation Folder")),
                 QStringLiteral("/opt/Orvanda Ü"));
        // plain is an ordinary file, so no settings file can be created beneath it, and WriteText
        // must return false instead of failing silently.
        QFile plain(path(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Settings unwritable(path(QStringLiteral("plain/settings.ini")));
        SettingsSection section(unwritable);
        QVERIFY(!section.WriteText("Installation Folder", "/x"));
    }

    void dialogsKeepTheirControlsAndTexts() {
        LanguageDialog language(QStringLiteral("Choose.\n\nChoisissez.\n\n"),
                                QStringLiteral("1.5 MB"),
                                {QStringLiteral("English"), QStringLiteral("Français")});
        // Controls are found by their object names, which carry ids such as 1015 or IDOK, so the
        // tests depend on those names staying unchanged.
        auto* list = language.findChild<QComboBox*>(QStringLiteral("1015"));
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        // selected follows the combo box's current index, starting at the first language.
        QCOMPARE(language.selected(), 0);
        list->setCurrentIndex(1);
        QCOMPARE(language.selected(), 1);
        QCOMPARE(language.findChild<QLabel*>(QStringLiteral("1007"))->text(),
                 QStringLiteral("1.5 MB"));
        QCOMPARE(language.findChild<QPushButton*>(QStringLiteral("IDOK"))->text(),
                 QStringLiteral(">>"));
        QVERIFY(language.findChild<QPushButton*>(QStringLiteral("IDOK"))->isDefault());

        LocationDialog location({QStringLiteral("Dossier"), QStringLiteral("Où ?"),
                                 QStringLiteral("Suivant >"), QStringLiteral("Annuler"),
                                 QStringLiteral("Parcourir..."), QStringLiteral("Choisissez")},
                                QStringLiteral("/home/ann/x"));
        QCOMPARE(location.windowTitle(), QStringLiteral("Dossier"));
        QCOMPARE(location.folder(), QStringLiteral("/home/ann/x"));
        QCOMPARE(location.findChild<QPushButton*>(QStringLiteral("1002"))->text(),
                 QStringLiteral("Parcourir..."));
        location.findChild<QLineEdit*>(QStringLiteral("1001"))->setText(QStringLiteral("/y"));
        QCOMPARE(location.folder(), QStringLiteral("/y"));

        ProgressDialog progress(QStringLiteral("Installing Orvanda..."));
        progress.show();
        progress.setStatus(QStringLiteral("Copying a.ovd."));
        progress.setPosition(420);
        QCOMPARE(progress.status(), QStringLiteral("Copying a.ovd."));
        QCOMPARE(progress.position(), 420);
        // close returns false, since the progress window refuses to close while it is shown.
        QVERIFY2(!progress.close(), "the window stays until the work is done");

        ConfirmDialog confirm(QStringLiteral("Uninstall?"), QStringLiteral("Really?"),
                              QStringLiteral("Yes"), QStringLiteral("No"));
        // The confirm dialog's question is in the label named 1000, its No text on the button
        // named IDCANCEL.
        QCOMPARE(confirm.findChild<QLabel*>(QStringLiteral("1000"))->text(),
                 QStringLiteral("Really?"));
        QCOMPARE(confirm.findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->text(),
                 QStringLiteral("No"));
    }

    // The real programs in a temporary home: the installer's and uninstaller's windows
    // answered as a user would, the installed dictionary started in between.
    void installRunUninstall() {
        const QString bin = QStringLiteral(ORVANDA_BIN_DIR);
        const QString medium = path(QStringLiteral("medium"));
        const QString target = path(QStringLiteral("apps/Orvanda Standard"));
        // The built programs and the script go into medium/Orvanda. The installer is handed a path
        // beside that folder as its own program path.
        QVERIFY(copy(bin + QStringLiteral("/orvanda-standard"),
                     medium + QStringLiteral("/Orvanda/orvanda-standard")));
        QVERIFY(copy(bin + QStringLiteral("/orvanda-uninstall"),
                     medium + QStringLiteral("/Orvanda/orvanda-uninstall")));
        // Any file serves as dictionary content; the icon is copied under a dictionary name.
        QVERIFY(copy(QStringLiteral(ORVANDA_SOURCE_DIR "/resources/icons/orvanda.svg"),
                     medium + QStringLiteral("/Orvanda/dictionaries/sample.txt")));
        QFile script(medium + QStringLiteral("/Orvanda/install.txt"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script lists what the installer puts into the target folder, install.txt included,
        // and the tree check below expects exactly these entries.
        script.write("orvanda-standard\norvanda-uninstall\ninstall.txt\n/dictionaries\n"
                     "dictionaries/sample.txt\n");
        script.close();
        // Taken before the installation so that, after uninstalling, only what is left over shows
        // as added.
        const QStringList homeBefore = tree(home_.path());

        QStringList messages;
        {
            // Picks the second language and the target folder. The French completion message and
            // the French setting below show that index 1 is French.
            Answerer answer(messages, [&](QDialog* d) {
                if (qobject_cast<LanguageDialog*>(d))
                    d->findChild<QComboBox*>(QStringLiteral("1015"))->setCurrentIndex(1);
                if (auto* location = qobject_cast<LocationDialog*>(d)) location->setFolder(target);
            });
            SetupDesktop desktop;
            InstallerWindows windows;
            Installer installer(desktop.platform(), windows,
                                (medium + QStringLiteral("/orvanda-install")).toStdString());
            // Run inside the scope, so the Answerer is still polling while the installer's windows
            // open and stops once the installation returns.
            QCOMPARE(installer.Run(), InstallResult::Installed);
        }
        // Exactly one message box: the completion message, in the chosen language.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("Orvanda a été installé dans le dossier ")),
                 qPrintable(messages[0]));
        QCOMPARE(
            tree(target),
            (QStringList{QStringLiteral("dictionaries"), QStringLiteral("dictionaries/sample.txt"),
                         QStringLiteral("install.txt"), QStringLiteral("orvanda-standard"),
                         QStringLiteral("orvanda-uninstall")}));
        QVERIFY(QFileInfo(target + QStringLiteral("/orvanda-standard")).isExecutable());
        QVERIFY(QFile::exists(path(QStringLiteral("Schreibtisch/Orvanda Standard.desktop"))));
        // The settings store reads the language the installer wrote, under its English name.
        QCOMPARE(Settings().readText(QStringLiteral("Interface Language")),
                 QStringLiteral("French"));

        // The installed dictionary starts and keeps running with the settings just written.
        QProcess dictionary;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program start without a display. Removing the bus
        // address keeps the program from reaching the session bus named in the test's environment.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        dictionary.setProcessEnvironment(env);
        dictionary.setWorkingDirectory(target);
        dictionary.start(target + QStringLiteral("/orvanda-standard"), {});
        QVERIFY2(dictionary.waitForStarted(10000), qPrintable(dictionary.errorString()));
        // Passes only if the program is still running after 3 seconds. If it ended early, its
        // error output explains why.
        QVERIFY2(!dictionary.waitForFinished(3000),
                 qPrintable(QString::fromLocal8Bit(dictionary.readAllStandardError())));
        dictionary.terminate();
        // Kill only if terminate was ignored, then wait again so the process has ended before
        // QProcess is destroyed.
        if (!dictionary.waitForFinished(10000)) dictionary.kill();
        dictionary.waitForFinished(10000);

        messages.clear();
        {
            // Records each dialog's title, so the confirmation's caption lands in messages before
            // the final message box's text.
            Answerer answer(messages, [&](QDialog* d) { messages << d->windowTitle(); });
            SetupDesktop desktop;
            UninstallerWindows windows;
            Uninstaller uninstaller(desktop.platform(), windows,
                                    (target + QStringLiteral("/orvanda-uninstall")).toStdString(),
                                    home_.path().toStdString());
            QCOMPARE(uninstaller.Run(), UninstallResult::Uninstalled);
        }
        // The French caption has a no-break space before the question mark, so an ordinary space
        // would not match.
        QCOMPARE(messages, (QStringList{QStringLiteral("Désinstaller\u00A0?"),
                                        QStringLiteral("Orvanda a été désinstallé.")}));
        QVERIFY(!QFileInfo::exists(target));
        // Left: the settings, the machine keys, the parent folder and the desktop's folders.
        QStringList added;
        // Paths present before the installation are not counted, so only what installing and
        // uninstalling left behind remains.
        for (const QString& p : tree(home_.path()))
            // The sound server makes its own files when the dictionary starts its voices.
            if (!homeBefore.contains(p) && !p.startsWith(QStringLiteral(".config/pulse")))
                added << p;
        // The desktop's folders stay even though they are empty. So do apps, the target's parent,
        // and both the dictionary's settings file and the machine keys file.
        QCOMPARE(added, (QStringList{
                            QStringLiteral(".config/Orvanda"),
                            QStringLiteral(".config/Orvanda/Machine.conf"),
                            QStringLiteral(".config/Orvanda/Orvanda Standard.conf"),
                            QStringLiteral(".local"),
                            QStringLiteral(".local/share"),
                            QStringLiteral(".local/share/applications"),
                            QStringLiteral(".local/share/dbus-1"),
                            QStringLiteral(".local/share/dbus-1/services"),
                            QStringLiteral(".local/share/icons"),
                            QStringLiteral(".local/share/icons/hicolor"),
                            QStringLiteral(".local/share/icons/hicolor/scalable"),
                            QStringLiteral(".local/share/icons/hicolor/scalable/apps"),
                            QStringLiteral("apps"),
                        }));
    }
};

QTEST_MAIN(SetupWindowsTest)
#include "SetupWindowsTest.moc"
