/*
 * Tests the main window. placementRect and clientRectWithin are checked as pure functions against
 * a fixed 1024 x 768 desktop. The other tests build real frames that read and write placement,
 * floating, toolbar and language state in a Settings file, build menus and toolbar buttons, and
 * route commands through the frame's command table. startFrame and restart mirror a program start
 * and exit, so a test can check what was written and what the next start makes of it. init deletes
 * the settings file and sets the shared strings back to English before each test.
 */
#include "app/OVFrame.h"
#include "app/CommandIds.h"
#include "app/InterfaceStrings.h"
#include "app/StringIds.h"
#include "platform/Settings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace ov;

namespace {

// A fixed desktop for placement, so results do not depend on the machine's screen.
const QRect kDesktop(0, 0, 1024, 768);

// A FrameView whose two answers a test sets directly, to drive the check state and label of
// Reverse Translation without a real view.
class FakeView : public FrameView {
public:
    bool reverse = true;
    bool bilingual = true;
    bool reversePaneShown() const override { return reverse; }
    bool pairIsBilingual() const override { return bilingual; }
};

} // namespace

class OVFrameTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Frames are built on *settings_, so restart destroys the frame before this object is
    // replaced.
    std::unique_ptr<Settings> settings_;
    InterfaceStrings strings_ = InterfaceStrings::compiledIn();

    QString settingsFile() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    // A frame as the program makes it at start, on a 1024 x 768 desktop.
    std::unique_ptr<OVFrame> startFrame() {
        auto frame = std::make_unique<OVFrame>(strings_, *settings_);
        frame->restorePlacement(kDesktop);
        return frame;
    }
    // Closes the frame and reopens the settings, as a restart does.
    void restart(std::unique_ptr<OVFrame>& frame) {
        // Closing first lets the frame go through its close path while it still exists. Only after
        // the frame is gone is the settings object replaced and the file read again.
        frame->close();
        frame.reset();
        settings_.reset();
        settings_ = std::make_unique<Settings>(settingsFile());
    }
    // Menu items carry the object name "command-<id>" and toolbar buttons "tool-<id>", so the same
    // command can be found in either place. findChild searches all descendants, submenus included.
    static QAction* action(const QWidget* frame, unsigned id) {
        return frame->findChild<QAction*>(QStringLiteral("command-%1").arg(id));
    }
    static QAction* tool(const OVFrame& frame, unsigned id) {
        return frame.findChild<QAction*>(QStringLiteral("tool-%1").arg(id));
    }

