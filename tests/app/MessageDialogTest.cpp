/*
 * Tests MessageDialog, which shows a title, a message and up to three buttons with ids 1, 5000 and
 * 2 in caption order. A button with an empty caption is hidden, and button 1 is the default. ask()
 * runs the dialog modally and returns the id of the button that ended it.
 */
#include "DialogTestSupport.h"

#include "app/MessageDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ov;
using test::L;
using test::S;

class MessageDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonsWithoutACaptionAreHidden_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("Yes, No") << L({"Yes", "No", ""}) << QList<int>{1, 5000};
        QTest::newRow("OK, Cancel") << L({"OK", "", "Cancel"}) << QList<int>{1, 2};
        QTest::newRow("three") << L({"a", "b", "c"}) << QList<int>{1, 5000, 2};
        QTest::newRow("one") << L({"OK", "", ""}) << QList<int>{1};
    }
    void buttonsWithoutACaptionAreHidden() {
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, shown);
        MessageDialog d(QStringLiteral("Orvanda"), captions[0], captions[1], captions[2]);
        d.setMessage(QStringLiteral("Delete?"));
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Orvanda"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("1501"))->text(), QStringLiteral("Delete?"));
        for (int id : {1, 5000, 2})
            QCOMPARE(d.button(id)->isVisible(), shown.contains(id));
        QVERIFY(d.button(1)->isDefault());
    }

    // A positive value is a button to click. A negative value is a key code, negated, sent to the
    // dialog: Return picks the default button 1, and Escape ends with 2.
    void endsWithTheIdOfTheButtonPressed_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("result");
        QTest::newRow("Yes") << 1 << 1;
        QTest::newRow("No") << 5000 << 5000;
        QTest::newRow("Enter presses the default") << -int(Qt::Key_Return) << 1;
        QTest::newRow("Esc counts as button 2") << -int(Qt::Key_Escape) << 2;
    }
    void endsWithTheIdOfTheButtonPressed() {
        QFETCH(int, pressed);
        QFETCH(int, result);
        int answer = -1;
        // ask() blocks in its modal loop, so the press is queued on a zero timer. It runs once
        // that loop handles events, when the dialog is the active modal widget.
        QTimer::singleShot(0, this, [pressed] {
            auto* d = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            if (pressed > 0)
                QTest::mouseClick(d->button(pressed), Qt::LeftButton);
            else
                QTest::keyClick(d, static_cast<Qt::Key>(-pressed));
        });
        answer = MessageDialog::ask(nullptr, QStringLiteral("Orvanda"), QStringLiteral("Sure?"),
                                    QStringLiteral("Yes"), QStringLiteral("No"));
        QCOMPARE(answer, result);
    }
};

QTEST_MAIN(MessageDialogTest)
#include "MessageDialogTest.moc"
