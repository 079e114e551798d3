/*
 * Tests how help topics become paths inside the help file, how that file is searched for, and how
 * an opened file answers topic requests. helpTopicPath turns a "::/" topic into a page path or
 * returns empty. locateFileNextToProgram looks beside the program, then in the folder stored in
 * Settings, and only then asks the user through LocateQuestions, storing the folder of a file the
 * user finds. HelpFile opens the built file and turns topics into qrc URLs, and the last test
 * walks every page of it and checks each link.
 */
#include "platform/HelpFile.h"
#include "platform/Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ov;

class HelpFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Paths lie under a temporary folder shared by the whole test object.
    QString path(const QString& name) const { return dir_.filePath(name); }
    void touch(const QString& name) const {
        // The parent folder is made first, so names with subfolders can be touched.
        QDir(dir_.path()).mkpath(QFileInfo(path(name)).path());
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A one-byte file: present, but not a help file.
        f.write("x");
    }

private Q_SLOTS:
    void topicPath_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("manual") << QStringLiteral("::/ovhelp/Manuals/manualhome.html")
                                << QStringLiteral("/ovhelp/Manuals/manualhome.html");
        QTest::newRow("anchor") << QStringLiteral("::/ovhelp/Manuals/settings.html#history")
                                << QStringLiteral("/ovhelp/Manuals/settings.html#history");
        // The topic is trimmed of blanks and its backslashes become slashes.
        QTest::newRow("backslashes") << QStringLiteral(" ::/ovhelp\\vmodels\\latmodels.html ")
                                     << QStringLiteral("/ovhelp/vmodels/latmodels.html");
        // ".." is folded away: Manuals/../Grammar leaves /ovhelp/Grammar.
        QTest::newRow("dots inside") << QStringLiteral("::/ovhelp/Manuals/../Grammar/german.html")
                                     << QStringLiteral("/ovhelp/Grammar/german.html");
        // A topic that climbs above the root of the file gives an empty path.
        QTest::newRow("out of the file") << QStringLiteral("::/../../etc/passwd") << QString();
        QTest::newRow("root") << QStringLiteral("::/") << QString();
        // Without the "::/" start nothing is accepted, the same as for a web address or empty
        // text.
        QTest::newRow("no topic") << QStringLiteral("ovhelp/Manuals/manualhome.html") << QString();
        QTest::newRow("web") << QStringLiteral("https://www.orvanda.example/") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void topicPath() {
        QFETCH(QString, topic);
        QFETCH(QString, page);
        QCOMPARE(helpTopicPath(topic), page);
    }

    // Where the file is, what the user is asked, what is stored.
    void locate_data() {
        QTest::addColumn<bool>("inProgram");
        QTest::addColumn<bool>("inStored");
        QTest::addColumn<QString>("chosen"); // the user's answer; empty: cancelled
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("storedAfter");
        const QString program = QStringLiteral("program/ovhelp.rcc");
        const QString stored = QStringLiteral("stored/ovhelp.rcc");
        const QString elsewhere = QStringLiteral("elsewhere/ovhelp.rcc");
        // Each row gives the file beside the program, the file in the stored folder, the user's
        // answer, the expected result, whether anything was asked, and the stored folder
        // afterwards, all relative to the temporary root.
        QTest::newRow("beside the program")
            << true << true << QString() << program << false << QStringLiteral("stored");
        // The stored folder is used only when the program folder lacks the file, and then nobody
        // is asked.
        QTest::newRow("in the stored folder")
            << false << true << QString() << stored << false << QStringLiteral("stored");
        // When the user finds the file, the stored folder becomes the folder that holds it.
        QTest::newRow("found by the user")
            << false << false << elsewhere << elsewhere << true << QStringLiteral("elsewhere");
        // When the user cancels, the result is empty and the stored folder stays as it was.
        QTest::newRow("user gives up")
            << false << false << QString() << QString() << true << QStringLiteral("stored");
    }
    void locate() {
        QFETCH(bool, inProgram);
        QFETCH(bool, inStored);
        QFETCH(QString, chosen);
        QFETCH(QString, found);
        QFETCH(bool, asked);
        QFETCH(QString, storedAfter);
        QTemporaryDir root;
        auto at = [&](const QString& name) { return root.filePath(name); };
        auto create = [&](const QString& name) {
            QDir().mkpath(QFileInfo(at(name)).path());
            QFile f(at(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        // The program folder always exists, so rows differ only in where the file is.
        QDir().mkpath(at(QStringLiteral("program")));
        if (inProgram) create(QStringLiteral("program/ovhelp.rcc"));
        if (inStored) create(QStringLiteral("stored/ovhelp.rcc"));
        if (!chosen.isEmpty()) create(chosen);

        Settings settings(at(QStringLiteral("settings.ini")));
        // Every row starts with the stored folder set, so storedAfter shows whether the search
        // changed it.
        settings.setText(Setting::HelpFolder, at(QStringLiteral("stored")));
        QStringList questions;
        LocateQuestions q;
        q.notFound = [&](const QString& file, const QString& folder) {
            questions << file + QStringLiteral(" not in ") + folder;
        };
        q.askForFile = [&](const QString& file) {
            questions << QStringLiteral("find ") + file;
            // An empty answer stands for a cancelled choice.
            return chosen.isEmpty() ? QString() : at(chosen);
        };
        const QString result = locateFileNextToProgram(QStringLiteral("ovhelp.rcc"),
                                                       at(QStringLiteral("program")), settings, q);
        QCOMPARE(result, found.isEmpty() ? QString() : at(found));
        QCOMPARE(!questions.isEmpty(), asked);
        if (asked)
            QCOMPARE(questions, (QStringList{QStringLiteral("ovhelp.rcc not in ") +
                                                 at(QStringLiteral("program")),
                                             QStringLiteral("find ovhelp.rcc")}));
        QCOMPARE(settings.text(Setting::HelpFolder), at(storedAfter));
    }

    void aFolderOfTheFilesNameIsNotTheFile() {
        // A folder named like the file sits where the file is expected; it is passed over and the
        // user is asked.
        QDir(dir_.path()).mkpath(QStringLiteral("program/ovhelp.rcc"));
        Settings settings(path(QStringLiteral("s.ini")));
        bool asked = false;
        LocateQuestions q;
        q.askForFile = [&](const QString&) {
            asked = true;
            return QString();
        };
        QVERIFY(locateFileNextToProgram(QStringLiteral("ovhelp.rcc"),
                                        path(QStringLiteral("program")), settings, q)
                    .isEmpty());
        QVERIFY(asked);
    }

    void refusesAFileThatIsNoHelpFile() {
        touch(QStringLiteral("bad.rcc"));
        HelpFile file;
        // The one-byte file cannot be opened as help, and the object then reports not open.
        QVERIFY(!file.open(path(QStringLiteral("bad.rcc"))));
        QVERIFY(!file.isOpen());
        // A missing file fails the same way.
        QVERIFY(!file.open(path(QStringLiteral("missing.rcc"))));
        // Without an open file, no topic gives a valid URL.
        QVERIFY(!file.topicUrl(QStringLiteral("::/ovhelp/Manuals/manualhome.html")).isValid());
    }

    void builtFileHoldsItsPages() {
        HelpFile file;
        QVERIFY2(file.open(QStringLiteral(ORVANDA_HELP_FILE)), ORVANDA_HELP_FILE);
        const QUrl manual = file.topicUrl(QStringLiteral("::/ovhelp/Manuals/manualhome.html"));
        // Page paths are placed under the qrc:/orvanda-help prefix.
        QCOMPARE(manual, QUrl(QStringLiteral("qrc:/orvanda-help/ovhelp/Manuals/manualhome.html")));
        const QUrl part = file.topicUrl(QStringLiteral("::/ovhelp/Manuals/settings.html#history"));
        // The topic's anchor survives as the URL fragment.
        QCOMPARE(part.fragment(), QStringLiteral("history"));
        QVERIFY(!file.topicUrl(QStringLiteral("::/ovhelp/Manuals/nothing.html")).isValid());
        QVERIFY(!file.topicUrl(QStringLiteral("::/ovhelp")).isValid()); // a folder, not a page
        file.close();
        // After close, the same topic no longer resolves.
        QVERIFY(!file.topicUrl(QStringLiteral("::/ovhelp/Manuals/manualhome.html")).isValid());
    }

    // Every link of every page leads to a page or picture of the file.
    void everyLinkOfThePagesResolves() {
        HelpFile file;
        QVERIFY(file.open(QStringLiteral(ORVANDA_HELP_FILE)));
        // The opened file is read through the resource system under this root.
        const QString root = QStringLiteral(":/orvanda-help");
        // Captures the double-quoted value of each href or src attribute.
        static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        int pages = 0;
        QStringList broken;
        QDirIterator it(root, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString page = it.next();
            if (!page.endsWith(QStringLiteral(".html"))) continue;
            ++pages;
            QFile f(page);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(page));
            for (auto m = link.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                // Links to the web and mail addresses are not checked.
                if (target.startsWith(QStringLiteral("http")) ||
                    target.startsWith(QStringLiteral("mailto:")))
                    continue;
                const QString pagePart = target.section(u'#', 0, 0);
                const QString fragment = target.section(u'#', 1);
                // A link with only a fragment points into the same page; any other link is
                // resolved against the page's own folder and cleaned of dots.
                const QString resolved =
                    pagePart.isEmpty() ? page
                                       : QDir::cleanPath(QFileInfo(page).path() + u'/' + pagePart);
                QFile targetFile(resolved);
                bool ok = QFileInfo(resolved).isFile();
                // When a fragment is given, the target must also contain a matching name="..."
                // anchor.
                if (ok && !fragment.isEmpty() && targetFile.open(QIODevice::ReadOnly)) {
                    const QString text = QString::fromUtf8(targetFile.readAll());
                    ok = text.contains(QStringLiteral("name=\"") + fragment + u'"');
                }
                if (!ok) broken << page + QStringLiteral(" -> ") + target;
            }
        }
        // More than 20 pages must be found, so an empty or unreadable root cannot pass with no
        // links checked.
        QVERIFY(pages > 20);
        // All broken links are listed together in the failure message, one per line.
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(HelpFileTest)
#include "HelpFileTest.moc"
