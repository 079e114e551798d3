/*
 * Tests CommandTable, which maps command ids, single or in ranges, to a handler and an optional
 * updater that fills a CommandState. execute runs a handler only when the state computed for its
 * id at that moment is enabled, and emits executed after it runs. Bound QActions take their
 * enabled, checked and text values from the same state, refreshed by updateActions, by a watched
 * menu about to open, or by input and focus changes once the application is idle. The tests cover
 * precedence between registrations, placeholders for unavailable ids, handlers that replace
 * themselves and actions deleted while bound.
 */
#include "app/CommandTable.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace ov;

class CommandTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void executeFollowsTheUpdateHandler() {
        CommandTable table;
        // The updater reads this flag on every call, so changing it changes what execute allows
        // without registering the command again.
        bool allowed = false;
        std::vector<unsigned> ran;
        table.add(
            100, [&](unsigned id) { ran.push_back(id); },
            [&](unsigned, CommandState& s) { s.enabled = allowed; });
        QSignalSpy executed(&table, &CommandTable::executed);
        // Refused while the updater reports the command as disabled; the handler does not run and
        // executed is not emitted.
        QVERIFY(!table.execute(100));
        allowed = true;
        QVERIFY(table.execute(100));
        QCOMPARE(ran, std::vector<unsigned>{100});
        QCOMPARE(executed.size(), 1);
        // An id that was never registered also returns false rather than failing.
        QVERIFY(!table.execute(101)); // unknown
    }

    void withoutHandlerACommandIsDisabled() {
        CommandTable table;
        table.setUpdater(11310, [](unsigned, CommandState& s) { s.checked = true; });
        // An updater alone never enables a command, even when it sets other fields.
        QVERIFY(!table.state(11310).enabled);
        QVERIFY(!table.execute(11310));
        bool ran = false;
        table.setHandler(11310, [&](unsigned) { ran = true; });
        QVERIFY(table.state(11310).enabled);
        QVERIFY(table.state(11310).checked); // the updater stayed
        QVERIFY(table.execute(11310));
        QVERIFY(ran);
    }

    void rangesAndPrecedence() {
        CommandTable table;
        std::vector<unsigned> ran;
        auto record = [&](unsigned id) { ran.push_back(id); };
        table.addRange(20000, 20999, record);
        // This range lies inside the first one and adds 1000000 to the id, so the record shows
        // which handler ran.
        table.addRange(20010, 20019, [&](unsigned id) { ran.push_back(id + 1000000); });
        table.add(20019, [&](unsigned) { ran.push_back(1); });
        QVERIFY(table.execute(20000));
        QVERIFY(table.execute(20012)); // the later range
        QVERIFY(table.execute(20019)); // the single id
        QVERIFY(!table.execute(21000));
        // Worked case: 20000 is only in the wide range and records 20000; 20012 is in both ranges
        // and the later one records 1020012; 20019 is in both ranges and was also added on its
        // own, and the single id records 1.
        QCOMPARE(ran, (std::vector<unsigned>{20000, 1020012, 1}));
    }

    void unavailableCommandsStayDisabled() {
        CommandTable table;
        table.addUnavailable(11570);
        // Both ends of this range are included; 5030 lies inside it.
        table.addUnavailableRange(5017, 5047);
        // A placeholder counts as a known id even though it can never run.
        QVERIFY(table.contains(11570));
        QVERIFY(!table.state(11570).enabled);
        QVERIFY(!table.state(5030).enabled);
        QVERIFY(!table.execute(11570));
        // The real command replaces the placeholder when its window arrives.
        bool ran = false;
        table.add(11570, [&](unsigned) { ran = true; });
        QVERIFY(table.execute(11570));
        QVERIFY(ran);
    }

    void handlerMayReplaceItsOwnEntry() {
        CommandTable table;
        int calls = 0;
        table.add(7, [&](unsigned) {
            ++calls;
            // Replaces the entry of the very command that is running; the table must cope with
            // this without losing or breaking the current call.
            table.add(7, [&](unsigned) { calls += 10; });
        });
        QVERIFY(table.execute(7));
        QVERIFY(table.execute(7));
        // Worked case: the first execute runs the old handler (calls becomes 1) and installs the
        // new one, the second runs the new one (calls becomes 11).
        QCOMPARE(calls, 11);
    }

    void boundActionMirrorsTheState() {
        CommandTable table;
        CommandState wanted;
        int runs = 0;
        table.add(
            11310, [&](unsigned) { ++runs; }, [&](unsigned, CommandState& s) { s = wanted; });
        QAction action(QStringLiteral("&Reverse Translation"));
        action.setCheckable(true);
        // Binding applies the current state at once, which is why the checks below pass without
        // calling updateActions.
        table.bind(&action, 11310);
        QVERIFY(action.isEnabled());
        QVERIFY(!action.isChecked());

        wanted.checked = true;
        wanted.text = QStringLiteral("Secondary definition");
        table.updateActions();
        QVERIFY(action.isChecked());
        QCOMPARE(action.text(), QStringLiteral("Secondary definition"));

        // With no text override, the action goes back to the text it had when it was bound.
        wanted.text.reset();
        wanted.enabled = false;
        table.updateActions();
        QCOMPARE(action.text(), QStringLiteral("&Reverse Translation"));
        QVERIFY(!action.isEnabled());
        // A disabled QAction does not emit triggered, so the handler does not run.
        action.trigger();
        QCOMPARE(runs, 0);

        wanted.enabled = true;
        table.updateActions();
        action.trigger();
        QCOMPARE(runs, 1);
    }

    void menuIsUpdatedBeforeItOpens() {
        CommandTable table;
        bool enabled = false;
        table.add(
            1, [](unsigned) {}, [&](unsigned, CommandState& s) { s.enabled = enabled; });
        QMenu menu;
        QAction* action = menu.addAction(QStringLiteral("x"));
        table.bind(action, 1);
        table.watchMenu(&menu);
        // Disabled at bind time; changing the flag alone changes nothing until the menu is about
        // to show.
        QVERIFY(!action->isEnabled());
        enabled = true;
        Q_EMIT menu.aboutToShow();
        QVERIFY(action->isEnabled());
    }

    void inputAndFocusChangesUpdateWhenIdle() {
        CommandTable table;
        // Watching the application makes key input and focus changes refresh the bound actions
        // when the event loop is idle.
        table.watchApplication();
        bool enabled = false;
        table.add(
            1, [](unsigned) {}, [&](unsigned, CommandState& s) { s.enabled = enabled; });
        QAction action;
        table.bind(&action, 1);
        QVERIFY(!action.isEnabled());

        QLineEdit edit;
        edit.show();
        // Waiting until the window is exposed lets the key click reach the edit.
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        enabled = true;
        QTest::keyClick(&edit, Qt::Key_A);
        // QTRY polls while the event loop runs, because the refresh happens later, not inside the
        // key event.
        QTRY_VERIFY(action.isEnabled());

        enabled = false;
        QLineEdit other;
        other.show();
        other.activateWindow();
        other.setFocus();
        // Moving focus to another window is enough to refresh the action, with no key pressed.
        QTRY_VERIFY(!action.isEnabled());
    }

    void deletedActionsAreForgotten() {
        CommandTable table;
        table.add(1, [](unsigned) {});
        auto* action = new QAction;
        table.bind(action, 1);
        delete action;
        // The table has to notice that the action was deleted and leave it out of the refresh.
        table.updateActions(); // must not touch the deleted action
        // Running the command does not depend on any bound action.
        QVERIFY(table.execute(1));
    }
};

QTEST_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
