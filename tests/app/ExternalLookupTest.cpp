// Words handed over from outside: the text taken, the start arguments, the session bus's
// LookUp and a second start handing its word to the first.

#include "app/ExternalLookup.h"
#include "platform/IpcService.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <future>

using namespace ov;

// Tests the cleaning of text looked up from outside, the start arguments, and the single-instance
// handover over the session bus.
class ExternalLookupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cases show the rules: only the first non-blank line is taken, its ends are trimmed,
    // inner runs of spaces become one space, zero-width and control characters are dropped, and
    // accented letters stay.
    void cleansTheText() {
        const struct {
            const char* in;
            const char* out;
        } cases[] = {
            {"maison", "maison"},
            {"  maison\t ", "maison"},
            {"\n\n  la  maison \n bleue", "la maison"},
            {"mai\u200Bson\x07", "maison"},
            {"caf\u00E9", "caf\u00E9"},
            {"", ""},
            {" \n \t", ""},
        };
        for (const auto& c : cases)
            QCOMPARE(cleanLookUpText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
        // A 500-letter word is cut to kMaxExternalLookUp characters.
        QCOMPARE(cleanLookUpText(QString(500, QLatin1Char('a'))).size(), kMaxExternalLookUp);
    }

    void readsTheStartArguments() {
        // The value after --lookup is cleaned in the same way, so " maison " becomes "maison".
        StartRequest r =
            parseStartArguments({QStringLiteral("--lookup"), QStringLiteral(" maison ")});
        QCOMPARE(r.lookUp, QStringLiteral("maison"));
        QVERIFY(!r.selection);
        QVERIFY(r.error.isEmpty());
        r = parseStartArguments({QStringLiteral("--lookup=chat")});
        QCOMPARE(r.lookUp, QStringLiteral("chat"));
        r = parseStartArguments({QStringLiteral("--selection")});
        QVERIFY(r.selection);
        QVERIFY(r.lookUp.isEmpty());
        // --lookup with no value after it sets an error.
        r = parseStartArguments({QStringLiteral("--lookup")});
        QVERIFY(!r.error.isEmpty());
        // Options that are not the program's own, such as Qt's -style, are passed over without an
        // error.
        r = parseStartArguments({QStringLiteral("-style"), QStringLiteral("fusion")});
        QVERIFY(r.error.isEmpty());
        QVERIFY(r.lookUp.isEmpty());
    }

    void lookUpOverTheBusAndASecondStartHandOver() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Skipped, not failed, where no session bus is running.
        if (!bus.isConnected()) QSKIP("no session bus");
        IpcService first;
        QCOMPARE(claimInstance(first, bus), InstanceCheck::First);
        QSignalSpy lookUps(&first, &IpcService::lookUpRequested);
        QSignalSpy raises(&first, &IpcService::raiseRequested);

        // The second start asks from its own connection, and blocks while it does.
        auto second = std::async(std::launch::async, [] {
            QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                  QStringLiteral("second"));
            IpcService service;
            return claimInstance(service, other, nullptr, QStringLiteral("maison"));
        });
        // QTRY keeps the event loop of this thread running, which lets the first instance answer
        // the second one's blocking call.
        QTRY_COMPARE(lookUps.count(), 1);
        QCOMPARE(lookUps.at(0).at(0).toString(), QStringLiteral("maison"));
        // A handed-over word is only looked up; no separate request to raise the window is sent.
        QCOMPARE(raises.count(), 0);
        QCOMPARE(second.get(), InstanceCheck::HandedOver);
        // Releases the registration, so the instance name is free again.
        first.unregister();
    }
};

QTEST_MAIN(ExternalLookupTest)
#include "ExternalLookupTest.moc"
