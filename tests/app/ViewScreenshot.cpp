// Renders the main window offscreen with a lookup and a reverse translation showing, so that
// it can be looked at: view_screenshot PROGRAM_FOLDER OUT.png [LANGUAGE [WORD [DOWN [WxH]]]]
// LANGUAGE is the interface language code (1-6), DOWN how many lines the selection moves
// down from the word found before the reverse pane is shown. A WORD beginning with "ps:" is
// searched on the PowerSearch tab instead.

#include "app/InterfaceStrings.h"
#include "app/OVDoc.h"
#include "app/OVFrame.h"
#include "app/OVView.h"
#include "app/ResultsPane.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace ov;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(
            stderr,
            "usage: view_screenshot PROGRAM_FOLDER OUT.png [LANGUAGE [WORD [DOWN [WxH]]]]\n");
        return 2;
    }
    QTemporaryDir settingsDir;
    Settings settings(settingsDir.filePath(QStringLiteral("settings.ini")));
    InterfaceStrings strings = InterfaceStrings::compiledIn();
    strings.setInterfaceLanguage(
        static_cast<LanguageCode>(args.size() > 3 ? args[3].toUInt() : unsigned(kEnglish)));
    OVDoc doc(strings);
    doc.open(args[1]);
    OVFrame frame(strings, settings);
    auto* view = new OVView(doc, strings, settings, frame.commands(), &frame);
    frame.setView(view, view);
    frame.restorePlacement(QRect(0, 0, 1024, 768));
    const QStringList size = args.value(6, QStringLiteral("1024x768")).split(u'x');
    frame.setGeometry(0, 0, size.value(0).toInt(), size.value(1).toInt());
    if (!QTest::qWaitForWindowExposed(&frame)) return 1;

    const QString word = args.size() > 4 ? args[4] : QStringLiteral("house");
    if (word.startsWith(QStringLiteral("ps:"))) {
        view->selectTab(kPowerSearchTab);
        view->setSearchText(word.mid(3));
        view->runPowerSearch();
    } else {
        view->setSearchText(word);
    }
    ResultsPane* main =
        view->currentTab() == kPowerSearchTab ? view->powerPane() : view->mainPane();
    main->setFocus();
    const int down = args.size() > 5 ? args[5].toInt() : 2;
    for (int i = 0; i < down; ++i)
        QTest::keyClick(main, Qt::Key_Down);
    QApplication::processEvents();
    if (!frame.grab().save(args[2])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