private Q_SLOTS:
    void init() {
        QFile::remove(settingsFile());
        settings_ = std::make_unique<Settings>(settingsFile());
        // strings_ is shared by all tests, and some of them switch its language.
        strings_.setInterfaceLanguage(kEnglish);
    }
    void cleanup() { settings_.reset(); }

    void placementRect_data() {
        QTest::addColumn<QRect>("stored"); // left, top, width, height
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("placed");
        // The default rectangle used when the stored one cannot be kept.
        const QRect fallback(50, 50, 341, 576);
        const QSize none;
        QTest::newRow("nothing stored") << QRect(0, 0, 0, 0) << none << fallback;
        QTest::newRow("kept") << QRect(100, 80, 400, 300) << none << QRect(100, 80, 400, 300);
        // Left 1100 starts past the 1024-wide desktop and top 768 lies just below its last row, so
        // both fall back. So does a window wholly outside on the left or on the top.
        QTest::newRow("left 1100") << QRect(1100, 80, 400, 300) << none << fallback;
        QTest::newRow("below the desktop") << QRect(100, 768, 400, 300) << none << fallback;
        QTest::newRow("wholly left of it") << QRect(-500, 80, 500, 300) << none << fallback;
        QTest::newRow("wholly above it") << QRect(100, -300, 400, 300) << none << fallback;
        // A window only partly on the desktop is kept where it was.
        QTest::newRow("partly visible")
            << QRect(-100, -10, 400, 300) << none << QRect(-100, -10, 400, 300);
        // A zero left counts as a missing value and a negative width as invalid; both fall back.
        QTest::newRow("one value missing") << QRect(0, 80, 400, 300) << none << fallback;
        QTest::newRow("negative width") << QRect(100, 80, -400, 300) << none << fallback;
        // A window too large is cut to the desktop and moved onto it. Width 1500 from left 100
        // becomes width 1024 at left 0, while a height that fits stays.
        QTest::newRow("larger than the desktop")
            << QRect(100, 80, 2000, 1500) << none << QRect(0, 0, 1024, 768);
        QTest::newRow("wider than the desktop")
            << QRect(100, 80, 1500, 300) << none << QRect(0, 80, 1024, 300);
        QTest::newRow("default grown to the minimum")
            << QRect(0, 0, 0, 0) << QSize(400, 600) << QRect(50, 50, 400, 600);
        // A stored height of 200 grown to the minimum of 400 would end at 500 + 400 = 900, past
        // 768, so the top moves to 768 - 400 = 368.
        QTest::newRow("grown past the bottom moves up")
            << QRect(100, 500, 400, 200) << QSize(400, 400) << QRect(100, 368, 400, 400);
        // A minimum wider than the desktop is still capped at 1024.
        QTest::newRow("minimum larger than the desktop")
            << QRect(100, 80, 400, 300) << QSize(1200, 300) << QRect(0, 80, 1024, 300);
    }
    void placementRect() {
        QFETCH(QRect, stored);
        QFETCH(QSize, minimum);
        QFETCH(QRect, placed);
        // The QRect only carries the four stored numbers here; a negative width passes through it
        // unchanged.
        QCOMPARE(ov::placementRect(stored.x(), stored.y(), stored.width(), stored.height(),
                                   kDesktop, minimum),
                 placed);
    }

    void clientRectWithin_data() {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("fitted");
        // The window frame adds 1 on each side and 20 on top. A client that fits, even partly off
        // screen, is left alone.
        QTest::newRow("fits") << QRect(100, 80, 400, 300) << QRect(100, 80, 400, 300);
        QTest::newRow("partly off, not larger")
            << QRect(-100, 700, 400, 300) << QRect(-100, 700, 400, 300);
        // A client 768 tall plus 21 of frame does not fit, so it moves down to 20 and shrinks to
        // 768 - 21 = 747. The wider case also narrows to 1024 - 2 = 1022 at left 1.
        QTest::newRow("as tall as the desktop")
            << QRect(100, 0, 400, 768) << QRect(100, 20, 400, 747);
        QTest::newRow("larger both ways") << QRect(0, 0, 1024, 768) << QRect(1, 20, 1022, 747);
    }
    void clientRectWithin() {
        QFETCH(QRect, client);
        QFETCH(QRect, fitted);
        // A frame of one pixel with a title bar of 19 more.
        QCOMPARE(ov::clientRectWithin(client, QMargins(1, 20, 1, 1), kDesktop), fitted);
    }

    // QTRY_VERIFY waits for the window system to apply the fitted geometry. The size check shows
    // the window was fitted to the desktop, not set back to the default.
    void aWindowLargerThanTheDesktopFitsOnIt() {
        settings_->setNumber(Setting::WindowLeft, 100);
        settings_->setNumber(Setting::WindowTop, 80);
        settings_->setNumber(Setting::WindowWidth, 2000);
        settings_->setNumber(Setting::WindowHeight, 1500);
        auto frame = startFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_VERIFY(kDesktop.contains(frame->frameGeometry()));
        QVERIFY(frame->width() > 1000 && frame->height() > 740);
    }

    // With nothing stored the default rectangle is used. The exit in restart writes it back, with
    // Maximize and HideToolbar at 0.
    void firstStartOpensTheDefaultRectangleAndSavesIt() {
        auto frame = startFrame();
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->geometry(), QRect(50, 50, 341, 576));
        restart(frame);
        QCOMPARE(settings_->number(Setting::WindowLeft), 50);
        QCOMPARE(settings_->number(Setting::WindowTop), 50);
        QCOMPARE(settings_->number(Setting::WindowWidth), 341);
        QCOMPARE(settings_->number(Setting::WindowHeight), 576);
        QCOMPARE(settings_->number(Setting::Maximize), 0);
        QCOMPARE(settings_->number(Setting::HideToolbar), 0);
    }

    // Only the normal rectangle is stored for a maximised window. After a restart the frame opens
    // maximised, and showNormal returns it to the stored rectangle.
    void maximisedWindowKeepsItsRestoredRectangle() {
        settings_->setNumber(Setting::WindowLeft, 120);
        settings_->setNumber(Setting::WindowTop, 90);
        settings_->setNumber(Setting::WindowWidth, 420);
        settings_->setNumber(Setting::WindowHeight, 380);
        auto frame = startFrame();
        QCOMPARE(frame->geometry(), QRect(120, 90, 420, 380));
        frame->showMaximized();
        QTRY_VERIFY(frame->isMaximized() && frame->geometry() != QRect(120, 90, 420, 380));
        restart(frame);
        QCOMPARE(settings_->number(Setting::Maximize), 1);
        QCOMPARE(settings_->number(Setting::WindowLeft), 120);
        QCOMPARE(settings_->number(Setting::WindowWidth), 420);

        frame = startFrame();
        QTRY_VERIFY(frame->isMaximized());
        QCOMPARE(frame->normalGeometry(), QRect(120, 90, 420, 380));
        frame->showNormal();
        QTRY_COMPARE(frame->geometry(), QRect(120, 90, 420, 380));
    }

    // Changing window flags hides a Qt window, so isVisible shows the frame was shown again after
    // the stay-on-top flag was set. Topmost is written while the command runs, before any restart.
    void floatingSwapsTheButtonsAndSurvivesARestart() {
        auto frame = startFrame();
        QVERIFY(!frame->isFloating());
        QVERIFY(tool(*frame, cmd::kFloat)->isVisible());
        QVERIFY(!tool(*frame, cmd::kDontFloat)->isVisible());

        QVERIFY(frame->commands().execute(cmd::kFloat));
        QVERIFY(frame->isFloating());
        QVERIFY(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(frame->isVisible());
        QVERIFY(!tool(*frame, cmd::kFloat)->isVisible());
        QVERIFY(tool(*frame, cmd::kDontFloat)->isVisible());
        QCOMPARE(settings_->number(Setting::Topmost), 1);

        restart(frame);
        frame = startFrame();
        QVERIFY(frame->isFloating());
        QVERIFY(tool(*frame, cmd::kDontFloat)->isVisible());

        QVERIFY(frame->commands().execute(cmd::kDontFloat));
        QVERIFY(!frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(tool(*frame, cmd::kFloat)->isVisible());
        QCOMPARE(settings_->number(Setting::Topmost), 0);
    }

    // The window stays where it was, restart after restart, floating or not, and toggling
    // Float does not move it.
    void placementIsExactWhileFloating() {
        settings_->setNumber(Setting::WindowLeft, 200);
        settings_->setNumber(Setting::WindowTop, 80);
        settings_->setNumber(Setting::WindowWidth, 400);
        settings_->setNumber(Setting::WindowHeight, 500);
        // Topmost 1 makes the frame start floating.
        settings_->setNumber(Setting::Topmost, 1);
        const QRect placed(200, 80, 400, 500);
        // Three rounds of start and exit show the stored position does not drift.
        for (int start = 0; start < 3; ++start) {
            auto frame = startFrame();
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            QVERIFY(frame->isFloating());
            QCOMPARE(frame->geometry(), placed);
            restart(frame);
            QCOMPARE(settings_->number(Setting::WindowLeft), 200);
            QCOMPARE(settings_->number(Setting::WindowTop), 80);
        }
        auto frame = startFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Each toggle changes the window flags and shows the window again, so the geometry is
        // compared with QTRY_COMPARE until it settles.
        for (unsigned command : {cmd::kDontFloat, cmd::kFloat, cmd::kDontFloat}) {
            QVERIFY(frame->commands().execute(command));
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            QTRY_COMPARE(frame->geometry(), placed);
        }
    }

    void hiddenToolbarSurvivesARestart() {
        auto frame = startFrame();
        QVERIFY(action(frame.get(), cmd::kToolbar)->isChecked());
        // The toolbar hides at once, but the check mark only follows after updateActions refreshes
        // the actions from the command state.
        QVERIFY(frame->commands().execute(cmd::kToolbar));
        QVERIFY(frame->toolBar()->isHidden());
        frame->commands().updateActions();
        QVERIFY(!action(frame.get(), cmd::kToolbar)->isChecked());
        restart(frame);
        QCOMPARE(settings_->number(Setting::HideToolbar), 1);
        frame = startFrame();
        QVERIFY(frame->toolBar()->isHidden());
    }

    void toolbarHoldsItsButtonsWithIcons() {
        auto frame = startFrame();
        const unsigned visible[] = {cmd::kAddEntry, cmd::kTranslateNumbers, cmd::kFont,
                                    cmd::kFloat,    cmd::kInternetExamples, cmd::kWebTranslation,
                                    cmd::kUpdates,  cmd::kReferences};
        for (unsigned id : visible) {
            QAction* a = tool(*frame, id);
            QVERIFY2(a && a->isVisible(), qPrintable(QString::number(id)));
            // Drawn, not blank: the SVG renderer is installed.
            const QImage image = a->icon().pixmap(QSize(24, 24), 2.0).toImage();
            QVERIFY2(!image.isNull(), qPrintable(QString::number(id)));
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(opaque > 40, qPrintable(QString::number(id)));
            QVERIFY(!a->toolTip().isEmpty());
            QVERIFY(!a->statusTip().isEmpty());
        }
        // The hidden button exists as an action but is not shown.
        QVERIFY(!tool(*frame, cmd::kHiddenButton)->isVisible());
        QVERIFY(frame->toolbarButton(cmd::kReferences));
    }

    void menusOfEveryInterfaceLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("clearHistory");
        // Only the English menus, which Norwegian falls back to, offer Clear History.
        QTest::newRow("English") << 1 << QStringLiteral("&File") << true;
        QTest::newRow("French") << 2 << QStringLiteral("&Fichier") << false;
        QTest::newRow("Spanish") << 3 << QStringLiteral("&Archivo") << false;
        QTest::newRow("German") << 4 << QStringLiteral("&Datei") << false;
        QTest::newRow("Italian") << 5 << QStringLiteral("&File") << false;
        QTest::newRow("Portuguese") << 6 << QStringLiteral("&Arquivo") << false;
        QTest::newRow("Norwegian gets English") << 7 << QStringLiteral("&File") << true;
    }
    void menusOfEveryInterfaceLanguage() {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(bool, clearHistory);
        strings_.setInterfaceLanguage(LanguageCode(language));
        // Built without restorePlacement: the menus exist as soon as the frame is constructed.
        OVFrame frame(strings_, *settings_);
        const QList<QAction*> top = frame.menuBar()->actions();
        // Five top-level menus, each with a submenu and a label.
        QCOMPARE(top.size(), 5);
        QCOMPARE(top.first()->text(), file);
        for (QAction* a : top)
            QVERIFY(a->menu() && !a->text().isEmpty());
        QCOMPARE(action(&frame, cmd::kClearHistory) != nullptr, clearHistory);
        for (unsigned id : {cmd::kExit,
                            cmd::kCut,
                            cmd::kCopy,
                            cmd::kPaste,
                            cmd::kToolbar,
                            cmd::kReverseTranslation,
                            cmd::kChangeTargetLanguage,
                            cmd::kNextModule,
                            cmd::kFont,
                            cmd::kSpeakSelection,
                            cmd::kAboutSpeech,
                            cmd::kAddEntry,
                            cmd::kAddEntriesFromFile,
                            cmd::kDeleteEntry,
                            cmd::kTranslateNumbers,
                            cmd::kUsersManual,
                            cmd::kProducts,
                            cmd::kAbout,
                            cmd::kVoiceNone,
                            6016u,
                            6017u,
                            6018u,
                            6019u,
                            6020u,
                            6021u}) {
            QAction* a = action(frame.menuBar(), id);
            QVERIFY2(a && !a->text().isEmpty(), qPrintable(QString::number(id)));
        }
        QVERIFY(frame.voicesMenu());
    }

    // The spy checks that the signal fires once and carries the new LanguageCode as its argument.
    void switchingToGermanRelabelsWithoutRestart() {
        auto frame = startFrame();
        QSignalSpy changed(frame.get(), &OVFrame::interfaceLanguageChanged);
        QVERIFY(frame->commands().execute(cmd::kInterfaceGerman));
        QCOMPARE(strings_.interfaceLanguage(), kGerman);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<LanguageCode>(), kGerman);

        // Status tips, menu titles, tooltips and the context menu are all rebuilt in German.
        QCOMPARE(action(frame->menuBar(), cmd::kCopy)->statusTip(),
                 QStringLiteral("Auswahl in die Zwischenablage kopieren"));
        QCOMPARE(frame->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
        QCOMPARE(tool(*frame, cmd::kAddEntry)->toolTip(), QStringLiteral("Eintrag hinzufügen"));
        QCOMPARE(action(frame->contextMenu(), cmd::kCopy)->text(), QStringLiteral("&Kopieren"));
        frame->commands().updateActions();
        QVERIFY(action(frame->menuBar(), cmd::kInterfaceGerman)->isChecked());
        QVERIFY(!action(frame->menuBar(), cmd::kInterfaceEnglish)->isChecked());
        // No prompt is left in the status bar after the switch.
        QCOMPARE(frame->statusBar()->currentMessage(), QString());

        // Switching from an item of the very menu being replaced is safe.
        action(frame->menuBar(), cmd::kInterfaceFrench)->trigger();
        // Flushing deferred deletes destroys the replaced menus. The switch survives losing the
        // item that triggered it, and the new menus are French.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frame->menuBar()->actions().first()->text(), QStringLiteral("&Fichier"));
        QCOMPARE(strings_.interfaceLanguage(), kFrench);
    }

    // Each language item carries the language's own name, whatever the interface language.
    void interfaceLanguagesNamedInThemselves() {
        auto frame = startFrame();
        QCOMPARE(action(frame->menuBar(), cmd::kInterfaceFrench)->text(),
                 QStringLiteral("Français"));
        QCOMPARE(action(frame->menuBar(), cmd::kInterfaceGerman)->text(),
                 QStringLiteral("Deutsch"));
        QCOMPARE(action(frame->menuBar(), cmd::kInterfaceSpanish)->text(),
                 QStringLiteral("Español"));
    }

    void reverseTranslationFollowsTheView() {
        auto frame = startFrame();
        QAction* reverse = action(frame->menuBar(), cmd::kReverseTranslation);
        frame->commands().updateActions();
        QVERIFY(!reverse->isEnabled()); // no view, no handler

        FakeView view;
        // setView takes the widget and the FrameView interface separately; FakeView is not a
        // widget.
        frame->setView(new QWidget, &view);
        // The handler only flips the fake view's answer; the action reads its state back from the
        // view on updateActions.
        frame->commands().setHandler(cmd::kReverseTranslation,
                                     [&](unsigned) { view.reverse = !view.reverse; });
        frame->commands().updateActions();
        QVERIFY(reverse->isEnabled());
        QVERIFY(reverse->isChecked());
        QCOMPARE(reverse->text(), QStringLiteral("&Reverse Translation"));

        QVERIFY(frame->commands().execute(cmd::kReverseTranslation));
        // A pair that is not bilingual relabels the item with its secondary-definition text.
        view.bilingual = false;
        frame->commands().updateActions();
        QVERIFY(!reverse->isChecked());
        QCOMPARE(reverse->text(), QStringLiteral("Secondary definition"));
    }

    // The frame alone has no handlers for these commands: each is disabled, and execute returns
    // false.
    void commandsOfLaterWindowsAreDisabled() {
        auto frame = startFrame();
        frame->commands().updateActions();
        for (unsigned id :
             {cmd::kAddEntry, cmd::kAddEntriesFromFile, cmd::kDeleteEntry, cmd::kTranslateNumbers,
              cmd::kConjugation, cmd::kInternetExamples, cmd::kSpeakSelection, cmd::kVoiceFirst,
              cmd::kVoiceLast, cmd::kVoiceNone}) {
            QVERIFY2(!frame->commands().state(id).enabled, qPrintable(QString::number(id)));
            QVERIFY(!frame->commands().execute(id));
        }
        QVERIFY(!tool(*frame, cmd::kAddEntry)->isEnabled());
        QVERIFY(!action(frame->menuBar(), cmd::kTranslateNumbers)->isEnabled());
    }

    void contextMenuHoldsCopySpeechAndLanguages() {
        auto frame = startFrame();
        QMenu* menu = frame->contextMenu();
        QVERIFY(action(menu, cmd::kCopy));
        QVERIFY(action(menu, cmd::kSpeakSelection));
        QVERIFY(action(menu, cmd::kInterfacePortuguese));
    }

    void promptsShowInTheStatusBar() {
        auto frame = startFrame();
        frame->showPrompt(strings_.loadInterfaceString(str::kTranslateDragged));
        // showPrompt shows the string as given, placeholder included; showIdleText clears it.
        QCOMPARE(frame->statusBar()->currentMessage(), QStringLiteral("Translate \"<TEXT>\""));
        frame->showIdleText();
        QCOMPARE(frame->statusBar()->currentMessage(), QString());
    }

    void raiseRestoresAMinimisedWindow() {
        auto frame = startFrame();
        frame->showMinimized();
        QTRY_VERIFY(frame->isMinimized());
        // raiseWindow restores a minimised frame; QTRY_VERIFY waits for the window system.
        frame->raiseWindow();
        QTRY_VERIFY(!frame->isMinimized());
        QVERIFY(frame->isVisible());
    }
};

QTEST_MAIN(OVFrameTest)
#include "OVFrameTest.moc"
