/*
 * Exercises the D-Bus service through which another program asks about and changes the current
 * language pair. Calls travel from a second connection to the service registered on the session
 * bus, and FakeView acts as the PairController the service forwards to. init gives each test a
 * fresh view holding the pair (1, 2). The last tests run claimInstance on a worker thread while
 * the test thread keeps answering, to see whether a second start hands over, finds the name held
 * without an answer, or finds no bus.
 */
#include "platform/IpcService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QSignalSpy>
#include <QTest>

#include <future>
#include <set>
#include <utility>

using namespace ov;

namespace {

// Answers pair questions from a fixed set and records the pair it is told to set.
class FakeView : public PairController {
public:
    std::set<std::pair<LanguageCode, LanguageCode>> installed{{1, 2}, {3, 0}, {4, 4}};
    LanguageCode search = 1;
    LanguageCode target = 2;
    int setPairCalls = 0;

    bool pairAvailable(LanguageCode a, LanguageCode b) const override {
        // A pair counts in either order.
        return installed.contains({a, b}) || installed.contains({b, a});
    }
    LanguageCode searchLanguage() const override { return search; }
    LanguageCode targetLanguage() const override { return target; }
    void setPair(LanguageCode a, LanguageCode b) override {
        search = a;
        target = b;
        // Counted so tests can tell whether the service forwarded a SetPair.
        ++setPairCalls;
    }
};

} // namespace

// The service runs on the test's own session bus (dbus-run-session); the calls come over a
// second connection, as they would from another program.
class IpcServiceTest : public QObject {
    Q_OBJECT

    QDBusConnection client_ =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    IpcService service_;
    FakeView view_;

