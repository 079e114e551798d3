/*
 * Checks Shell::urlFor, which turns a typed address or a local path into a QUrl, and Shell::open,
 * which hands that address to QDesktopServices. The open test registers this object as the https
 * handler, so no browser starts and receive records what arrives.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QTest>

using namespace ov;

class ShellTest : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // QDesktopServices calls this by its slot name, so it must stay a slot with this signature.
    void receive(const QUrl& url) { opened_ << url; }

private:
    QList<QUrl> opened_;

private Q_SLOTS:
    // Surrounding blanks are trimmed and plain paths become file URLs with backslashes turned into
    // slashes. An empty input gives an empty QUrl.
    void urlFor_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web") << QStringLiteral("https://www.orvanda.example/products")
                             << QUrl(QStringLiteral("https://www.orvanda.example/products"));
        QTest::newRow("blanks") << QStringLiteral("  mailto:support@orvanda.example ")
                                << QUrl(QStringLiteral("mailto:support@orvanda.example"));
        QTest::newRow("path") << QStringLiteral("/opt/orvanda/help/index.html")
                              << QUrl::fromLocalFile(
                                     QStringLiteral("/opt/orvanda/help/index.html"));
        QTest::newRow("backslashes")
            << QStringLiteral("/opt/orvanda\\help\\a b.html")
            << QUrl::fromLocalFile(QStringLiteral("/opt/orvanda/help/a b.html"));
        QTest::newRow("empty") << QString() << QUrl();
    }
    void urlFor() {
        QFETCH(QString, input);
        QFETCH(QUrl, url);
        QCOMPARE(Shell::urlFor(input), url);
    }

    void openHandsTheAddressToTheDesktop() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "receive");
        QVERIFY(Shell::open(QStringLiteral("https://www.orvanda.example/resources")));
        // The handler is removed before the comparison, so a failing comparison cannot leave it
        // pointing at this object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(opened_,
                 QList<QUrl>{QUrl(QStringLiteral("https://www.orvanda.example/resources"))});
    }

    void openRefusesNothing() {
        // An empty input makes open return false with a warning, without reaching the desktop.
        QTest::ignoreMessage(QtWarningMsg, "Cannot open \"\": not a valid address or path");
        QVERIFY(!Shell::open(QString()));
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