    QDBusMessage call(const QString& method, QVariantList args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            IpcService::kServiceName, IpcService::kObjectPath, IpcService::kInterface, method);
        m.setArguments(args);
        // The call times out at 5000 ms and the wait at 6000 ms, so a bus timeout arrives first
        // and the reply carries its error rather than the test's own.
        QDBusPendingCall pending = client_.asyncCall(m, 5000);
        // The service answers from this thread's event loop.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000))
            return QDBusMessage::createError(QStringLiteral("test.Timeout"), method);
        return pending.reply();
    }
    uint callU(const QString& method, QVariantList args = {}) {
        const QDBusMessage reply = call(method, args);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
            qWarning("%s failed: %s", qPrintable(method), qPrintable(reply.errorMessage()));
            // A value no test expects, so any failed call fails the comparison.
            return 0xFFFFFFFF;
        }
        return reply.arguments().first().toUInt();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        QVERIFY(client_.isConnected());
        QVERIFY2(service_.registerOn(QDBusConnection::sessionBus()), qPrintable(service_.error()));
    }
    void init() {
        view_ = FakeView();
        // setController is called again because withoutViewEverythingAnswersZero clears it.
        service_.setController(&view_);
    }

    void identifiesItself() {
        QCOMPARE(callU(QStringLiteral("Identify")), IpcService::kIdentification);
    }

    void pairAvailable_data() {
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::addColumn<uint>("answer");
        QTest::newRow("installed") << 1u << 2u << 1u;
        QTest::newRow("either order") << 2u << 1u << 1u;
        QTest::newRow("thesaurus") << 3u << 0u << 1u;
        QTest::newRow("definitions") << 4u << 4u << 1u;
        QTest::newRow("not installed") << 1u << 3u << 0u;
        QTest::newRow("code 9") << 9u << 2u << 0u;
        // 65537 would become 1 if cut to 16 bits, and (1, 2) is installed, yet the answer is 0:
        // codes out of range are refused, not cut.
        QTest::newRow("wraps to 1 in 16 bits") << 65537u << 2u << 0u;
    }
    void pairAvailable() {
        QFETCH(uint, a);
        QFETCH(uint, b);
        QFETCH(uint, answer);
        QCOMPARE(callU(QStringLiteral("PairAvailable"), {a, b}), answer);
    }

    void currentLanguages() {
        view_.search = 2;
        view_.target = 1;
        QCOMPARE(callU(QStringLiteral("SearchLanguage")), 2u);
        QCOMPARE(callU(QStringLiteral("TargetLanguage")), 1u);
    }

    void setPair_data() {
        QTest::addColumn<uint>("a");
        QTest::addColumn<uint>("b");
        QTest::addColumn<uint>("answer");
        QTest::newRow("installed, reversed") << 2u << 1u << 1u;
        QTest::newRow("thesaurus") << 3u << 0u << 1u;
        QTest::newRow("not installed") << 1u << 4u << 0u;
        QTest::newRow("a = 9") << 9u << 0u << 0u;
        QTest::newRow("b = 9") << 4u << 9u << 0u;
        // Cut to 16 bits these would be the installed (1, 2), but the call fails and the view is
        // left untouched.
        QTest::newRow("wraps to (1, 2) in 16 bits") << 65537u << 65538u << 0u;
    }
    void setPair() {
        QFETCH(uint, a);
        QFETCH(uint, b);
        QFETCH(uint, answer);
        QCOMPARE(callU(QStringLiteral("SetPair"), {a, b}), answer);
        if (answer) {
            // A successful SetPair reaches the view exactly once, with the codes as sent and in
            // the same order.
            QCOMPARE(view_.setPairCalls, 1);
            QCOMPARE(uint(view_.search), a);
            QCOMPARE(uint(view_.target), b);
        } else {
            // A refused pair leaves the view at its starting pair (1, 2) with no call.
            QCOMPARE(view_.setPairCalls, 0);
            QCOMPARE(view_.search, LanguageCode(1));
            QCOMPARE(view_.target, LanguageCode(2));
        }
    }

    // Without a controller every query and SetPair answers 0, yet Identify still answers.
    void withoutViewEverythingAnswersZero() {
        service_.setController(nullptr);
        QCOMPARE(callU(QStringLiteral("PairAvailable"), {1u, 2u}), 0u);
        QCOMPARE(callU(QStringLiteral("SearchLanguage")), 0u);
        QCOMPARE(callU(QStringLiteral("TargetLanguage")), 0u);
        QCOMPARE(callU(QStringLiteral("SetPair"), {1u, 2u}), 0u);
        QCOMPARE(callU(QStringLiteral("Identify")), IpcService::kIdentification);
    }

    void secondStartRaisesTheFirst() {
        QSignalSpy raised(&service_, &IpcService::raiseRequested);
        IpcService second;
        QString detail;
        // A blocking call, as in a second process; this thread keeps answering meanwhile.
        auto result =
            std::async(std::launch::async, [&] { return claimInstance(second, client_, &detail); });
        QTRY_VERIFY_WITH_TIMEOUT(
            result.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 8000);
        QCOMPARE(result.get(), InstanceCheck::HandedOver);
        // The running service emits raiseRequested once for the handover.
        QCOMPARE(raised.size(), 1);
        // The first instance still owns the name.
        QCOMPARE(client_.interface()->serviceOwner(IpcService::kServiceName).value(),
                 QDBusConnection::sessionBus().baseService());
    }

    void nameHeldByAStrangerIsNotAnswering() {
        // Frees the name so another connection can take it.
        service_.unregister();
        QDBusConnection stranger =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
        // The stranger owns the name but answers no calls.
        QVERIFY(stranger.registerService(IpcService::kServiceName));
        IpcService late;
        QString detail;
        auto result =
            std::async(std::launch::async, [&] { return claimInstance(late, client_, &detail); });
        QTRY_VERIFY_WITH_TIMEOUT(
            result.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 8000);
        QCOMPARE(result.get(), InstanceCheck::NotAnswering);
        // A reason is given along with NotAnswering.
        QVERIFY(!detail.isEmpty());
        stranger.unregisterService(IpcService::kServiceName);
        QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
        // The name goes back to the service so later tests find it registered again.
        QVERIFY(service_.registerOn(QDBusConnection::sessionBus()));
    }

    void noBus() {
        IpcService lonely;
        // A connection under a name that was never opened counts as no bus.
        QCOMPARE(claimInstance(lonely, QDBusConnection(QStringLiteral("none"))),
                 InstanceCheck::NoBus);
    }
};

QTEST_GUILESS_MAIN(IpcServiceTest)
#include "IpcServiceTest.moc"
